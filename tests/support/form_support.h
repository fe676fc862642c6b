#pragma once

#include "Gui/Ui_Feature_V3.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QWidget>

#include <memory>

// A plain main window with the form built on it and nothing else, no window controller.
struct BuiltForm {
    QMainWindow window;
    Ui_MainWindow ui;
    BuiltForm() { ui.setupUi(&window); }
};

// A newly built widget of one of the form's classes, to read Qt's defaults from; null for others.
std::unique_ptr<QWidget> fresh_widget(const QByteArray &class_name);
