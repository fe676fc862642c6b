// A stand-in fuel-cell controller on a pseudo-terminal, for trying the console by hand. It prints the
// pseudo-terminal's path, then plays a looping script of screens, phase messages and reading frames,
// and answers "ver" and "values". Ctrl-C ends it.

#include "support/fake_controller.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

volatile std::sig_atomic_t stop_requested = 0;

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

bool show_frame(FakeController &controller, double fc_a, const QByteArray &status)
{
    const QByteArray frame = fake_reading_frame(fc_a, status);
    controller.set_reply("values", frame);
    controller.send(frame);
    return pause_for(std::chrono::seconds(1));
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

    while (!stop_requested) {
        controller.send("\x1b[2J*** Kelvane PEM fuel-cell controller ***\r\n"
                        "Standby. Commands: start, end, p, f, =, -, 0, 9, ss, ver, values, help\r\n");
        if (!pause_for(std::chrono::seconds(3)))
            break;
        controller.send("\x1b[2JEntering to Starting phase\r\nPurging the stack...\r\n");
        if (!pause_for(std::chrono::seconds(2)))
            break;
        bool running = true;
        for (int tick = 0; running && tick < 20; ++tick)
            running = show_frame(controller, 2.0 + 0.1 * (tick % 10), "Running");
        if (!running)
            break;
        controller.send("\x1b[2JSystem Off\r\n");
        if (!pause_for(std::chrono::seconds(2)))
            break;
        for (int tick = 0; running && tick < 3; ++tick)
            running = show_frame(controller, 0.0, "Standby");
    }
    return 0;
}
