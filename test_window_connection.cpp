#include "test_window.h"

void TestWindow::write_button(const QString &) {}

QSerialPort *TestWindow::serial_configure(const QString &, const QString &)
{
    return nullptr;
}

void TestWindow::start() {}

void TestWindow::stop_condition() {}

QString TestWindow::read_fc()
{
    return QString();
}

void TestWindow::write_to_fc(const QString &) {}
