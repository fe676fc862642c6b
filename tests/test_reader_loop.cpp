/*
 * Tests the reader loop's text handling. cut_at_clear_screen splits reads at the clear-screen
 * mark, and read_error_text and values_reply_frames pick parts out of it. treat_pieces drives
 * PieceSteps callbacks while carrying ReaderLoopState across reads, and bound_screen_so_far caps
 * the kept screen. StepRecorder supplies the callbacks and logs their order. A final live test
 * sends text through a ConnectedWindow and watches the status display, clock, START button and
 * background log.
 */
#include "console/screen_cuts.h"
#include "console/serial_line.h"
#include "support/connected_window.h"

#include <QtTest/QtTest>

#include <stdexcept>

namespace {

// Upper bound for each QTRY wait in the live test.
constexpr int kTimeoutMs = 15000;

// Runs the pieces' steps against a script and writes down what each did, line ends and ESC made
// visible.
struct StepRecorder {
    // Callback log in call order; control characters are escaped, so ESC appears as \x1b and a
    // newline as \n.
    QStringList events;
    // Counts parse_frame and show_text calls. A parse that throws still counts, because the count
    // is raised before the throw.
    int handled = 0;
    // Recording is on for the pieces after this many handled ones.
    int recording_after = std::numeric_limits<int>::max();
    // Value of handled at each poll, so tests can tell which handled piece triggered it.
    QList<int> polls;
    // Name of the step that fail_if throws for.
    QString failing_step;

    PieceSteps steps()
    {
        PieceSteps steps;
        steps.new_paragraph = [this] { events << QStringLiteral("paragraph"); };
        steps.trace = [](const QString &) {};
        steps.parse_frame = [this](const QString &text) {
            ++handled;
            events << QStringLiteral("parse:") + escape_control_characters(text);
            // A frame without a status text does not parse.
            if (!text.contains(QLatin1Char('!')))
                throw std::runtime_error("no status text");
        };
        steps.show_text = [this](const QString &text) {
            ++handled;
            events << QStringLiteral("show:") + escape_control_characters(text);
        };
        // With recording_after at 20, recording turns true from the 21st handled piece. At the int
        // maximum, handled can never exceed it, so recording stays off.
        steps.recording = [this] { return handled > recording_after; };
        steps.values_poll = [this] {
            polls << handled;
            events << QStringLiteral("poll");
            fail_if(QStringLiteral("poll"));
        };
        steps.keyboard_check = [this] {
            events << QStringLiteral("keyboard");
            fail_if(QStringLiteral("keyboard"));
        };
        return steps;
    }

private:
    // The thrown runtime_error escapes treat_pieces, which the failure test relies on.
    void fail_if(const QString &step)
    {
        if (step == failing_step)
            throw std::runtime_error("the line failed");
    }
};

QString repeated(const QString &text, int times)
{
    QString all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

class TestReaderLoop : public QObject {
    Q_OBJECT
private slots:
    void cuts_at_clear_screen_data();
    void cuts_at_clear_screen();
    void takes_the_error_text_data();
    void takes_the_error_text();
    void picks_the_frames_of_a_values_reply_data();
    void picks_the_frames_of_a_values_reply();
    void treats_the_pieces_of_each_read_data();
    void treats_the_pieces_of_each_read();
    void polls_values_in_its_rhythm_data();
    void polls_values_in_its_rhythm();
    void failure_of_a_line_step_ends_the_read_data();
    void failure_of_a_line_step_ends_the_read();
    void bounds_the_screen_so_far_data();
    void bounds_the_screen_so_far();
    void endless_screen_stays_bounded();
    void routes_to_the_status_display_data();
    void routes_to_the_status_display();
    void shows_screens_and_phases_live();
};

// The mark is "[2J" without its ESC, matched case-sensitively. A cut drops the mark and leaves a
// preceding ESC at the end of the earlier piece. "[2J" alone yields two empty pieces, and an
// incomplete "\x1b[2" is not cut.
void TestReaderLoop::cuts_at_clear_screen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("empty") << "" << QStringList{""};
    QTest::newRow("no mark") << "A" << QStringList{"A"};
    QTest::newRow("ESC stays in front") << "\x1b[2JA" << QStringList{"\x1b", "A"};
    QTest::newRow("mark alone") << "[2J" << QStringList{"", ""};
    QTest::newRow("two marks together") << "A[2J[2JB" << QStringList{"A", "", "B"};
    QTest::newRow("mark cut short") << "\x1b[2" << QStringList{"\x1b[2"};
    QTest::newRow("other capitals") << "[2jA" << QStringList{"[2jA"};
}

void TestReaderLoop::cuts_at_clear_screen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(cut_at_clear_screen(text), pieces);
}

// Expected error text: whatever follows the first "Error:", blanks kept, up to CR, LF, the next
// "Error:" or the end. Matching is case-sensitive, and the text is empty when there is no mark.
void TestReaderLoop::takes_the_error_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty read") << ""
                                << "";
    QTest::newRow("none") << "A\r\nB"
                          << "";
    QTest::newRow("blank kept, up to CR") << "x Error: Low H2\r\nmore"
                                          << " Low H2";
    QTest::newRow("up to LF") << "Error:a\nb"
                              << "a";
    QTest::newRow("up to the next mark") << "Error: one Error: two"
                                         << " one ";
    QTest::newRow("up to the end") << "[2J|a: 1|Error:tail"
                                   << "tail";
    QTest::newRow("nothing after the mark") << "Error:\r\n"
                                            << "";
    QTest::newRow("first one counts") << "a\nError: first\nError: second"
                                      << " first";
    QTest::newRow("other capitals") << "error: x ERROR: y"
                                    << "";
}

void TestReaderLoop::takes_the_error_text()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QCOMPARE(read_error_text(text), error);
}

// A piece counts as a frame only when it begins with a bar, and the "[2J" mark is put back in
// front even when the reply had none. A trailing ESC stays on the earlier frame, as in
// "[2J|A\x1b". " |F" begins with a blank, so it is no frame.
void TestReaderLoop::picks_the_frames_of_a_values_reply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("text, then a frame") << "X\x1b[2J|F" << QStringList{"[2J|F"};
    QTest::newRow("frame without clear-screen") << "|F" << QStringList{"[2J|F"};
    QTest::newRow("two frames") << "|A\x1b[2J|B" << QStringList{"[2J|A\x1b", "[2J|B"};
    QTest::newRow("no frame") << "X" << QStringList();
    QTest::newRow("nothing read") << "" << QStringList();
    QTest::newRow("ESC and an empty piece") << "\x1b[2J" << QStringList();
    QTest::newRow("bar not first") << " |F\x1b[2JX|Y" << QStringList();
}

void TestReaderLoop::picks_the_frames_of_a_values_reply()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, frames);
    QCOMPARE(values_reply_frames(cut_at_clear_screen(reply)), frames);
}

// recording_after stays at its maximum, so no poll events appear. Each shown or parsed text gets a
// trailing newline. Text without a mark is appended to the screen so far, e.g. "A" then "B" shows
// "[2JA\n" and then "[2JA\nB\n". An empty piece still gets a keyboard check, but a lone ESC piece
// gets no step at all. A failing parse is absorbed, so the next read appends to the last shown
// screen.
void TestReaderLoop::treats_the_pieces_of_each_read_data()
{
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("screen_so_far");
    QTest::addColumn<int>("count");
    const QString p = QStringLiteral("paragraph");
    const QString k = QStringLiteral("keyboard");
    QTest::newRow("new screen") << QStringList{"\x1b[2JA"} << QStringList{p, "show:[2JA\\n", k} << "[2JA\n"
                                << 1;
    QTest::newRow("two screens in one read")
        << QStringList{"\x1b[2JA\x1b[2JB"} << QStringList{p, "show:[2JA\\x1b\\n", k, p, "show:[2JB\\n", k}
        << "[2JB\n"
        << 2;
    QTest::newRow("screen split over two reads")
        << QStringList{"\x1b[2JA", "B"} << QStringList{p, "show:[2JA\\n", k, p, "show:[2JA\\nB\\n", k}
        << "[2JA\nB\n"
        << 2;
    QTest::newRow("nothing read") << QStringList{""} << QStringList{k} << "" << 0;
    QTest::newRow("exactly ESC") << QStringList{"\x1b"} << QStringList() << "" << 0;
    QTest::newRow("clear-screen without its ESC")
        << QStringList{"[2JA"} << QStringList{k, p, "show:[2JA\\n", k} << "[2JA\n"
        << 1;
    QTest::newRow("clear-screen at the end")
        << QStringList{"A\x1b[2J"} << QStringList{p, "show:A\\x1b\\n", k, k} << "A\x1b\n"
        << 1;
    QTest::newRow("clear-screen cut by the read boundary")
        << QStringList{"\x1b[2JA\x1b[", "2JB"}
        << QStringList{p, "show:[2JA\\x1b[\\n", k, p, "show:[2JA\\x1b[\\n2JB\\n", k} << "[2JA\x1b[\n2JB\n"
        << 2;
    QTest::newRow("no clear-screen since the loop began")
        << QStringList{"A", "B"} << QStringList{p, "show:A\\n", k, p, "show:A\\nB\\n", k} << "A\nB\n"
        << 2;
    QTest::newRow("frame with status text")
        << QStringList{"\x1b[2JA", "\x1b[2J|fc_a: 1 A|!Run!"}
        << QStringList{p, "show:[2JA\\n", k, p, "parse:[2J|fc_a: 1 A|!Run!\\n", k} << "[2J|fc_a: 1 A|!Run!\n"
        << 2;
    QTest::newRow("frame that fails keeps the screen so far")
        << QStringList{"\x1b[2JA", "\x1b[2J|fc_a: 1 A|none", "C"}
        << QStringList{p, "show:[2JA\\n", k, p, "parse:[2J|fc_a: 1 A|none\\n", k, p, "show:[2JA\\nC\\n", k}
        << "[2JA\nC\n"
        << 3;
    QTest::newRow("text after a frame goes to the parser")
        << QStringList{"\x1b[2J|a: 1|!ok!", "C"}
        << QStringList{p, "parse:[2J|a: 1|!ok!\\n", k, p, "parse:[2J|a: 1|!ok!\\nC\\n", k}
        << "[2J|a: 1|!ok!\nC\n"
        << 2;
    QTest::newRow("frame first in a read after a screen")
        << QStringList{"\x1b[2JA", "|a: 1|!ok!"}
        << QStringList{p, "show:[2JA\\n", k, p, "parse:[2JA\\n|a: 1|!ok!\\n", k} << "[2JA\n|a: 1|!ok!\n"
        << 2;
}

// All reads go through one state, because the screen so far and the count carry over from read to
// read.
void TestReaderLoop::treats_the_pieces_of_each_read()
{
    QFETCH(QStringList, reads);
    QFETCH(QStringList, events);
    QFETCH(QString, screen_so_far);
    QFETCH(int, count);
    StepRecorder recorder;
    const PieceSteps steps = recorder.steps();
    ReaderLoopState state;
    for (const QString &read : reads)
        treat_pieces(read, state, steps);
    QCOMPARE(recorder.events, events);
    QCOMPARE(state.previous_data, screen_so_far);
    QCOMPARE(state.count, count);
}

// Polls come five handled pieces apart: the 6th and 11th from the start, or the 21st and 26th when
// recording starts after the 20th. Grouping pieces into reads and failing frames do not change
// this.
void TestReaderLoop::polls_values_in_its_rhythm_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("recording_after");
    QTest::addColumn<int>("pieces_per_read");
    QTest::addColumn<bool>("failing_frames");
    QTest::addColumn<QList<int>>("polls");
    const int never = std::numeric_limits<int>::max();
    QTest::newRow("recording from the start") << 12 << 0 << 1 << false << QList<int>{6, 11};
    QTest::newRow("several pieces a read") << 12 << 0 << 3 << false << QList<int>{6, 11};
    QTest::newRow("failed frames count too") << 12 << 0 << 2 << true << QList<int>{6, 11};
    QTest::newRow("switched on after the 20th") << 27 << 20 << 1 << false << QList<int>{21, 26};
    QTest::newRow("recording off") << 30 << never << 4 << false << QList<int>();
}

void TestReaderLoop::polls_values_in_its_rhythm()
{
    QFETCH(int, pieces);
    QFETCH(int, recording_after);
    QFETCH(int, pieces_per_read);
    QFETCH(bool, failing_frames);
    QFETCH(QList<int>, polls);
    StepRecorder recorder;
    recorder.recording_after = recording_after;
    const PieceSteps steps = recorder.steps();
    ReaderLoopState state;
    // Every read also holds an empty piece and an ESC piece, which do not count.
    for (int first = 1; first <= pieces; first += pieces_per_read) {
        QString read = QStringLiteral("[2J");
        for (int n = first; n < first + pieces_per_read && n <= pieces; ++n)
            read += QStringLiteral("\x1b[2J%1S%2").arg(failing_frames ? "|" : "").arg(n);
        treat_pieces(read, state, steps);
    }
    // Equality shows that the empty and ESC pieces never reach a counting step.
    QCOMPARE(recorder.handled, pieces);
    QCOMPARE(recorder.polls, polls);
    // Each poll comes after its piece's handling and before its keyboard check.
    for (int i = 0; i < recorder.events.size(); ++i) {
        if (recorder.events.at(i) != QLatin1String("poll"))
            continue;
        // value() returns an empty string outside the list, so a poll at either end fails these
        // checks.
        QVERIFY(recorder.events.value(i - 1).startsWith(failing_frames ? "parse:" : "show:"));
        QCOMPARE(recorder.events.value(i + 1), QStringLiteral("keyboard"));
    }
}

// A throwing poll or keyboard check ends treat_pieces at once, so "B" is never shown. In the last
// row, the empty first piece's keyboard check throws before "A" is reached.
void TestReaderLoop::failure_of_a_line_step_ends_the_read_data()
{
    QTest::addColumn<QString>("failing_step");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("values poll") << "poll"
                                 << "\x1b[2JA\x1b[2JB"
                                 << QStringList{"paragraph", "show:[2JA\\x1b\\n", "poll"};
    QTest::newRow("keyboard check") << "keyboard"
                                    << "\x1b[2JA\x1b[2JB"
                                    << QStringList{"paragraph", "show:[2JA\\x1b\\n", "poll", "keyboard"};
    QTest::newRow("keyboard check of an empty piece") << "keyboard"
                                                      << "[2JA" << QStringList{"keyboard"};
}

void TestReaderLoop::failure_of_a_line_step_ends_the_read()
{
    QFETCH(QString, failing_step);
    QFETCH(QString, read);
    QFETCH(QStringList, events);
    StepRecorder recorder;
    recorder.recording_after = 0;
    recorder.failing_step = failing_step;
    const PieceSteps steps = recorder.steps();
    ReaderLoopState state;
    // A count of 5 makes the first piece handled here the 6th, the one that triggers a poll in the
    // rhythm above.
    state.count = 5;
    QVERIFY_EXCEPTION_THROWN(treat_pieces(read, state, steps), std::runtime_error);
    QCOMPARE(recorder.events, events);
}

// Over the limit, only the tail is kept, with a leading mark put back. For example, "[2Jyy" plus
// limit-3 x's keeps "[2J" and those x's, exactly limit units. For an even limit, a tail of limit-3
// units would start in the middle of a pair, so one more unit is dropped, leaving limit-1.
void TestReaderLoop::bounds_the_screen_so_far_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bounded");
    const int limit = kScreenSoFarLimit;
    const QString x(limit, QLatin1Char('x'));
    const QString pair = QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("short") << "[2JA\n"
                           << "[2JA\n";
    QTest::newRow("at the limit") << "[2J" + x.left(limit - 3) << "[2J" + x.left(limit - 3);
    QTest::newRow("over: the tail, mark kept") << "[2Jyy" + x.left(limit - 3) << "[2J" + x.left(limit - 3);
    QTest::newRow("over, without a mark") << "yy" + x << x;
    QTest::newRow("a pair of code units is never split")
        << "[2Ja" + repeated(pair, limit / 2) << "[2J" + repeated(pair, limit / 2 - 2);
}

void TestReaderLoop::bounds_the_screen_so_far()
{
    QFETCH(QString, text);
    QFETCH(QString, bounded);
    QCOMPARE(bound_screen_so_far(text), bounded);
}

// Runs 200 reads of about 1000 characters onto one screen and checks that the kept screen never
// passes the limit.
void TestReaderLoop::endless_screen_stays_bounded()
{
    StepRecorder recorder;
    PieceSteps steps = recorder.steps();
    QString last_shown;
    // Replaces show_text to capture the text, so these calls do not raise handled.
    steps.show_text = [&](const QString &text) { last_shown = text; };
    ReaderLoopState state;
    treat_pieces(QStringLiteral("\x1b[2JStart"), state, steps);
    const QString line(999, QLatin1Char('l'));
    for (int read = 0; read < 200; ++read) {
        const QString text = QString::number(read) + line;
        treat_pieces(text, state, steps);
        QVERIFY(state.previous_data.size() <= kScreenSoFarLimit);
        QVERIFY(state.previous_data.endsWith(text + QLatin1Char('\n')));
        // Every time it is shown again, the display is cleared first.
        QVERIFY(last_shown.startsWith(QLatin1String("[2J")));
        // The shown text is the earlier bounded screen plus this read and its newline, so it may
        // exceed the limit by that much.
        QVERIFY(last_shown.size() <= kScreenSoFarLimit + text.size() + 1);
    }
    QVERIFY(state.previous_data.startsWith(QLatin1String("[2J")));
    // By the end, the opening text has been cut away while the mark stays at the front.
    QVERIFY(!state.previous_data.contains(QLatin1String("Start")));
}

// Only a mark at the very start replaces the display with the text after it. Any other text is
// appended after the welcome text that start_up leaves shown, with a newline between them.
void TestReaderLoop::routes_to_the_status_display_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    const QString welcome = QString::fromLatin1(kWelcomeText);
    QTest::newRow("new screen") << "[2JA\nB\n"
                                << "A\nB\n";
    QTest::newRow("mark alone clears") << "[2J"
                                       << "";
    QTest::newRow("appended") << "A\n" << welcome + "\nA\n";
    QTest::newRow("shorter than the mark") << "[2" << welcome + "\n[2";
    QTest::newRow("mark further inside") << "x[2JA" << welcome + "\nx[2JA";
}

void TestReaderLoop::routes_to_the_status_display()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    window.update_clear_status_display(text);
    QCOMPARE(window.pte_status_message->toPlainText(), display);
}

// The first press connects, and sends then go through the controller to the reader. Two screens in
// one send must show only the second, and a screen split across sends is joined.
void TestReaderLoop::shows_screens_and_phases_live()
{
    ConnectedWindow cw;
    TestWindow &window = *cw.window;
    cw.press();
    QVERIFY(cw.connected());

    QVERIFY(cw.controller.send("\x1b[2JScreen one\r\nsecond line\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Screen one\nsecond line\n"), kTimeoutMs);

    // The clock moves with the reader's cycles.
    cw.fixture.now = cw.fixture.now.addSecs(3600 + 60);
    QTRY_COMPARE_WITH_TIMEOUT(window.l_time->text(), QStringLiteral("10:08"), kTimeoutMs);

    QVERIFY(cw.controller.send("\x1b[2JPart A"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Part A\n"), kTimeoutMs);
    QVERIFY(cw.controller.send("Part B\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Part A\nPart B\n"), kTimeoutMs);

    QVERIFY(cw.controller.send("\x1b[2JFirst\x1b[2JSecond"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Second\n"), kTimeoutMs);

    QVERIFY(cw.controller.send("\x1b[2JEntering to Starting phase\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.pb_start->isEnabled(), kTimeoutMs);
    QCOMPARE(cw.background_log(), QStringList{"running, START enabled"});
    QVERIFY(cw.controller.send("\x1b[2JSystem Off\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(window.pb_start->isEnabled(), kTimeoutMs);
    QCOMPARE(cw.background_log().last(), QStringLiteral("standby, START disabled"));
    // Both phases arrive in one send. Besides the two log entries, image_on_count must drop from 2
    // back to 0.
    window.image_on_count = 2;
    QVERIFY(cw.controller.send("\x1b[2JEntering to Starting phase\r\nSystem Off\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.background_log().size(), 4, kTimeoutMs);
    QCOMPARE(cw.background_log().mid(2), QStringList({"running, START enabled", "standby, START disabled"}));
    QTRY_VERIFY_WITH_TIMEOUT(window.pb_start->isEnabled(), kTimeoutMs);
    QCOMPARE(window.image_on_count.load(), 0);

    QVERIFY(cw.controller.send("\x1b[2JError: Low H2, check\r\nmore"));
    QTRY_COMPARE_WITH_TIMEOUT(cw.status_text(), QStringLiteral("Error: Low H2, check\nmore\n"), kTimeoutMs);
    {
        // error_data is read under state_mutex, which guards it. It holds only the text after
        // "Error:" up to the CR.
        const std::lock_guard<std::mutex> lock(window.state_mutex);
        QCOMPARE(window.error_data, QStringLiteral(" Low H2, check"));
    }

    // A second press must stop the connection.
    cw.press();
    QVERIFY(cw.stopped());
}

QTEST_MAIN(TestReaderLoop)
#include "test_reader_loop.moc"
