/*
 * Implements the fake controller on a raw pseudo-terminal. The constructor starts a thread running
 * run, which polls the master end and a wake pipe. run stores each byte read, with its arrival
 * time, under mutex_, and answers each complete carriage-return line that has a reply through
 * send, under write_mutex_. hang_up stops that thread through the wake pipe and then closes the
 * master, once only; the destructor closes the rest.
 */
#include "fake_controller.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kSendTimeoutMs = 2000;

void close_fd(int &fd)
{
    // Leaves fd at -1, so a second call or a later write check sees it as closed.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool make_raw(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

} // namespace

QByteArray fake_reading_frame(double fc_a, const QByteArray &status)
{
    // Power is the fixed 48.2 V times fc_a: for fc_a 2.0 the W item reads 96.4. The doubled
    // percent sign writes one literal percent sign.
    const double fc_v = 48.2;
    return QString::asprintf("\x1b[2J|FC_V: %.1f V|FC_A: %.2f A|FC_W: %.1f W|Energy: 12.5 Wh|FCT1: 41.0 C"
                             "|Fan: 35 %%|H2P1: 0.55 Bar|H2P2: 0.52 Bar|Tank-P: 180 Bar|Tank-T: 22.5 C"
                             "|V_set: 48.0 V|I_set: 5.0 A|UCB_V: 24.1 V|Stasis_selector: 0|Stasis_V1: 0.0 V"
                             "|Stasis_V2: 0.0 V|Number_of_cell: 24|Status !%s!\r\n",
                             fc_v, fc_a, fc_v * fc_a, status.constData())
        .toUtf8();
}

FakeController::FakeController()
{
    int wake[2] = {-1, -1};
    char path[128] = {};
    // The steps run in order and stop at the first failure. The master is non-blocking so that
    // read never blocks in run, and close-on-exec keeps these descriptors from child processes.
    const bool made = ::openpty(&master_, &slave_, nullptr, nullptr, nullptr) == 0 &&
                      ::ttyname_r(slave_, path, sizeof path) == 0 && make_raw(master_) && make_raw(slave_) &&
                      ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) == 0 &&
                      ::fcntl(master_, F_SETFD, FD_CLOEXEC) == 0 &&
                      ::fcntl(slave_, F_SETFD, FD_CLOEXEC) == 0 && ::pipe2(wake, O_CLOEXEC) == 0;
    wake_read_ = wake[0];
    wake_write_ = wake[1];
    if (!made) {
        // errno is read before the closes, which may change it.
        const std::string reason = std::strerror(errno);
        close_fd(master_);
        close_fd(slave_);
        close_fd(wake_read_);
        close_fd(wake_write_);
        throw std::runtime_error("no pseudo-terminal for the fake controller: " + reason);
    }
    port_path_ = QString::fromLocal8Bit(path);
    // The defaults answer the version query and the values poll that the console sends when it
    // connects.
    replies_["ver"] = kFakeVersionReply;
    replies_["values"] = fake_reading_frame(0.0, "Standby");
    // Started last, once every member the thread reads is set.
    reader_ = std::thread([this] { run(); });
}

FakeController::~FakeController()
{
    // Stops the thread before the master closes, since the thread reads from the master; repeat
    // calls do nothing.
    hang_up();
    close_fd(slave_);
    close_fd(wake_read_);
    close_fd(wake_write_);
}

void FakeController::set_reply(const QByteArray &command, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[command] = reply;
}

bool FakeController::send(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(write_mutex_);
    return write_locked(bytes);
}

void FakeController::discard_unread()
{
    // Flushes input pending on the console's side, that is, bytes the controller sent that the
    // console has not yet read.
    tcflush(slave_, TCIFLUSH);
}

void FakeController::hang_up()
{
    std::call_once(hung_up_, [this] {
        stop_reader();
        std::lock_guard<std::mutex> lock(write_mutex_);
        close_fd(master_);
    });
}

std::vector<FakeController::Received> FakeController::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Received> all;
    // run grows both containers together, so index i pairs a byte with its arrival time.
    for (int i = 0; i < received_bytes_.size(); ++i)
        all.push_back({received_bytes_.at(i), received_at_.at(static_cast<size_t>(i))});
    return all;
}

QByteArray FakeController::received_bytes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_bytes_;
}

void FakeController::clear_received()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_bytes_.clear();
    received_at_.clear();
}

bool FakeController::wait_for_received(const QByteArray &expected, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is checked at once and then on each notify from run, so bytes already received
    // return true immediately.
    return received_changed_.wait_for(lock, timeout, [&] { return received_bytes_.contains(expected); });
}

void FakeController::run()
{
    pollfd fds[2] = {{master_, POLLIN, 0}, {wake_read_, POLLIN, 0}};
    for (;;) {
        // Waits with no timeout for data or a wake byte; a poll error other than an interrupt ends
        // the thread.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The wake pipe takes precedence over pending data: a stop ends the loop even while bytes
        // wait.
        if (fds[1].revents != 0)
            return;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        // EAGAIN here means the non-blocking read found nothing after all; a read of 0 or any
        // other error ends the thread.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        QByteArray replies;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (ssize_t i = 0; i < n; ++i) {
                received_bytes_.append(buffer[i]);
                received_at_.push_back(now);
                // Every byte but a carriage return extends the current line. A line feed therefore
                // stays in the next line, so "\nver\r" looks up "\nver" and gets no reply.
                if (buffer[i] != '\r') {
                    line_.append(buffer[i]);
                    continue;
                }
                const auto reply = replies_.find(line_);
                // A command set to an empty reply appends nothing, so it goes unanswered.
                if (reply != replies_.end())
                    replies.append(reply->second);
                line_.clear();
            }
        }
        // Notified after the whole chunk is stored and the lock released.
        received_changed_.notify_all();
        // send takes write_mutex_, so it runs only after mutex_ is released; a full line can hold
        // the loop for up to two seconds per stall.
        if (!replies.isEmpty())
            send(replies);
    }
}

void FakeController::stop_reader()
{
    const char wake = 1;
    // Retries only when a signal interrupts the write; the byte wakes the poll in run, and join
    // waits for that thread to return.
    while (::write(wake_write_, &wake, 1) < 0 && errno == EINTR) {
    }
    reader_.join();
}

bool FakeController::write_locked(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // False once hang_up has closed the master; callers hold write_mutex_, so it cannot close
        // mid-write.
        if (master_ < 0)
            return false;
        const ssize_t n = ::write(master_, data, static_cast<size_t>(left));
        if (n > 0) {
            data += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN, or a zero-byte write, means the line is full: wait up to kSendTimeoutMs for
        // room, and give up on a timeout or poll error.
        if (n < 0 && errno != EAGAIN)
            return false;
        pollfd writable = {master_, POLLOUT, 0};
        if (::poll(&writable, 1, kSendTimeoutMs) <= 0)
            return false;
    }
    return true;
}
