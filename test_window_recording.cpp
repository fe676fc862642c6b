#include "test_window.h"

void TestWindow::create_file_name() {}

bool TestWindow::find_csv_file(const QString &)
{
    return false;
}

void TestWindow::csv_header() {}

void TestWindow::write_csv(const std::optional<QStringList> &) {}

void TestWindow::save() {}
