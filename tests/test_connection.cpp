/*
 * Qt Test cases for the window's serial connection, each built on a ConnectedWindow whose press()
 * works the start/stop button and whose controller records what reaches the other end of the line.
 * Each case presses, feeds bytes or hangs up, then checks the window's fields (start_count, ser,
 * read_continue, reader_thread, open_connection), the status text, the process's thread count and
 * the received bytes with their times. The cases cover failed port checks, a normal connect and
 * stop, reader failures that end the connection, a stuck line, a stale handed-over stop, a command
 * send during the values poll, repeated connects and destroying the window mid-connection. Timing
 * checks expect at least about 190 ms before and between writes.
 */
#include "console/serial_line.h"
#include "support/connected_window.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Registers the enum with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(SerialFailure::Kind)

namespace {

// Upper bound for QTRY waits on a connection that ends by itself after a failure.
constexpr int kTimeoutMs = 15000;

// Measured on the steady clock, so changes to the wall clock cannot shorten or stretch the
// interval.
std::chrono::milliseconds since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Waits without running a single event of the GUI thread.
bool wait_without_events(const std::function<bool()> &condition)
{
    // Polls every 20 ms for at most 15 s and returns false on timeout; since it only sleeps and
    // never calls processEvents, anything queued for the GUI thread stays pending while other
    // threads run on.
    const Clock::time_point end = Clock::now() + 15s;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

QString report_name(TestWindow &window)
{
    // Holds state_mutex for the read of file_name.
    const std::lock_guard<std::mutex> lock(window.state_mutex);
    // An empty optional reads as "<unset>", which the report_name_exchange rows compare against.
    return window.file_name.value_or(QStringLiteral("<unset>"));
}

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void port_check_fails_data();
    void port_check_fails();
    void connection_lifecycle();
    void reader_failure_ends_the_connection_data();
    void reader_failure_ends_the_connection();
    void stuck_line_ends_the_connection();
    void stale_handed_over_stop_does_nothing();
    void command_send_waits_for_the_values_poll();
    void command_send_without_a_connection_fails_data();
    void command_send_without_a_connection_fails();
    void connect_and_disconnect_again_and_again();
    void window_destroyed_during_a_connection();
    void report_name_exchange_data();
    void report_name_exchange();
    void phase_markers_on_the_gui_thread_act_at_once_data();
    void phase_markers_on_the_gui_thread_act_at_once();
};

void TestConnection::port_check_fails_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<bool>("held");
    QTest::newRow("no port listed") << QStringList() << false;
    // A listed path that cannot be opened at all.
    QTest::newRow("no such device") << QStringList{"/dev/kelvane-no-such-port"} << false;
    // The port exists but is opened first by the test itself, standing in for another program.
    QTest::newRow("held by another program") << QStringList{kControllerPort} << true;
}

void TestConnection::port_check_fails()
{
    QFETCH(QStringList, ports);
    QFETCH(bool, held);
    ConnectedWindow cw(ports);
    std::unique_ptr<QSerialPort> holder;
    // Opens the port at 57600 baud to hold it; the QCOMPARE then proves the hold actually
    // succeeded, so the row tests what it claims.
    if (held)
        holder = create_port(cw.controller.port_path(), QStringLiteral("57600"));
    QCOMPARE(bool(holder), held);

    const QString message = QString::fromLatin1(kSettingsMessage);
    QString expected = QString::fromLatin1(kWelcomeText);
    // Two presses in a row: each appends the settings message on a new line and leaves nothing
    // behind, with start_count 0, no port object, read_continue false and no reader thread.
    for (int press = 0; press < 2; ++press) {
        cw.press();
        expected += QLatin1Char('\n') + message;
        QCOMPARE(cw.status_text(), expected);
        QCOMPARE(cw.start_stop_sheet(), QString::fromLatin1(kStartUpStartStopSheet));
        QVERIFY(cw.buttons_free());
        QCOMPARE(cw.window->start_count, 0);
        QVERIFY(!cw.window->ser);
        QVERIFY(!cw.window->read_continue);
        QVERIFY(!cw.window->reader_thread);
    }
    // Nothing was written to the line by the failed presses.
    QCOMPARE(cw.controller.received_bytes(), QByteArray());
    if (!held)
        return;

    // Each press checks the port again, so the one after the other program lets go connects.
    holder.reset();
    // With the hold released the press connects, and start_count reads 2 afterwards.
    cw.press();
    QVERIFY(cw.connected());
    QCOMPARE(cw.window->start_count, 2);
    cw.press();
    QVERIFY(cw.stopped());
}

void TestConnection::connection_lifecycle()
{
    ConnectedWindow cw;
    // Taken before the press so the delay of the first write can be measured from it.
    const Clock::time_point pressed = Clock::now();
    cw.press();
    QVERIFY(cw.connected());
    QVERIFY(cw.window->pb_start->isEnabled() && cw.window->pb_save->isEnabled());
    QCOMPARE(cw.window->start_count, 2);
    QCOMPARE(report_name(*cw.window), QStringLiteral("KV-1.2.3"));
    // A first connection asks for the firmware version and then the values.
    QCOMPARE(cw.controller.received_bytes(), QByteArray("ver\rvalues\r"));
    const std::vector<FakeController::Received> received = cw.controller.received();
    // The first write comes at least 190 ms after the press, and each following one at least 190
    // ms after the one before it.
    QVERIFY(received.front().at - pressed >= 190ms);
    for (size_t i = 1; i < received.size(); ++i)
        QVERIFY2(received[i].at - received[i - 1].at >= 190ms, qPrintable(QString::number(i)));
    // A successful connection adds nothing to the status text.
    QCOMPARE(cw.status_text(), QString::fromLatin1(kWelcomeText));

    cw.press();
    QVERIFY(cw.stopped());
    // open_connection is back to 0 once the stop press has run.
    QCOMPARE(cw.window->open_connection.load(), 0);

    // The port has gone to another program: the press fails without a new port check.
    cw.controller.clear_received();
    std::unique_ptr<QSerialPort> holder = create_port(cw.controller.port_path(), QStringLiteral("57600"));
    QVERIFY(holder);
    cw.press();
    QCOMPARE(cw.status_text(), QString::fromLatin1(kWelcomeText) + QLatin1Char('\n') + kSettingsMessage);
    QVERIFY(cw.stopped());
    // start_count unchanged at 2 shows the failed press did not run the port check again.
    QCOMPARE(cw.window->start_count, 2);

    // Once it is back the next press connects, and with the firmware version known it asks only
    // for the values.
    holder.reset();
    cw.press();
    QVERIFY(cw.connected());
    QCOMPARE(cw.controller.received_bytes(), QByteArray("values\r"));
    cw.press();
    QVERIFY(cw.stopped());
}

void TestConnection::reader_failure_ends_the_connection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An empty row means the controller hangs up instead of sending bytes.
    QTest::newRow("hang-up") << QByteArray();
    QTest::newRow("invalid UTF-8") << QByteArray("\x1b[2JScreen \xff\xfe");
    QTest::newRow("character cut at the end of the read") << QByteArray("System Off \xc3");
}

void TestConnection::reader_failure_ends_the_connection()
{
    QFETCH(QByteArray, bytes);
    ConnectedWindow cw;
    cw.press();
    QVERIFY(cw.connected());

    if (bytes.isEmpty())
        cw.controller.hang_up();
    else
        QVERIFY(cw.controller.send(bytes));
    // The connection must end on its own, without a press, within kTimeoutMs; the status text
    // keeps only the welcome text.
    QTRY_VERIFY_WITH_TIMEOUT(cw.stopped(), kTimeoutMs);
    QCOMPARE(cw.status_text(), QString::fromLatin1(kWelcomeText));
    QCOMPARE(cw.window->open_connection.load(), 0);
}

void TestConnection::stuck_line_ends_the_connection()
{
    // A line whose other end reads nothing: the console's writes go into its buffer until it is
    // full, while the other end can still talk.
    int master = -1;
    int slave = -1;
    // openpty gives a connected master and slave pair; the slave's device name becomes the
    // window's only listed port, and the test writes into the slave itself to fill it.
    QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // Closes both ends however the test leaves this scope.
    const auto close_line = qScopeGuard([&] {
        ::close(slave);
        ::close(master);
    });
    termios settings{};
    // Raw mode on both ends, so bytes pass through unchanged, with no echo or line editing.
    for (const int fd : {master, slave}) {
        ::tcgetattr(fd, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
    }
    ConnectedWindow cw({QString::fromLocal8Bit(::ttyname(slave))});
    cw.press();
    QVERIFY(cw.connected());

    ::fcntl(slave, F_SETFL, ::fcntl(slave, F_GETFL) | O_NONBLOCK);
    // The kernel moves what was written on to the other end's side in the background, so the line
    // is full only when it has taken nothing for a while.
    const QByteArray filler(1024, 'x');
    // Writes 1 KiB at a time until five writes in a row are refused 50 ms apart (about 250 ms with
    // nothing taken); any accepted write resets the count.
    for (int refused = 0; refused < 5;) {
        if (::write(slave, filler.constData(), size_t(filler.size())) > 0) {
            refused = 0;
        } else {
            ++refused;
            std::this_thread::sleep_for(50ms);
        }
    }
    // Six screens with recording on: the reader's values poll cannot write and gives up.
    cw.window->file_save = 1;
    const QByteArray screens = QByteArray("\x1b[2JScreen").repeated(6);
    // Sent from the master side, which still accepts bytes; the whole block must be written at
    // once.
    QCOMPARE(::write(master, screens.constData(), size_t(screens.size())), ssize_t(screens.size()));
    // Longer than kTimeoutMs, leaving room for the poll's write to give up before the stop.
    QTRY_VERIFY_WITH_TIMEOUT(cw.stopped(), 20000);
    // The stop on a stuck line must not show an error text in the status.
    QVERIFY(!cw.status_text().contains(QLatin1String("ERROR")));
}

void TestConnection::stale_handed_over_stop_does_nothing()
{
    ConnectedWindow cw;
    cw.press();
    QVERIFY(cw.connected());

    // The reader fails and hands its stop over, but a press ends the connection before the GUI
    // thread comes to it, and the next press opens a new one.
    QVERIFY(cw.controller.send("\xff"));
    // Lets the reader thread finish while its handed-over stop stays queued on the GUI thread.
    QVERIFY(wait_without_events([&] { return cw.window->reader_thread->isFinished(); }));
    // This press ends the connection before the queued stop is handled, and the next press opens a
    // new connection.
    cw.press();
    QVERIFY(cw.stopped());
    cw.press();
    QVERIFY(cw.connected());

    // qWait runs events, so the stale stop is delivered now; the new connection must survive it.
    QTest::qWait(500);
    QVERIFY(cw.connected());
    QVERIFY(cw.controller.send("\x1b[2JStill connected\r\n"));
    // The text after the screen marker reaching the status shows the new reader is still reading.
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Still connected\n"), kTimeoutMs);
    cw.press();
    QVERIFY(cw.stopped());
}

void TestConnection::command_send_waits_for_the_values_poll()
{
    ConnectedWindow cw;
    cw.press();
    QVERIFY(cw.connected());
    cw.controller.clear_received();

    // Recording on: the reader polls "values" at its sixth screen.
    cw.window->file_save = 1;
    std::atomic<bool> feeding{true};
    // Sends a numbered screen every 400 ms until feeding turns false.
    std::thread feeder([&] {
        for (int screen = 0; feeding; ++screen) {
            cw.controller.send(QByteArray("\x1b[2JScreen ") + QByteArray::number(screen) + "\r\n");
            std::this_thread::sleep_for(400ms);
        }
    });
    // Declared after cw, so it is destroyed first: feeding stops and the thread is joined before
    // the window and controller go away.
    const auto stop_feeding = qScopeGuard([&] {
        feeding = false;
        feeder.join();
    });

    // Waits only for the first byte of the values poll, so the command below is sent while the
    // poll may still be writing.
    QVERIFY(cw.controller.wait_for_received("v", 20s));
    cw.window->write_button(QStringLiteral("p"));
    QVERIFY(cw.controller.wait_for_received("p\r", 5s));
    // The first nine bytes prove the command came after the whole values poll and did not split
    // it.
    QCOMPARE(cw.controller.received_bytes().left(9), QByteArray("values\rp\r"));
    QVERIFY(cw.connected());

    // The fresh reader loop counts its screens from 0 again before the next poll.
    QVERIFY(cw.controller.wait_for_received("values\rp\rv", 20s));
    const std::vector<FakeController::Received> received = cw.controller.received();
    // Entries 8 and 9 are the end of the command and the start of the next poll; a gap of at least
    // one second shows the reader loop began its screen count again.
    QVERIFY(received.at(9).at - received.at(8).at >= 1000ms);
    cw.press();
    QVERIFY(cw.stopped());
}

void TestConnection::command_send_without_a_connection_fails_data()
{
    QTest::addColumn<bool>("with_port");
    QTest::addColumn<SerialFailure::Kind>("kind");
    // Without a port object the failure kind is NoPort; with a port that exists but is closed it
    // is Port.
    QTest::newRow("no port object") << false << SerialFailure::Kind::NoPort;
    QTest::newRow("port closed") << true << SerialFailure::Kind::Port;
}

void TestConnection::command_send_without_a_connection_fails()
{
    QFETCH(bool, with_port);
    QFETCH(SerialFailure::Kind, kind);
    ConnectedWindow cw;
    if (with_port) {
        cw.window->ser = create_port(cw.controller.port_path(), QStringLiteral("57600"));
        QVERIFY(cw.window->ser);
        cw.window->ser->close();
    }

    const Clock::time_point start = Clock::now();
    std::optional<SerialFailure::Kind> failure;
    // write_button reports failure by throwing SerialFailure; the kind is kept for the comparison
    // below.
    try {
        cw.window->write_button(QStringLiteral("ss"));
    } catch (const SerialFailure &caught) {
        failure = caught.kind();
    }
    QCOMPARE(failure, std::optional<SerialFailure::Kind>(kind));
    // The failure comes after a pause of at least 190 ms and well under 1.3 s.
    QVERIFY(since(start) >= 190ms);
    QVERIFY(since(start) < 1300ms);
    // A failed send starts no reader.
    QVERIFY(!cw.window->read_continue);
    QVERIFY(!cw.window->reader_thread);
    // Gives any late write 300 ms to arrive before checking that nothing reached the line.
    QTest::qWait(300);
    QCOMPARE(cw.controller.received_bytes(), QByteArray());
}

void TestConnection::connect_and_disconnect_again_and_again()
{
    ConnectedWindow cw;
    // Filled in after the first round; every later round must end with the same thread count, so
    // no round leaves a thread behind.
    int threads_between = -1;
    for (int round = 0; round < 10; ++round) {
        cw.press();
        QVERIFY2(cw.connected(), qPrintable(QString::number(round)));
        // Even rounds stop with a press; odd rounds send bytes the reader fails on and wait for
        // the connection to end by itself.
        if (round % 2 == 0) {
            cw.press();
        } else {
            QVERIFY(cw.controller.send("\x1b[2J\xc3\x28"));
            QTRY_VERIFY_WITH_TIMEOUT(cw.window->open_connection == 0, kTimeoutMs);
        }
        QVERIFY2(cw.stopped(), qPrintable(QString::number(round)));
        if (threads_between < 0)
            threads_between = thread_count();
        QCOMPARE(thread_count(), threads_between);
    }
    // Ten connections each poll the values, but the firmware version is asked only on the first
    // one.
    QCOMPARE(cw.controller.received_bytes().count("values\r"), 10);
    QCOMPARE(cw.controller.received_bytes().count("ver\r"), 1);
    QCOMPARE(cw.window->connections_made, 10);
}

void TestConnection::window_destroyed_during_a_connection()
{
    ConnectedWindow cw;
    const int threads_before = thread_count();
    cw.press();
    QVERIFY(cw.connected());
    // A live connection adds exactly one thread.
    QCOMPARE(thread_count(), threads_before + 1);

    // Destroying the window controller mid-connection must end that thread before the reset
    // returns.
    cw.fixture.window.reset();
    QCOMPARE(thread_count(), threads_before);
    // The port was closed: another program may open it.
    QVERIFY(create_port(cw.controller.port_path(), QStringLiteral("57600")));
    // Runs pending events so whatever the destroyed window left queued is handled within this
    // test.
    QCoreApplication::processEvents();
}

void TestConnection::report_name_exchange_data()
{
    QTest::addColumn<bool>("with_port");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start_count");
    QTest::addColumn<int>("reads");
    // Columns: whether a port object exists, the controller's reply to "ver", the expected report
    // name, start_count after the exchange, and how many reads happen.
    QTest::newRow("firmware version")
        << true << QByteArray("Firmware version: KV-2.0 \r\n") << "KV-2.0" << 2 << 1;
    // Path separators in the version become underscores.
    QTest::newRow("separators replaced")
        << true << QByteArray("Firmware version: ../x\\y\r\n") << ".._x_y" << 2 << 1;
    QTest::newRow("no colon: default") << true << QByteArray("Firmware version\r\n") << "default" << 1 << 1;
    QTest::newRow("another reply: unchanged") << true << QByteArray("Hello: KV\r\n") << "<unset>" << 1 << 1;
    // With no reply the exchange reads a second time and then leaves the name unset.
    QTest::newRow("no reply: read again, unchanged") << true << QByteArray() << "<unset>" << 1 << 2;
    // Without a port nothing is written and the name becomes "default".
    QTest::newRow("no port: default") << false << QByteArray() << "default" << 1 << 0;
}

void TestConnection::report_name_exchange()
{
    QFETCH(bool, with_port);
    QFETCH(QByteArray, reply);
    QFETCH(QString, name);
    QFETCH(int, start_count);
    QFETCH(int, reads);
    ConnectedWindow cw;
    // Sets what the controller answers when it receives "ver".
    cw.controller.set_reply("ver", reply);
    if (with_port)
        cw.window->ser = create_port(cw.controller.port_path(), QStringLiteral("57600"));
    // Preset to 1; rows expect 2 only when a version was read.
    cw.window->start_count = 1;

    const Clock::time_point start = Clock::now();
    // Called directly on the GUI thread, outside any connection.
    cw.window->create_file_name();
    QCOMPARE(report_name(*cw.window), name);
    QCOMPARE(cw.window->start_count, start_count);
    QCOMPARE(cw.controller.received_bytes(), QByteArray(with_port ? "ver\r" : ""));
    // The write, the pauses and the reads: 1.3 s with one read, 1.9 s with two.
    if (reads > 0)
        QVERIFY(since(start) >= (reads == 1 ? 1250ms : 1850ms));
    QCOMPARE(cw.status_text(), QString::fromLatin1(kWelcomeText));
}

void TestConnection::phase_markers_on_the_gui_thread_act_at_once_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<bool>("start_enabled");
    QTest::newRow("starting") << QByteArray("\x1b[2JEntering to Starting phase\r\n")
                              << QStringList{"running, START enabled"} << false;
    QTest::newRow("both: ends in standby")
        << QByteArray("Entering to Starting phase ... System Off")
        << QStringList{"running, START enabled", "standby, START disabled"} << true;
    // Lower-case markers are not taken as phase markers: no effect, and START stays enabled.
    QTest::newRow("other capitals") << QByteArray("system off, entering to starting phase") << QStringList()
                                    << true;
}

void TestConnection::phase_markers_on_the_gui_thread_act_at_once()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, effects);
    QFETCH(bool, start_enabled);
    ConnectedWindow cw;
    TestWindow &window = *cw.window;
    window.ser = create_port(cw.controller.port_path(), QStringLiteral("57600"));
    // Preset to 2; only the row with "System Off" expects it reset to 0.
    window.image_on_count = 2;
    QVERIFY(cw.controller.send(text));
    // read_fc returns the read text with white space trimmed, and its phase effects must already
    // be in the background log when it returns.
    QCOMPARE(window.read_fc(), trim_white_space(QString::fromUtf8(text)));
    QCOMPARE(cw.background_log(), effects);
    QCOMPARE(window.pb_start->isEnabled(), start_enabled);
    QCOMPARE(window.image_on_count.load(), text.contains("System Off") ? 0 : 2);
}

QTEST_MAIN(TestConnection)
#include "test_connection.moc"
