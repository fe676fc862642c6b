#pragma once

#include "support/fake_controller.h"
#include "support/window_fixture.h"

#include <QtCore/QDir>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

inline constexpr char kRedStartStopSheet[] =
    "image: url(Resource/S Transparent.png);background-color: rgb(180, 0, 0); border-radius: 10";
inline constexpr char kGreyStartStopSheet[] =
    "image: url(Resource/S Transparent.png);background-color: rgb(40, 40, 40); border-radius: 10";
inline constexpr char kStartUpStartStopSheet[] =
    "image: url(Resource/S Transparent.png);background-color: rgb(40, 40, 40);border-radius: 10\n";
inline constexpr char kSettingsMessage[] = "\nERROR : In-correct Communication Setting\n";
inline constexpr char kWelcomeText[] = "\nWelcome to Kelvane";
// Stands for the fake controller's device in a port list.
inline constexpr char kControllerPort[] = "<controller>";

// The real window controller whose port list shows the fake controller's line, as the program
// starts it. Presses go through the start/stop button itself.
class ConnectedWindow {
public:
    // Declared first, so that the window closes its port before the line goes.
    FakeController controller;
    WindowFixture fixture;
    TestWindow *window = nullptr;

    explicit ConnectedWindow(const QStringList &ports = {kControllerPort})
    {
        for (const QString &port : ports)
            fixture.ports << (port == QLatin1String(kControllerPort) ? controller.port_path() : port);
        window = &fixture.start_up();
        const auto record = [this](const char *background) {
            backgrounds_ << QStringLiteral("%1, START %2")
                                .arg(QLatin1String(background),
                                     QLatin1String(window->pb_start->isEnabled() ? "enabled" : "disabled"));
        };
        QObject::connect(window, &TestWindow::sig_update_image_on, window, [record] { record("running"); });
        QObject::connect(window, &TestWindow::sig_update_image_off, window, [record] { record("standby"); });
    }

    void press() { window->pb_start_stop->click(); }
    QString status_text() const { return window->pte_status_message->toPlainText(); }
    QString start_stop_sheet() const { return window->pb_start_stop->styleSheet(); }
    bool buttons_locked() const
    {
        return !window->pb_quit->isEnabled() && !window->pb_light_on->isEnabled() &&
               !window->pb_light_off->isEnabled();
    }
    bool buttons_free() const
    {
        return window->pb_quit->isEnabled() && window->pb_light_on->isEnabled() &&
               window->pb_light_off->isEnabled();
    }
    // The background signals as the GUI thread receives them, each with the START button's state
    // at that moment: "running, START enabled", "standby, START disabled" ...
    QStringList background_log() const { return backgrounds_; }

    bool reader_running() const { return window->reader_thread && window->reader_thread->isRunning(); }
    // Open, with the red button, the buttons locked and a reader loop running.
    bool connected() const
    {
        return start_stop_sheet() == QLatin1String(kRedStartStopSheet) && buttons_locked() &&
               window->read_continue && reader_running();
    }
    // Ended by a stop: grey button, buttons free, port closed and no reader thread left.
    bool stopped() const
    {
        return start_stop_sheet() == QLatin1String(kGreyStartStopSheet) && buttons_free() && window->ser &&
               !window->ser->isOpen() && !window->read_continue && !window->reader_thread;
    }

private:
    QStringList backgrounds_;
};

// The threads of this process, as the system counts them.
inline int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}
