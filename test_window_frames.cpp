/*
 * Frame parsing has an empty body: update_values ignores its text.
 */
#include "test_window.h"

void TestWindow::update_values(const QString &) {}
