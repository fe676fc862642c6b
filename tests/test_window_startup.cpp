/*
 * Tests the main window that WindowFixture starts: its state right after start_up, which handler
 * each button click and signal reaches, the port list, date and time labels, enabling of buttons,
 * hand-overs from a worker thread, the status display's size limit, and the close and quit
 * behaviour. Each test makes its own fixture and sets ports, login or clock before calling
 * start_up, then reads widgets and members of the returned TestWindow. The quit test runs this
 * same executable again as a child process with one of two flags, which main checks before QTest
 * runs. cleanup restores the working folder that some tests change.
 */
#include "support/window_fixture.h"

#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <thread>

using ButtonMember = QPushButton *Ui_MainWindow::*;
using Handler = void (TestWindow::*)();
// Declaring the member-pointer types as metatypes lets them be QTest data columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(ButtonMember)
Q_DECLARE_METATYPE(Handler)

namespace {

constexpr char kChildQuitEnabled[] = "--child-quit-enabled";
constexpr char kChildQuitDisabled[] = "--child-quit-disabled";
// The exit code the child asks for if its event loop is still running after the click. The parent
// tells a returned loop from the quit handler's own exit code 0 by this value.
constexpr int kChildLoopReturned = 3;

// QObject::receivers is protected; naming it through a derived class gives a pointer that works
// on any object.
struct ConnectionProbe : QObject {
    static int receivers_of(const QObject *sender, const char *signal)
    {
        int (QObject::*receivers)(const char *) const = &ConnectionProbe::receivers;
        return (sender->*receivers)(signal);
    }
};

// Qt's warnings while a scope runs.
class WarningCollector {
public:
    // messages is static and cleared here, so after the scope it holds only what was logged while
    // this collector was installed. collect ignores the message type, so debug and info output
    // counts as well.
    WarningCollector()
    {
        messages.clear();
        previous = qInstallMessageHandler(&WarningCollector::collect);
    }
    ~WarningCollector() { qInstallMessageHandler(previous); }
    // Static so that the plain function collect can append to it. It stays readable after the
    // collector is destroyed, as the start-up test does.
    static inline QStringList messages;

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        messages << message;
    }
    QtMessageHandler previous;
};

// Started as a separate process: the quit button must end it.
int run_quit_child(bool disabled)
{
    // Both rows expect output to end with this line or lack it. The enabled row expects no such
    // line, so the quit handler must end the process without running atexit handlers.
    std::atexit([] {
        std::fputs("exit handlers ran\n", stdout);
        std::fflush(stdout);
    });
    WindowFixture fixture;
    // With one port, both rows expect the child's output to begin with the "serial port 0: ttyS7"
    // line that start-up produces.
    fixture.ports = QStringList{QStringLiteral("ttyS7")};
    QDir::setCurrent(WindowFixture::source_root());
    TestWindow &window = fixture.start_up();
    fixture.main_window.show();
    // A zero timer runs once exec has started the loop, so the click happens inside a running
    // event loop. If the click does not end the process, exit makes exec return
    // kChildLoopReturned.
    QTimer::singleShot(0, [&] {
        if (disabled)
            window.hide_quit_button();
        QTest::mouseClick(window.pb_quit, Qt::LeftButton);
        QApplication::exit(kChildLoopReturned);
    });
    const int result = QApplication::exec();
    // The disabled row expects 1: hiding the quit button only disables it, and the button stays
    // visible.
    std::printf("event loop returned, quit button visible: %d\n", int(window.pb_quit->isVisible()));
    std::fflush(stdout);
    return result;
}

} // namespace

class TestWindowStartup : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void state_after_start_up_data();
    void state_after_start_up();
    void button_clicks_reach_their_handlers_data();
    void button_clicks_reach_their_handlers();
    void signals_reach_their_slots();
    void port_list_data();
    void port_list();
    void date_and_time_data();
    void date_and_time();
    void clock_stands_still_without_a_connection();
    void enabling_operations();
    void hand_overs_run_on_the_gui_thread_in_order();
    void status_display_keeps_the_latest_text();
    void close_request_is_ignored_data();
    void close_request_is_ignored();
    void quit_button_data();
    void quit_button();

private:
    // Taken when the test object is built. Tests that call QDir::setCurrent rely on cleanup to
    // return here after each test function.
    QString start_folder = QDir::currentPath();
};

void TestWindowStartup::cleanup()
{
    QDir::setCurrent(start_folder);
}

void TestWindowStartup::state_after_start_up_data()
{
    QTest::addColumn<bool>("resources");
    QTest::addColumn<QString>("login");
    QTest::newRow("from the folder that holds Resource") << true << QStringLiteral("operator");
    QTest::newRow("no Resource folder, no login name") << false << QString();
}

void TestWindowStartup::state_after_start_up()
{
    QFETCH(bool, resources);
    QFETCH(QString, login);
    QTemporaryDir empty_folder;
    // The empty temporary folder makes every relative "Resource/..." path fail to load, which the
    // checks below compare against.
    QVERIFY(QDir::setCurrent(resources ? WindowFixture::source_root() : empty_folder.path()));
    QCOMPARE(QFileInfo::exists(QStringLiteral("Resource/Fc.png")), resources);

    WindowFixture fixture;
    fixture.login = login;
    TestWindow *window = nullptr;
    {
        // Only start_up runs under the collector. The comparison after the block requires that not
        // a single message was logged, even when the pictures are missing.
        WarningCollector warnings;
        window = &fixture.start_up();
    }
    QCOMPARE(WarningCollector::messages, QStringList());
    QMainWindow &main_window = fixture.main_window;

    QCOMPARE(main_window.windowTitle(), QStringLiteral("Kelvane PEM - GUI"));
    // The close button hint is removed while the title bar stays.
    QVERIFY(!main_window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(main_window.windowFlags().testFlag(Qt::WindowTitleHint));
    QCOMPARE(main_window.minimumSize(), QSize(1250, 700));
    QCOMPARE(main_window.maximumSize(), QSize(1250, 700));
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
    // Minimum and maximum are both 1250x700, so a larger resize is clamped back to that size.
    main_window.resize(1400, 800);
    QCOMPARE(main_window.size(), QSize(1250, 700));
    // The icon has sizes only when its picture file could be loaded from the Resource folder.
    QCOMPARE(main_window.windowIcon().availableSizes().isEmpty(), !resources);
    // The TestWindow object is not the shown main window. It keeps a pointer to it in test_window,
    // which is checked below.
    QVERIFY(!window->isVisible());

    // Style sheets are compared exactly, including the trailing newline on pb_start_stop and the
    // uneven spacing. Their url paths are relative to the current folder.
    const QList<QPair<QWidget *, QString>> sheets = {
        {window->pb_start_stop,
         "image: url(Resource/S Transparent.png);background-color: rgb(40, 40, 40);border-radius: 10\n"},
        {window->pb_company, "image: url(Resource/kelvane_log.jpeg);"},
        {window->pb_save,
         "image: url(Resource/Save Transparent.png);background-color: rgb(40, 40, 40);border-radius: 10"},
        {window->te_keyboard, "image: url(Resource/Keyboard.png);background-color: rgb(80, 80, 80);"},
        {window->pte_status_message,
         "border-image: url(Resource/status_display_background_off.png);background-color: rgb(30, 30,30);"},
        {window->pb_light_on, "border-image: url(Resource/Img_Lights_On.png);"},
        {window->pb_light_off, "border-image: url(Resource/Img_Lights_Off.png);"},
        {window->pb_stasis_select, "background-color :  rgb(40,40,40); color: white;border-radius: 5"},
    };
    for (const auto &[widget, sheet] : sheets)
        QVERIFY2(widget->styleSheet() == sheet, qPrintable(widget->objectName()));

    const QList<QPair<QLabel *, QString>> pictures = {
        {window->l_stasis_img, "Resource/stasis.png"},
        {window->l_hydrogen_img, "Resource/H2.png"},
        {window->l_battery_img, "Resource/Dc.png"},
        {window->l_fc_img, "Resource/Fc.png"},
    };
    for (const auto &[label, path] : pictures) {
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        // Without resources, both the label's pixmap and the freshly loaded one are null images,
        // and null images compare equal. With resources, the label must show exactly the file's
        // picture.
        QVERIFY2(shown.isNull() == !resources, qPrintable(path));
        QVERIFY2(shown == QPixmap(path).toImage(), qPrintable(path));
    }

    QStringList baud_rates;
    for (int i = 0; i < window->cb_baudrate->count(); ++i)
        baud_rates << window->cb_baudrate->itemText(i);
    // Order and spelling of the baud rates are fixed, with 57600 preselected.
    QCOMPARE(baud_rates, QStringList({"9600", "19400", "38400", "57600", "74880", "115200"}));
    QCOMPARE(window->cb_baudrate->currentText(), QStringLiteral("57600"));
    QCOMPARE(window->cb_com_port->count(), 0);
    QCOMPARE(window->pte_status_message->toPlainText(), QStringLiteral("\nWelcome to Kelvane"));
    emit window->sig_update_mesg(QStringLiteral("first message"));
    // The welcome text starts with a newline, and each message is appended on its own line below
    // it.
    QCOMPARE(window->pte_status_message->toPlainText(),
             QStringLiteral("\nWelcome to Kelvane\nfirst message"));
    QCOMPARE(window->te_keyboard->toPlainText(), QString());
    // The fixture's default clock gives 09:07 on May 05, 2023, written with a leading and trailing
    // blank around the date.
    QCOMPARE(window->l_time->text(), QStringLiteral("09:07"));
    QCOMPARE(window->l_date->text(), QStringLiteral(" May 05,2023 "));
    // The main window was shown above, so isVisible here reflects real visibility and not just an
    // unhidden flag.
    for (QPushButton *button : main_window.findChildren<QPushButton *>())
        QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(button->objectName()));

    QCOMPARE(window->test_window, &main_window);
    QCOMPARE(window->pc_username, login);
    // Everything tied to a running session starts at zero, null or empty, with no reader thread
    // and no serial object.
    QCOMPARE(window->start_count, 0);
    QCOMPARE(window->reader_thread, nullptr);
    QCOMPARE(window->read_continue.load(), false);
    QCOMPARE(window->file_save.load(), 0);
    QCOMPARE(window->image_on_count.load(), 0);
    QCOMPARE(window->vi_data.load(), 0);
    QCOMPARE(window->error_data, QString());
    QCOMPARE(window->unsaved, 0);
    QVERIFY(window->unsaved_data.isEmpty());
    QVERIFY(!window->ser);
    QVERIFY(!window->file_name && !window->formatted_data && !window->v_set && !window->i_set);
    QVERIFY(!window->number_of_cell && !window->stasis_mode_status);
}

void TestWindowStartup::button_clicks_reach_their_handlers_data()
{
    QTest::addColumn<ButtonMember>("button_member");
    QTest::addColumn<Handler>("handler");
    // Each row pairs a button member with the only handler its clicked signal may reach. The
    // buttons are declared in Ui_MainWindow, which is why the column type names that class.
    QTest::newRow("pb_start") << &TestWindow::pb_start << &TestWindow::pb_start_clicked;
    QTest::newRow("pb_purge") << &TestWindow::pb_purge << &TestWindow::pb_purge_clicked;
    QTest::newRow("pb_stasis_select")
        << &TestWindow::pb_stasis_select << &TestWindow::pb_stasis_select_clicked;
    QTest::newRow("pb_fan_auto") << &TestWindow::pb_fan_auto << &TestWindow::pb_fan_auto_clicked;
    QTest::newRow("pb_fan_speed_increase_5")
        << &TestWindow::pb_fan_speed_increase_5 << &TestWindow::pb_fan_speed_increase_5_clicked;
    QTest::newRow("pb_fan_speed_decrease_5")
        << &TestWindow::pb_fan_speed_decrease_5 << &TestWindow::pb_fan_speed_decrease_5_clicked;
    QTest::newRow("pb_fan_speed_increase_1")
        << &TestWindow::pb_fan_speed_increase_1 << &TestWindow::pb_fan_speed_increase_1_clicked;
    QTest::newRow("pb_fan_speed_decrease_1")
        << &TestWindow::pb_fan_speed_decrease_1 << &TestWindow::pb_fan_speed_decrease_1_clicked;
    QTest::newRow("pb_light_on") << &TestWindow::pb_light_on << &TestWindow::select_image_on;
    QTest::newRow("pb_light_off") << &TestWindow::pb_light_off << &TestWindow::select_image_off;
    QTest::newRow("pb_end") << &TestWindow::pb_end << &TestWindow::pb_end_clicked;
    QTest::newRow("pb_version") << &TestWindow::pb_version << &TestWindow::pb_version_clicked;
    QTest::newRow("pb_help") << &TestWindow::pb_help << &TestWindow::pb_help_clicked;
    QTest::newRow("pb_company") << &TestWindow::pb_company << &TestWindow::pb_company_clicked;
    QTest::newRow("pb_start_stop") << &TestWindow::pb_start_stop << &TestWindow::start;
    QTest::newRow("pb_save") << &TestWindow::pb_save << &TestWindow::save;
    QTest::newRow("pb_quit") << &TestWindow::pb_quit << &TestWindow::quit;
}

void TestWindowStartup::button_clicks_reach_their_handlers()
{
    QFETCH(ButtonMember, button_member);
    QFETCH(Handler, handler);
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    // Applies the member pointer to this window, so &TestWindow::pb_quit gives window.pb_quit.
    QPushButton *button = window.*button_member;

    // Exactly one receiver on clicked(bool) and none on pressed, released or toggled means one
    // click reaches one handler once.
    QCOMPARE(ConnectionProbe::receivers_of(button, SIGNAL(clicked(bool))), 1);
    for (const char *other : {SIGNAL(pressed()), SIGNAL(released()), SIGNAL(toggled(bool))})
        QCOMPARE(ConnectionProbe::receivers_of(button, other), 0);
    // disconnect returns true only if this exact sender, signal, receiver and slot are connected,
    // which names the single receiver counted above.
    QVERIFY(QObject::disconnect(button, &QPushButton::clicked, &window, handler));
}

void TestWindowStartup::signals_reach_their_slots()
{
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    // Each of the five signals must have exactly one receiver, and the disconnects below prove it
    // is the slot of the same name.
    for (const char *signal :
         {SIGNAL(sig_update_mesg(QString)), SIGNAL(sig_clear_update_mesg()), SIGNAL(sig_clear_keyboard()),
          SIGNAL(sig_update_image_on()), SIGNAL(sig_update_image_off())})
        QVERIFY2(ConnectionProbe::receivers_of(&window, signal) == 1, signal);
    QVERIFY(QObject::disconnect(&window, &TestWindow::sig_update_mesg, &window, &TestWindow::update_mesg));
    QVERIFY(QObject::disconnect(&window, &TestWindow::sig_clear_update_mesg, &window,
                                &TestWindow::clear_update_mesg));
    QVERIFY(QObject::disconnect(&window, &TestWindow::sig_clear_keyboard, &window,
                                &TestWindow::clear_te_keyboard));
    QVERIFY(QObject::disconnect(&window, &TestWindow::sig_update_image_on, &window,
                                &TestWindow::update_image_on));
    QVERIFY(QObject::disconnect(&window, &TestWindow::sig_update_image_off, &window,
                                &TestWindow::update_image_off));
}

void TestWindowStartup::port_list_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList({"COM3"});
    // The combo box must keep the order the ports were reported in, without sorting.
    QTest::newRow("three, in the reported order") << QStringList({"ttyS2", "ttyS0", "ttyUSB0"});
}

void TestWindowStartup::port_list()
{
    QFETCH(QStringList, ports);
    WindowFixture fixture;
    fixture.ports = ports;
    TestWindow &window = fixture.start_up();

    QStringList listed;
    for (int i = 0; i < window.cb_com_port->count(); ++i)
        listed << window.cb_com_port->itemText(i);
    QCOMPARE(listed, ports);
    // An empty list leaves no current index (-1). ports.value(0) gives an empty string in that
    // case, which matches the empty combo's currentText.
    QCOMPARE(window.cb_com_port->currentIndex(), ports.isEmpty() ? -1 : 0);
    QCOMPARE(window.cb_com_port->currentText(), ports.value(0));
    QVERIFY(!window.cb_com_port->isEditable());
}

void TestWindowStartup::date_and_time_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QLocale>("default_locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    const QLocale c_locale = QLocale::c();
    QTest::newRow("single digits padded")
        << QDateTime(QDate(2023, 5, 5), QTime(9, 7)) << c_locale << " May 05,2023 "
        << "09:07";
    QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << c_locale << " January 01,2024 "
                              << "00:00";
    QTest::newRow("last minute of the year")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)) << c_locale << " December 31,2023 "
        << "23:59";
    // Month names and the format must stay English even when the default locale is German.
    QTest::newRow("English under a German default")
        << QDateTime(QDate(2023, 3, 14), QTime(15, 30)) << QLocale(QLocale::German, QLocale::Germany)
        << " March 14,2023 "
        << "15:30";
}

void TestWindowStartup::date_and_time()
{
    QFETCH(QDateTime, now);
    QFETCH(QLocale, default_locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    // A default-constructed QLocale copies the current default. It is put back right after
    // start_up, so later tests run under the old default while the labels keep what start-up
    // wrote.
    const QLocale previous_locale;
    QLocale::setDefault(default_locale);
    WindowFixture fixture;
    fixture.now = now;
    TestWindow &window = fixture.start_up();
    QLocale::setDefault(previous_locale);

    QCOMPARE(window.l_date->text(), date);
    QCOMPARE(window.l_time->text(), time);
}

void TestWindowStartup::clock_stands_still_without_a_connection()
{
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    fixture.main_window.show();
    // Moves the fixture clock by 40 days and 3 h 25 min: May 05 09:07 becomes June 14 12:32, since
    // May 5 plus 26 days is May 31 and 14 more days is June 14. The labels must not follow during
    // the wait, only after update_date_time is called directly.
    fixture.now = fixture.now.addDays(40).addSecs(3 * 3600 + 25 * 60);
    QTest::qWait(1500);

    QCOMPARE(window.l_date->text(), QStringLiteral(" May 05,2023 "));
    QCOMPARE(window.l_time->text(), QStringLiteral("09:07"));
    window.update_date_time();
    QCOMPARE(window.l_date->text(), QStringLiteral(" June 14,2023 "));
    QCOMPARE(window.l_time->text(), QStringLiteral("12:32"));
}

void TestWindowStartup::enabling_operations()
{
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    fixture.main_window.show();
    const QList<QPushButton *> buttons = fixture.main_window.findChildren<QPushButton *>();
    // Each operation pairs its hide and show handler with the buttons they switch.
    const struct {
        Handler hide;
        Handler show;
        QList<QPushButton *> buttons;
    } operations[] = {
        {&TestWindow::hide_quit_button, &TestWindow::show_quit_button, {window.pb_quit}},
        {&TestWindow::hide_start_button, &TestWindow::show_start_button, {window.pb_start}},
        {&TestWindow::hide_image_button,
         &TestWindow::show_image_button,
         {window.pb_light_on, window.pb_light_off}},
    };
    for (const auto &operation : operations) {
        // Each step runs twice to show that repeating it changes nothing. After hiding, exactly
        // the operation's buttons are disabled and every button stays visible.
        for (Handler step : {operation.hide, operation.hide}) {
            (window.*step)();
            for (QPushButton *button : buttons) {
                QVERIFY2(button->isEnabled() != operation.buttons.contains(button),
                         qPrintable(button->objectName()));
                QVERIFY(button->isVisible());
            }
        }
        // After showing, every button is enabled again, so the next operation starts from the same
        // state.
        for (Handler step : {operation.show, operation.show}) {
            (window.*step)();
            for (QPushButton *button : buttons)
                QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        }
    }
}

void TestWindowStartup::hand_overs_run_on_the_gui_thread_in_order()
{
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    window.te_keyboard->setPlainText(QStringLiteral("typed"));

    // On the GUI thread a signal's slot runs at once.
    emit window.sig_clear_update_mesg();
    emit window.sig_update_mesg(QStringLiteral("direct"));
    QCOMPARE(window.pte_status_message->toPlainText(), QStringLiteral("direct"));

    // Threads that ran the hand_over callback, filled only when it runs.
    QList<QThread *> effect_threads;
    // Signals emitted from this plain thread must be queued to the GUI thread and not run here, so
    // the displays stay unchanged until events are processed.
    std::thread reader([&] {
        emit window.sig_clear_update_mesg();
        emit window.sig_update_mesg(QStringLiteral("one"));
        window.hand_over([&] {
            effect_threads << QThread::currentThread();
            window.update_mesg(QStringLiteral("two"));
        });
        emit window.sig_update_mesg(QStringLiteral("three"));
        emit window.sig_clear_keyboard();
    });
    // The reader must finish without the GUI thread running a single event.
    reader.join();
    QCOMPARE(window.te_keyboard->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(window.pte_status_message->toPlainText(), QStringLiteral("direct"));

    // One processEvents runs the queued work in posting order: clear, "one", the hand-over,
    // "three", then clearing the keyboard, giving "one\ntwo\nthree".
    QCoreApplication::processEvents();
    QCOMPARE(window.pte_status_message->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    QCOMPARE(window.te_keyboard->toPlainText(), QString());
    // The hand-over ran exactly once, on the application's thread.
    QCOMPARE(effect_threads, QList<QThread *>({qApp->thread()}));
}

void TestWindowStartup::close_request_is_ignored_data()
{
    QTest::addColumn<bool>("from_window_system");
    QTest::newRow("window system") << true;
    QTest::newRow("widget close") << false;
}

void TestWindowStartup::close_request_is_ignored()
{
    QFETCH(bool, from_window_system);
    WindowFixture fixture;
    fixture.start_up();
    QMainWindow &main_window = fixture.main_window;
    main_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main_window));
    QSignalSpy last_window_closed(qApp, &QGuiApplication::lastWindowClosed);

    // windowHandle()->close() takes the window-system path, and QWidget::close sends the close
    // event directly. Both must be refused, leave the window shown and never emit
    // lastWindowClosed.
    const bool closed = from_window_system ? main_window.windowHandle()->close() : main_window.close();
    QCoreApplication::processEvents();

    QVERIFY(!closed);
    QVERIFY(main_window.isVisible());
    QCOMPARE(last_window_closed.count(), 0);
}

void TestWindowStartup::quit_button_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");
    // When enabled, the child ends with 0 right after the start-up line, with neither the
    // loop-returned nor the exit-handler line printed.
    QTest::newRow("enabled: ends at once with 0") << kChildQuitEnabled << 0 << "serial port 0: ttyS7\n";
    QTest::newRow("disabled: the click does nothing")
        << kChildQuitDisabled << kChildLoopReturned
        << "serial port 0: ttyS7\nevent loop returned, quit button visible: 1\nexit handlers ran\n";
}

void TestWindowStartup::quit_button()
{
    QFETCH(QString, mode);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    QProcess child;
    // Runs this test binary again with the mode flag, which main recognises before QTest starts.
    child.start(QCoreApplication::applicationFilePath(), {mode});
    // waitForFinished returns false after 120 s, which fails the row instead of hanging the suite.
    QVERIFY(child.waitForFinished(120000));

    // NormalExit rules out a crash, which would report CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exit_code);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), output);
}

void TestWindowStartup::status_display_keeps_the_latest_text()
{
    // A line that never clears the screen: each screen is appended below the last.
    WindowFixture fixture;
    TestWindow &window = fixture.start_up();
    const auto screen = [](char mark) {
        // Each line is 79 marks plus a newline, 80 characters. A screen holds
        // kStatusDisplayLimit/5/80 lines: a limit of 40000 would give 100 lines of 8000
        // characters, a fifth of the limit.
        const QString line = QString(79, QLatin1Char(mark)) + QLatin1Char('\n');
        return line.repeated(kStatusDisplayLimit / 5 / 80);
    };
    // Sixteen screens, 'a' to 'p', add up to about three times the limit, so older text has to be
    // dropped.
    for (char mark = 'a'; mark <= 'p'; ++mark)
        emit window.sig_update_mesg(screen(mark));
    const QString shown = window.pte_status_message->toPlainText();
    QVERIFY(shown.size() <= kStatusDisplayLimit);
    // The newest screen must be complete at the end after a newline, and the one before must still
    // be whole, so text is dropped from the oldest end.
    QVERIFY(shown.endsWith(QLatin1Char('\n') + screen('p')));
    QVERIFY(shown.contains(screen('o')));

    // Below the limit nothing is taken away.
    emit window.sig_clear_update_mesg();
    emit window.sig_update_mesg(QStringLiteral("first"));
    emit window.sig_update_mesg(QStringLiteral("second"));
    // After a clear, two short messages are joined by one newline, with none in front.
    QCOMPARE(window.pte_status_message->toPlainText(), QStringLiteral("first\nsecond"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A QApplication exists for both paths. A single child flag runs the quit child instead of the
    // test suite, and its return value becomes the process exit code.
    if (argc == 2 && qstrcmp(argv[1], kChildQuitEnabled) == 0)
        return run_quit_child(false);
    if (argc == 2 && qstrcmp(argv[1], kChildQuitDisabled) == 0)
        return run_quit_child(true);
    TestWindowStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_startup.moc"
