/*
 * Builds a fresh widget of a class used by the form, chosen by its exact class name, so tests can
 * compare a form widget with the untouched defaults Qt gives that class. The caller owns the
 * returned widget; any name not matched below yields null.
 */
#include "support/form_support.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>

std::unique_ptr<QWidget> fresh_widget(const QByteArray &class_name)
{
    if (class_name == "QWidget")
        return std::make_unique<QWidget>();
    if (class_name == "QPlainTextEdit")
        return std::make_unique<QPlainTextEdit>();
    if (class_name == "QTextEdit")
        return std::make_unique<QTextEdit>();
    if (class_name == "QLabel")
        return std::make_unique<QLabel>();
    if (class_name == "QPushButton")
        return std::make_unique<QPushButton>();
    if (class_name == "QFrame")
        return std::make_unique<QFrame>();
    if (class_name == "QComboBox")
        return std::make_unique<QComboBox>();
    if (class_name == "QMenuBar")
        return std::make_unique<QMenuBar>();
    if (class_name == "QStatusBar")
        return std::make_unique<QStatusBar>();
    // Every name not listed above lands here, so callers must check for null before reading
    // defaults from the result.
    return nullptr;
}
