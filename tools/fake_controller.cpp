// A stand-in fuel-cell controller on a pseudo-terminal, for trying the console by hand. It prints the
// pseudo-terminal's path, then plays a looping script of screens, phase messages and reading frames,
// and answers "ver" and "values". Ctrl-C ends it.

#include "support/fake_controller.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stop_requested = 0;
// When the console last opened the line; its first command is answered before the next screen.
std::atomic<std::chrono::steady_clock::rep> last_open{0};

void request_stop(int)
{
    stop_requested = 1;
}

// Sleeps in short steps so that Ctrl-C ends the program at once.
bool pause_for(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!stop_requested && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !stop_requested;
}

// Like the real controller, it does not draw over a command that is being typed to it: the console
// would otherwise take a screen for the answer to its command.
bool send_when_quiet(FakeController &controller, const QByteArray &bytes)
{
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const std::vector<FakeController::Received> received = controller.received();
        const bool typing = !received.empty() && now - received.back().at < std::chrono::seconds(1);
        const bool just_opened =
            now - std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(last_open)) <
            std::chrono::seconds(2);
        if (!typing && !just_opened)
            break;
        if (!pause_for(std::chrono::milliseconds(100)))
            return false;
    }
    controller.send(bytes);
    return true;
}

bool show_frame(FakeController &controller, double fc_a, const QByteArray &status)
{
    const QByteArray frame = fake_reading_frame(fc_a, status);
    controller.set_reply("values", frame);
    return send_when_quiet(controller, frame) && pause_for(std::chrono::seconds(1));
}

// Each time the console opens the line it starts from what is sent from then on, as it would on a
// real serial port, instead of reading screens that piled up while it had the line closed.
void discard_unread_on_open(FakeController &controller)
{
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 ||
        inotify_add_watch(watch, controller.port_path().toLocal8Bit().constData(), IN_OPEN) < 0) {
        std::perror("fake-controller: inotify");
        return;
    }
    alignas(inotify_event) char events[4096];
    while (!stop_requested) {
        pollfd ready = {watch, POLLIN, 0};
        if (poll(&ready, 1, 100) > 0 && read(watch, events, sizeof events) > 0) {
            last_open = std::chrono::steady_clock::now().time_since_epoch().count();
            controller.discard_unread();
        }
    }
    close(watch);
}

} // namespace

int main()
{
    struct sigaction action = {};
    action.sa_handler = request_stop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    FakeController controller;
    std::printf("%s\n", controller.port_path().toLocal8Bit().constData());
    std::fflush(stdout);
    std::thread opens(discard_unread_on_open, std::ref(controller));

    while (!stop_requested) {
        send_when_quiet(controller,
                        "\x1b[2J*** Kelvane PEM fuel-cell controller ***\r\n"
                        "Standby. Commands: start, end, p, f, =, -, 0, 9, ss, ver, values, help\r\n");
        if (!pause_for(std::chrono::seconds(3)))
            break;
        send_when_quiet(controller, "\x1b[2JEntering to Starting phase\r\nPurging the stack...\r\n");
        if (!pause_for(std::chrono::seconds(2)))
            break;
        bool running = true;
        for (int tick = 0; running && tick < 20; ++tick)
            running = show_frame(controller, 2.0 + 0.1 * (tick % 10), "Running");
        if (!running)
            break;
        send_when_quiet(controller, "\x1b[2JSystem Off\r\n");
        if (!pause_for(std::chrono::seconds(2)))
            break;
        for (int tick = 0; running && tick < 3; ++tick)
            running = show_frame(controller, 0.0, "Standby");
    }
    opens.join();
    return 0;
}
