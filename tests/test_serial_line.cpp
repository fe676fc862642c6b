/*
 * Tests the serial console helpers against a FakeController that sits on a pseudo-terminal. The
 * pure text helpers (trimming, strict UTF-8 decoding, phase marker search and control-character
 * escaping) are checked through data-driven rows. Port opening, paced writes, timed reads and
 * their failures are checked on a live line. Each port test builds its own FakeController and
 * opens a port on its path with create_port, so no line state carries from one test to the next.
 * Timing is measured with steady_clock, and the bytes the controller received are grouped into
 * bursts to see how writes were spaced.
 */
#include "console/serial_line.h"
#include "support/fake_controller.h"

#include <QtSerialPort/QSerialPort>
#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Registers SerialFailure::Kind so it can serve as a QTest data column in
// broken_port_fails_after_first_wait_data.
Q_DECLARE_METATYPE(SerialFailure::Kind)

namespace {

// Marks data rows whose com is the test's own controller line. create_port_opens replaces it with
// controller.port_path(), which exists only once that test's controller is built.
const QString kPty = QStringLiteral("<pty>");

// Bytes that arrived closer together than this came from one write.
constexpr auto kBurstGap = 100ms;

// One group of received bytes. Its at is the arrival time of the group's first byte and is never
// moved later.
struct Burst {
    QByteArray bytes;
    Clock::time_point at;
};

// Groups bytes in the order given. A byte opens a new burst when it arrives more than kBurstGap
// after the current burst's first byte. Example: bytes at 0, 30 and 250 ms give "ab" at 0 and "c"
// at 250. Empty input gives no bursts.
std::vector<Burst> bursts(const std::vector<FakeController::Received> &received)
{
    std::vector<Burst> all;
    for (const FakeController::Received &r : received) {
        if (all.empty() || r.at - all.back().at > kBurstGap)
            all.push_back({QByteArray(), r.at});
        all.back().bytes.append(r.byte);
    }
    return all;
}

// Elapsed time since start, truncated to whole milliseconds by duration_cast.
std::chrono::milliseconds since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The states broken_port can produce: no port object, a port closed on this side before use, or an
// open port whose controller end hung up.
enum class Broken { NoPort, Closed, HungUp };
enum class Operation { PacedWrite, TimedRead };

// Returns the SerialFailure that operation throws, or nullopt if it returns normally. Any other
// exception passes on to the test.
std::optional<SerialFailure> failure_of(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const SerialFailure &failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace

// Q_DECLARE_METATYPE must appear outside any namespace, so the anonymous namespace is closed for
// these declarations and reopened below.
Q_DECLARE_METATYPE(Broken)
Q_DECLARE_METATYPE(Operation)

namespace {

// A port in the given broken state on the controller's line (none for NoPort).
std::unique_ptr<QSerialPort> broken_port(FakeController &controller, Broken broken)
{
    // NoPort yields a null pointer, which the caller then hands to paced_write or timed_read.
    if (broken == Broken::NoPort)
        return nullptr;
    // The port is opened first so both broken states start from a working line. Closed then shuts
    // it on this side, while HungUp leaves it open and has the controller drop its end. A failed
    // open returns null, which the caller's QVERIFY rejects.
    std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    if (port && broken == Broken::Closed)
        port->close();
    else if (port)
        controller.hang_up();
    return port;
}

} // namespace

// Each slot with a _data companion runs once per row that companion adds. The remaining slots run
// once.
class TestSerialLine : public QObject {
    Q_OBJECT

private slots:
    void trims_white_space_data();
    void trims_white_space();
    void decodes_strict_utf8_data();
    void decodes_strict_utf8();
    void finds_phase_markers_data();
    void finds_phase_markers();
    void escapes_control_characters_data();
    void escapes_control_characters();

    void create_port_opens_data();
    void create_port_opens();
    void held_port_is_refused_and_reopens_after_close();

    void fake_controller_answers_complete_lines();

    void paced_write_sends_code_points_apart_data();
    void paced_write_sends_code_points_apart();
    void broken_port_fails_after_first_wait_data();
    void broken_port_fails_after_first_wait();
    void paced_write_times_out_on_stuck_line();

    void timed_read_takes_what_is_waiting();
    void timed_read_invalid_text_fails_and_is_lost_data();
    void timed_read_invalid_text_fails_and_is_lost();
    void unread_line_stays_bounded();
};

// Expected results: leading and trailing white space goes, including tab to CR, separators 1C-1F,
// U+0085, no-break space, other Unicode spaces and the line and paragraph separators. ESC, other
// controls, the zero-width space and the BOM are not white space and stay, and inner white space
// is untouched.
void TestSerialLine::trims_white_space_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only white space") << " \t\r\n"
                                      << "";
    QTest::newRow("C0 white space") << "\t\n\v\f\r x \r\f\v\n\t"
                                    << "x";
    QTest::newRow("separators 1C-1F") << "\x1c\x1d\x1e\x1fx\x1f\x1e\x1d\x1c"
                                      << "x";
    QTest::newRow("next line") << QString(QChar(0x85)) + "x" + QChar(0x85) << "x";
    QTest::newRow("no-break space") << QString(QChar(0xa0)) + "x" + QChar(0xa0) << "x";
    QTest::newRow("other space separators") << QString(QChar(0x1680)) + QChar(0x2000) + QChar(0x200a) + "x" +
                                                   QChar(0x202f) + QChar(0x205f) + QChar(0x3000)
                                            << "x";
    QTest::newRow("line and paragraph separators") << QString(QChar(0x2028)) + "x" + QChar(0x2029) << "x";
    QTest::newRow("ESC kept in front") << "\r\n \x1b[2JA\r\n"
                                       << "\x1b[2JA";
    QTest::newRow("ESC kept at the end") << "A\x1b \r\n"
                                         << "A\x1b";
    QTest::newRow("inner white space kept") << "  a \r\n\t b  "
                                            << "a \r\n\t b";
    QTest::newRow("other controls kept") << QString("\x01x") + QChar(0) << QString("\x01x") + QChar(0);
    QTest::newRow("zero-width space and BOM kept")
        << QString(QChar(0x200b)) + "x" + QChar(0xfeff) << QString(QChar(0x200b)) + "x" + QChar(0xfeff);
}

void TestSerialLine::trims_white_space()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trim_white_space(text), trimmed);
}

// Valid rows must decode to exactly their text, with NUL and BOM kept as characters. Invalid rows
// must give no value at all. These cover stray continuation bytes, bytes that never occur in
// UTF-8, overlong forms, surrogates, code points above U+10FFFF and sequences cut off at the end.
void TestSerialLine::decodes_strict_utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << true << "";
    QTest::newRow("ASCII with ESC") << QByteArray("\x1b[2Jok") << true << "\x1b[2Jok";
    QTest::newRow("two to four bytes") << QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e") << true
                                       << QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e");
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << true << QString("a") + QChar(0) + "b";
    QTest::newRow("BOM kept") << QByteArray("\xef\xbb\xbfx") << true << QString(QChar(0xfeff)) + "x";
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false << "";
    QTest::newRow("byte FF") << QByteArray("\xff") << false << "";
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << false << "";
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << "";
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << "";
    QTest::newRow("two-byte character cut") << QByteArray("ab\xc3") << false << "";
    QTest::newRow("four-byte character cut") << QByteArray("\xf0\x9d\x84") << false << "";
    QTest::newRow("invalid byte inside") << QByteArray("ok\xfe ok") << false << "";
}

void TestSerialLine::decodes_strict_utf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<QString> decoded = decode_utf8(bytes);
    QCOMPARE(decoded.has_value(), valid);
    // Text is compared only for valid rows; the empty text column of invalid rows is ignored.
    if (valid)
        QCOMPARE(*decoded, text);
}

// Markers must match capitals and spacing exactly. They may sit anywhere in the text, even after
// escape codes or across line ends, and each flag is found on its own.
void TestSerialLine::finds_phase_markers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("starting");
    QTest::addColumn<bool>("system_off");
    QTest::newRow("none") << "Standby" << false << false;
    QTest::newRow("starting alone") << "Entering to Starting phase" << true << false;
    QTest::newRow("system off alone") << "System Off" << false << true;
    QTest::newRow("both, inside other text")
        << "\x1b[2J...System Off\r\nthen Entering to Starting phase..." << true << true;
    QTest::newRow("other capitals") << "entering to starting phase SYSTEM OFF System off" << false << false;
    QTest::newRow("other spacing") << "Entering to  Starting phase SystemOff" << false << false;
    QTest::newRow("cut short") << "Entering to Starting phas" << false << false;
}

void TestSerialLine::finds_phase_markers()
{
    QFETCH(QString, text);
    QFETCH(bool, starting);
    QFETCH(bool, system_off);
    const PhaseMarkers markers = find_phase_markers(text);
    QCOMPARE(markers.starting, starting);
    QCOMPARE(markers.system_off, system_off);
}

// Expected results: C0 controls, DEL and C1 controls become escapes. Line ends and tab take their
// letter names, and others take \x with two lowercase hex digits, e.g. 0x9b becomes "\x9b".
// Printable non-ASCII text such as é passes through.
void TestSerialLine::escapes_control_characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QString::fromUtf8("values \xc3\xa9") << QString::fromUtf8("values \xc3\xa9");
    QTest::newRow("line ends and tab") << "0\n\r\t"
                                       << "0\\n\\r\\t";
    QTest::newRow("ESC and DEL") << "\x1b[2J\x7f"
                                 << "\\x1b[2J\\x7f";
    QTest::newRow("C1 control") << QString(QChar(0x9b)) + "2J"
                                << "\\x9b2J";
}

void TestSerialLine::escapes_control_characters()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(escape_control_characters(text), escaped);
}

// The rate is text and must be a positive whole number that fits. Non-standard rates such as 19400
// and 74880 must still open, while 99999999999 is too large and must be refused.
void TestSerialLine::create_port_opens_data()
{
    QTest::addColumn<QString>("com");
    QTest::addColumn<QString>("baud_rate");
    QTest::addColumn<bool>("opens");
    QTest::newRow("57600") << kPty << "57600" << true;
    QTest::newRow("9600") << kPty << "9600" << true;
    QTest::newRow("custom 19400") << kPty << "19400" << true;
    QTest::newRow("custom 74880") << kPty << "74880" << true;
    QTest::newRow("empty name") << ""
                                << "57600" << false;
    QTest::newRow("no such port") << "/dev/no-such-serial-port"
                                  << "57600" << false;
    QTest::newRow("empty rate") << kPty << "" << false;
    QTest::newRow("rate with a fraction") << kPty << "57600.0" << false;
    QTest::newRow("negative rate") << kPty << "-9600" << false;
    QTest::newRow("rate of zero") << kPty << "0" << false;
    QTest::newRow("rate in words") << kPty << "fast" << false;
    QTest::newRow("rate too large") << kPty << "99999999999" << false;
}

void TestSerialLine::create_port_opens()
{
    QFETCH(QString, com);
    QFETCH(QString, baud_rate);
    QFETCH(bool, opens);
    FakeController controller;
    if (com == kPty)
        com = controller.port_path();
    // An open port must be read-write and have no Qt parent, so the unique_ptr alone owns it. It
    // must also use the requested rate, 8 data bits, no parity, one stop bit and no flow control.
    const std::unique_ptr<QSerialPort> port = create_port(com, baud_rate);
    QCOMPARE(port != nullptr, opens);
    if (!port)
        return;
    QVERIFY(port->isOpen());
    QCOMPARE(port->openMode(), QIODevice::ReadWrite);
    QCOMPARE(port->parent(), nullptr);
    // toInt is reached only for opening rows, whose rate text is a plain integer.
    QCOMPARE(port->baudRate(), baud_rate.toInt());
    QCOMPARE(port->dataBits(), QSerialPort::Data8);
    QCOMPARE(port->parity(), QSerialPort::NoParity);
    QCOMPARE(port->stopBits(), QSerialPort::OneStop);
    QCOMPARE(port->flowControl(), QSerialPort::NoFlowControl);
}

// A second create_port on a line already held must fail. Closing the same QSerialPort object and
// reopening it with open_port, even at another rate, must leave the line usable.
void TestSerialLine::held_port_is_refused_and_reopens_after_close()
{
    FakeController controller;
    std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    QVERIFY(port);
    QVERIFY(!create_port(controller.port_path(), QStringLiteral("57600")));

    // The console's port check opens and closes the port, then opens it again: the line must live on.
    port->close();
    QVERIFY(open_port(*port, controller.port_path(), QStringLiteral("74880")));
    QCOMPARE(port->baudRate(), 74880);
    QVERIFY(controller.send("still here"));
    QCOMPARE(timed_read(port.get()).text, QStringLiteral("still here"));
}

// Checks FakeController itself. It answers only once a command ends in CR, and it joins partial
// commands across writes, as with "ve" then "r\r". It answers neither "xver" nor a command ending
// in LF, and set_reply changes its answers.
void TestSerialLine::fake_controller_answers_complete_lines()
{
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    QVERIFY(port);
    // Writes raw bytes without pacing, waits up to 2 s for them to leave, then returns one timed
    // read of the reply.
    const auto exchange = [&](const QByteArray &bytes) {
        port->write(bytes);
        port->waitForBytesWritten(2000);
        return timed_read(port.get()).text;
    };
    const QString version = trim_white_space(QString::fromUtf8(kFakeVersionReply));
    QCOMPARE(exchange("ver\r"), version);
    QCOMPARE(exchange("ve"), QString());
    QCOMPARE(exchange("r\r"), version);
    QCOMPARE(exchange("xver\rver\n\r"), QString());
    QCOMPARE(exchange("values\r"), trim_white_space(QString::fromUtf8(fake_reading_frame(0.0, "Standby"))));
    controller.set_reply("values", "|FC_A: 2 A|!Running!");
    controller.set_reply("ver", "");
    // With the ver reply set to empty, only the values reply comes back from the two commands.
    QCOMPARE(exchange("ver\rvalues\r"), QStringLiteral("|FC_A: 2 A|!Running!"));
    // Every byte of every exchange must have reached the controller, in order and without loss.
    QCOMPARE(controller.received_bytes(), QByteArray("ver\rver\rxver\rver\n\rvalues\rver\rvalues\r"));
}

// Expected writes: each code point goes out in its own write, and multibyte UTF-8 sequences stay
// whole. LF counts as an ordinary character, and a CR always ends the command, even an empty one.
void TestSerialLine::paced_write_sends_code_points_apart_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::newRow("values") << "values" << QList<QByteArray>{"v", "a", "l", "u", "e", "s", "\r"};
    QTest::newRow("LF is a character of its own") << "0\n" << QList<QByteArray>{"0", "\n", "\r"};
    QTest::newRow("empty command") << "" << QList<QByteArray>{"\r"};
    QTest::newRow("two to four UTF-8 bytes in one write")
        << QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e")
        << QList<QByteArray>{"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9d\x84\x9e", "\r"};
}

void TestSerialLine::paced_write_sends_code_points_apart()
{
    QFETCH(QString, command);
    QFETCH(QList<QByteArray>, writes);
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    QVERIFY(port);

    const Clock::time_point start = Clock::now();
    paced_write(port.get(), command);
    // Every write is preceded by a wait, so "values" plus CR (seven writes) takes at least 7 × 190
    // = 1330 ms.
    QVERIFY(since(start) >= writes.size() * 190ms);
    // All bytes must have arrived before grouping, or a late character would be missing from the
    // bursts.
    QVERIFY(controller.wait_for_received(writes.join(), 5s));

    // One burst per write means no two characters came within kBurstGap of each other.
    const std::vector<Burst> received = bursts(controller.received());
    QCOMPARE(int(received.size()), writes.size());
    // The first character also waits, so the wait comes before each write, not after it.
    QVERIFY(received.front().at - start >= 190ms);
    for (size_t i = 0; i < received.size(); ++i) {
        QCOMPARE(received[i].bytes, writes.at(int(i)));
        if (i > 0)
            QVERIFY2(received[i].at - received[i - 1].at >= 190ms, qPrintable(QString::number(i)));
    }
}

// Every operation is paired with every broken state. A missing port object must give Kind::NoPort,
// while a closed or hung-up port must give Kind::Port.
void TestSerialLine::broken_port_fails_after_first_wait_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<SerialFailure::Kind>("kind");
    const std::pair<const char *, Operation> operations[] = {{"write", Operation::PacedWrite},
                                                             {"read", Operation::TimedRead}};
    for (const auto &[name, operation] : operations) {
        QTest::addRow("%s, no port object", name)
            << operation << Broken::NoPort << SerialFailure::Kind::NoPort;
        QTest::addRow("%s, closed port", name) << operation << Broken::Closed << SerialFailure::Kind::Port;
        QTest::addRow("%s, hung up", name) << operation << Broken::HungUp << SerialFailure::Kind::Port;
    }
}

void TestSerialLine::broken_port_fails_after_first_wait()
{
    QFETCH(Operation, operation);
    QFETCH(Broken, broken);
    QFETCH(SerialFailure::Kind, kind);
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = broken_port(controller, broken);
    // Only the NoPort row may have no port object.
    QVERIFY(port || broken == Broken::NoPort);

    const Clock::time_point start = Clock::now();
    const std::optional<SerialFailure> failure = failure_of([&] {
        if (operation == Operation::PacedWrite)
            paced_write(port.get(), QStringLiteral("values"));
        else
            timed_read(port.get());
    });
    QVERIFY(failure);
    QCOMPARE(failure->kind(), kind);
    // For a hang-up the description must be the port's own error text.
    QVERIFY(!failure->description().isEmpty());
    if (broken == Broken::HungUp)
        QCOMPARE(failure->description(), port->errorString());
    // After the first wait, and for the write well before the seven waits of the whole command.
    QVERIFY(since(start) >= (operation == Operation::PacedWrite ? kCharacterWait : kReadWait) - 10ms);
    QVERIFY(since(start) < 1300ms);
    // Not a single byte of "values" may have reached the controller.
    QCOMPARE(controller.received_bytes(), QByteArray());
}

// Uses a bare pty instead of FakeController so that nothing ever reads the master side. The
// failure must be Kind::Port carrying the port's error text, and it must come no sooner than the
// first character wait plus kWriteTimeout, with 50 ms of slack.
void TestSerialLine::paced_write_times_out_on_stuck_line()
{
    // A line whose other end reads nothing, filled up so that it takes no more.
    int master = -1;
    int slave = -1;
    QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // Raw mode lets the filler and command bytes pass through the terminal unchanged.
    termios settings{};
    ::tcgetattr(slave, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(slave, TCSANOW, &settings);
    const QString path = QString::fromLocal8Bit(::ttyname(slave));
    const std::unique_ptr<QSerialPort> port = create_port(path, QStringLiteral("57600"));
    QVERIFY(port);
    ::fcntl(slave, F_SETFL, ::fcntl(slave, F_GETFL) | O_NONBLOCK);
    const QByteArray filler(1024, 'x');
    while (::write(slave, filler.constData(), size_t(filler.size())) > 0) {
    }

    const Clock::time_point start = Clock::now();
    const std::optional<SerialFailure> failure =
        failure_of([&] { paced_write(port.get(), QStringLiteral("ver")); });
    QVERIFY(failure);
    QCOMPARE(failure->kind(), SerialFailure::Kind::Port);
    QCOMPARE(failure->description(), port->errorString());
    QVERIFY(since(start) >= kCharacterWait + kWriteTimeout - 50ms);
    QVERIFY(since(start) < 10s);
    ::close(slave);
    ::close(master);
}

// An empty line still costs one read wait of roughly 300 ms and gives empty text with no markers.
// Text is trimmed only at its ends, and markers are searched in that text.
void TestSerialLine::timed_read_takes_what_is_waiting()
{
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    QVERIFY(port);

    Clock::time_point start = Clock::now();
    TimedRead read = timed_read(port.get());
    QVERIFY(since(start) >= 290ms);
    QCOMPARE(read.text, QString());
    QVERIFY(!read.markers.starting && !read.markers.system_off);

    QVERIFY(controller.send("\r\n \x1b[2JEntering to Starting phase\r\n  System Off \r\n"));
    read = timed_read(port.get());
    QCOMPARE(read.text, QStringLiteral("\x1b[2JEntering to Starting phase\r\n  System Off"));
    QVERIFY(read.markers.starting && read.markers.system_off);

    // What one read leaves is there for the next, and nothing comes twice.
    QVERIFY(controller.send("first"));
    QCOMPARE(timed_read(port.get()).text, QStringLiteral("first"));
    // More than the line holds at once comes over several reads, each byte once.
    QVERIFY(controller.send(QByteArray(10000, 'x')));
    QString many;
    for (int i = 0; i < 10 && many.size() < 10000; ++i)
        many += timed_read(port.get()).text;
    QCOMPARE(many, QString(10000, QLatin1Char('x')));
    // Markers are found within one read only. "System" and " Off" split over two reads never set
    // system_off, and the second read's leading space is trimmed away.
    QVERIFY(controller.send("System"));
    QVERIFY(!timed_read(port.get()).markers.system_off);
    QVERIFY(controller.send(" Off"));
    read = timed_read(port.get());
    QCOMPARE(read.text, QStringLiteral("Off"));
    QVERIFY(!read.markers.system_off);
}

// Rows place an invalid byte inside the text, or cut a multibyte character off at the very end of
// what is waiting.
void TestSerialLine::timed_read_invalid_text_fails_and_is_lost_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("invalid byte") << QByteArray("ab\xff"
                                                "cd");
    QTest::newRow("two-byte character cut at the end") << QByteArray("System Off \xc3");
    QTest::newRow("three-byte character cut at the end") << QByteArray("ab\xe2\x82");
}

// A read of invalid bytes throws InvalidText and drops them all. The next read must return just
// "ok", with nothing of the earlier bytes left in front of it.
void TestSerialLine::timed_read_invalid_text_fails_and_is_lost()
{
    QFETCH(QByteArray, bytes);
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("57600"));
    QVERIFY(port);

    QVERIFY(controller.send(bytes));
    const std::optional<SerialFailure> failure = failure_of([&] { timed_read(port.get()); });
    QVERIFY(failure);
    QCOMPARE(failure->kind(), SerialFailure::Kind::InvalidText);
    QVERIFY(controller.send("ok"));
    QCOMPARE(timed_read(port.get()).text, QStringLiteral("ok"));
}

// Up to 24 blocks of 128 KiB are sent from another thread, and sending stops early once a send
// fails. Meanwhile QTRY_VERIFY_WITH_TIMEOUT spins this thread's event loop, so the port keeps
// taking in data nobody reads. What it holds must still stay within kReadBufferSize.
void TestSerialLine::unread_line_stays_bounded()
{
    // An open port that nobody reads, on a thread that runs its event loop: the line keeps coming.
    FakeController controller;
    const std::unique_ptr<QSerialPort> port = create_port(controller.port_path(), QStringLiteral("115200"));
    QVERIFY(port);
    // Atomic because the sender thread sets it while this thread polls it.
    std::atomic<bool> sent{false};
    std::thread sender([&] {
        for (int i = 0; i < 24 && controller.send(QByteArray(128 * 1024, 'x')); ++i) {
        }
        sent = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(sent, 60000);
    sender.join();
    QVERIFY(port->bytesAvailable() > 0);
    QVERIFY(port->bytesAvailable() <= kReadBufferSize);
}

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSerialLine)
#include "test_serial_line.moc"
