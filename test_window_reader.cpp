#include "test_window.h"

void TestWindow::_run() {}

void TestWindow::file_save_process() {}

void TestWindow::update_clear_status_display(const QString &) {}
