/*
 * Runs the application, with a TestWindow on the real platform driving the main window.
 */
#include "test_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow main_window;
    TestWindow window(&main_window, real_platform());
    finish_main_window(&main_window);
    main_window.show();
    return app.exec();
}
