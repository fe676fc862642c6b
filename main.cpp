#include "test_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow main_window;
    TestWindow window(&main_window);
    main_window.setMinimumSize(1250, 700);
    main_window.setMaximumSize(1250, 700);
    main_window.show();
    return app.exec();
}
