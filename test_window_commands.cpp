/*
 * Empty bodies for the button slots of the controller's commands: each returns immediately,
 * without writing to the port or changing any widget.
 */
#include "test_window.h"

void TestWindow::pb_start_clicked() {}

void TestWindow::pb_stasis_select_clicked() {}

void TestWindow::pb_purge_clicked() {}

void TestWindow::pb_fan_auto_clicked() {}

void TestWindow::pb_fan_speed_increase_5_clicked() {}

void TestWindow::pb_fan_speed_decrease_5_clicked() {}

void TestWindow::pb_fan_speed_increase_1_clicked() {}

void TestWindow::pb_fan_speed_decrease_1_clicked() {}

void TestWindow::pb_end_clicked() {}

void TestWindow::pb_version_clicked() {}

void TestWindow::pb_help_clicked() {}

void TestWindow::pb_company_clicked() {}
