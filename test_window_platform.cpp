/*
 * Builds the real Platform from the system helpers and Qt's file dialogs, one function per
 * service, for the window controller to call.
 */
#include "test_window.h"

#include <QtWidgets/QFileDialog>

Platform real_platform()
{
    Platform platform;
    platform.login_name = read_login_name;
    platform.desktop_folder = find_desktop_folder;
    platform.serial_ports = list_serial_ports;
    platform.open_url = open_in_browser;
    platform.now = [] { return QDateTime::currentDateTime(); };
    // The save dialog does not ask before overwriting an existing file, and neither dialog has a
    // parent window.
    platform.save_file_name = [](const QString &caption, const QString &start_path, const QString &filter) {
        return QFileDialog::getSaveFileName(nullptr, caption, start_path, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    platform.open_file_name = [](const QString &caption, const QString &start_folder) {
        return QFileDialog::getOpenFileName(nullptr, caption, start_folder);
    };
    return platform;
}
