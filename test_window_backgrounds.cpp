/*
 * Empty bodies for the four background slots; each returns immediately.
 */
#include "test_window.h"

void TestWindow::select_image_on() {}

void TestWindow::select_image_off() {}

void TestWindow::update_image_on() {}

void TestWindow::update_image_off() {}
