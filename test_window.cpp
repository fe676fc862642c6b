#include "test_window.h"

TestWindow::TestWindow(QMainWindow *test_window)
{
    setupUi(test_window);
}
