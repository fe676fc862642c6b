#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

inline constexpr char kFakeVersionReply[] = "Firmware version: KV-1.2.3\r\n";

// A reading frame as the controller draws it: a new screen whose items "key: value unit" are
// separated by "|", the last one holding the status text between "!".
QByteArray fake_reading_frame(double fc_a, const QByteArray &status);

// The fuel-cell controller on a pseudo-terminal. Every byte the console writes is kept with the time
// it arrived; a complete line "command\r" that has a reply gets it at once ("ver" and "values" have
// one from the start). Thread-safe.
class FakeController {
public:
    struct Received {
        char byte;
        std::chrono::steady_clock::time_point at;
    };

    // Throws std::runtime_error when no pseudo-terminal can be had.
    FakeController();
    ~FakeController();
    FakeController(const FakeController &) = delete;
    FakeController &operator=(const FakeController &) = delete;

    // The device the console opens.
    QString port_path() const { return port_path_; }

    // An empty reply makes the command go unanswered.
    void set_reply(const QByteArray &command, const QByteArray &reply);
    // False once hung up, or when the line takes nothing for two seconds.
    bool send(const QByteArray &bytes);
    // Closes the controller's end, so that the console's reads and writes fail.
    void hang_up();
    // Drops what was sent but not yet read. A real serial port loses what arrives while nobody has it
    // open; the pseudo-terminal keeps it, since the controller holds its end open.
    void discard_unread();

    std::vector<Received> received() const;
    QByteArray received_bytes() const;
    void clear_received();
    // True as soon as the bytes received hold expected.
    bool wait_for_received(const QByteArray &expected, std::chrono::milliseconds timeout) const;

private:
    void run();
    void stop_reader();
    bool write_locked(const QByteArray &bytes);

    int master_ = -1;
    // Held open for the whole run, so that the console's open and close never hang the line up.
    int slave_ = -1;
    int wake_read_ = -1;
    int wake_write_ = -1;
    QString port_path_;

    mutable std::mutex mutex_;
    mutable std::condition_variable received_changed_;
    QByteArray received_bytes_;
    std::vector<std::chrono::steady_clock::time_point> received_at_;
    QByteArray line_;
    std::map<QByteArray, QByteArray> replies_;

    // Guards master_ for writing and closing; never taken while mutex_ is held.
    std::mutex write_mutex_;
    std::thread reader_;
    std::once_flag hung_up_;
};
