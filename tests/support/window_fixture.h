#pragma once

#include "test_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtWidgets/QMainWindow>

#include <memory>

// The real window controller on its own main window, started as the program starts it (without
// showing the window), with every platform seam replaced by a fake that the test steers through
// the public fields. Set the fields, then call start_up(); the fields may change afterwards.
class WindowFixture {
public:
    struct DialogCall {
        QString caption;
        QString path;
        QString filter;
    };

    QStringList ports;
    QString login = QStringLiteral("operator");
    QDateTime now{QDate(2023, 5, 5), QTime(9, 7)};
    QTemporaryDir desktop;
    QList<QUrl> opened_urls;
    // Both file dialogs record their calls here and give the answers in order; "" (a cancel)
    // once none is left.
    QList<DialogCall> dialog_calls;
    QStringList dialog_answers;

    QMainWindow main_window;
    std::unique_ptr<TestWindow> window;

    WindowFixture() = default;
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    TestWindow &start_up()
    {
        Platform platform;
        platform.login_name = [this] { return login; };
        platform.desktop_folder = [this](const QString &) { return desktop.path() + QLatin1Char('/'); };
        platform.serial_ports = [this] { return ports; };
        platform.open_url = [this](const QUrl &url) { opened_urls << url; };
        platform.now = [this] { return now; };
        platform.save_file_name = [this](const QString &caption, const QString &path, const QString &filter) {
            return answer_dialog({caption, path, filter});
        };
        platform.open_file_name = [this](const QString &caption, const QString &folder) {
            return answer_dialog({caption, folder, QString()});
        };
        window = std::make_unique<TestWindow>(&main_window, std::move(platform));
        finish_main_window(&main_window);
        return *window;
    }

    // The folder that holds Resource/, where the program is started.
    static QString source_root()
    {
        return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../..");
    }

private:
    QString answer_dialog(const DialogCall &call)
    {
        dialog_calls << call;
        return dialog_answers.isEmpty() ? QString() : dialog_answers.takeFirst();
    }
};
