/*
 * The typed-line check has an empty body and returns immediately.
 */
#include "test_window.h"

void TestWindow::verify_keyboard_entry() {}
