/*
 * Real machine-facing functions that a Platform can be filled with: login name, desktop folder,
 * serial port names, browser opening and trace output. The operating system branches are chosen at
 * compile time, and no function keeps state.
 */
#include "console/platform.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QDesktopServices>
#include <QtSerialPort/QSerialPortInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

QString read_login_name()
{
#ifdef Q_OS_WIN
    wchar_t name[257]; // the longest account name (UNLEN) and its terminator
    DWORD size = 257;
    // The returned size counts the terminator, so size - 1 characters are taken; a failed call
    // yields an empty string.
    if (GetUserNameW(name, &size) && size > 0)
        return QString::fromWCharArray(name, int(size) - 1);
    return QString();
#else
    // The effective user's account entry is tried first, and USER is the fallback when it has no
    // name.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

QString find_desktop_folder(const QString &login)
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Users\\%1\\Desktop\\").arg(login);
#else
    Q_UNUSED(login)
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The result of mkpath is not checked, so the path is returned either way.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
#endif
}

QStringList list_serial_ports()
{
    // portName() is what the operator knows ("COM3", "ttyS0"), and QSerialPort opens by it on
    // every platform.
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void open_in_browser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void write_trace_line(const QString &line)
{
    // Encoded as UTF-8 with one LF appended; fwrite writes the bytes unchanged.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
