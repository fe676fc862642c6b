#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <functional>

// The maker's web site, opened by the company-logo button.
constexpr char kMakerSiteUrl[] = "https://www.kelvane.example/";

// Everything the window controller asks of the machine it runs on. The controller takes one of
// these at construction, so that tests can replace each part.
struct Platform {
    // The current user's login name; "" when it cannot be read.
    std::function<QString()> login_name;
    // The folder that holds the reports, ending with a separator.
    std::function<QString(const QString &login)> desktop_folder;
    // Device names of the serial ports present, in the order the system gives them.
    std::function<QStringList()> serial_ports;
    // Opens an address in the default browser; whether that worked is not looked at.
    std::function<void(const QUrl &url)> open_url;
    std::function<QDateTime()> now;
    // Modal file dialogs: the chosen path, or "" when cancelled. They need widgets, so their
    // real forms live with the window code (real_platform in test_window.h).
    std::function<QString(const QString &caption, const QString &start_path, const QString &filter)>
        save_file_name;
    std::function<QString(const QString &caption, const QString &start_folder)> open_file_name;
};

QString read_login_name();
// On Windows the fixed "C:\Users\{login}\Desktop\"; elsewhere the desktop folder of the
// session, created when missing.
QString find_desktop_folder(const QString &login);
QStringList list_serial_ports();
void open_in_browser(const QUrl &url);

// One line on standard output, flushed at once: the process may end without running exit
// handlers (the quit button). Text from the line must come escaped.
void write_trace_line(const QString &line);
