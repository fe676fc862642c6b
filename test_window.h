#pragma once

#include "Gui/Ui_Feature_V3.h"

#include <QtCore/QObject>

class TestWindow : public QObject, public Ui_MainWindow {
    Q_OBJECT
public:
    explicit TestWindow(QMainWindow *test_window);
};
