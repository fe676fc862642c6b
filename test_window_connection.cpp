/*
 * Opens, runs and stops the serial connection to the controller from the start/stop button. The
 * first press only checks the port settings. After that, each press toggles: it stops an open
 * connection, or it opens the port, numbers the connection, fetches the report name and a values
 * poll, and lends the port to a reader thread. stop_condition and write_button both end the reader
 * first, so the port is back on the GUI thread before it is closed or written.
 */
#include "console/serial_line.h"
#include "test_window.h"

#include <QtCore/QScopeGuard>

#include <exception>
#include <thread>

namespace {

const char kRedSheet[] =
    "image: url(Resource/S Transparent.png);background-color: rgb(180, 0, 0); border-radius: 10";
const char kGreySheet[] =
    "image: url(Resource/S Transparent.png);background-color: rgb(40, 40, 40); border-radius: 10";
constexpr std::chrono::milliseconds kStopWait{300};

QString settings_message()
{
    return QStringLiteral("\nERROR : %1\n").arg(QStringLiteral("In-correct Communication Setting"));
}

// Clears any earlier error first, so the result reflects only this close: true when closing raised
// no error.
bool close_port(QSerialPort &port)
{
    port.clearError();
    port.close();
    return port.error() == QSerialPort::NoError;
}

} // namespace

void TestWindow::write_to_fc(const QString &command)
{
    paced_write(ser.get(), command);
}

QString TestWindow::read_fc()
{
    const TimedRead read = timed_read(ser.get());
    const bool on_gui_thread = QThread::currentThread() == thread();
    // Button changes touch widgets, so they run directly on the GUI thread and are queued from the
    // reader thread; the signals are emitted either way.
    const auto carry_out = [&](void (TestWindow::*effect)()) {
        if (on_gui_thread)
            (this->*effect)();
        else
            hand_over([this, effect] { (this->*effect)(); });
    };
    if (read.markers.starting) {
        emit sig_update_image_on();
        carry_out(&TestWindow::hide_start_button);
    }
    if (read.markers.system_off) {
        emit sig_update_image_off();
        // A system-off marker also resets the image counter.
        image_on_count = 0;
        carry_out(&TestWindow::show_start_button);
    }
    return read.text;
}

QSerialPort *TestWindow::serial_configure(const QString &com, const QString &baud_rate)
{
    std::unique_ptr<QSerialPort> port = create_port(com, baud_rate);
    // A failed create returns null and leaves any earlier port in ser.
    if (!port)
        return nullptr;
    ser = std::move(port);
    return ser.get();
}

void TestWindow::start()
{
    // Only the first press checks the settings: it creates the port and closes it again. Any
    // failure drops the port and leaves start_count at 0, so the next press checks again.
    if (start_count == 0) {
        QSerialPort *port = serial_configure(cb_com_port->currentText(), cb_baudrate->currentText());
        if (!port || !close_port(*port)) {
            ser.reset();
            emit sig_update_mesg(settings_message());
            return;
        }
        start_count = 1;
    }
    // The port is open exactly from a connect to its stop; the number says so without touching a
    // port that a reader thread may hold.
    if (open_connection != 0) {
        stop_condition();
        return;
    }

    // Hidden while the port opens, and shown again if the open fails.
    hide_image_button();
    if (!open_port(*ser, cb_com_port->currentText(), cb_baudrate->currentText())) {
        emit sig_update_mesg(settings_message());
        show_image_button();
        return;
    }
    // Numbers count up from 1, so each connect differs from every earlier one and 0 can mean none;
    // the third connect, for example, sets 3.
    open_connection = ++connections_made;
    pb_start_stop->setStyleSheet(QString::fromLatin1(kRedSheet));
    hide_quit_button();
    read_continue = true;
    // create_file_name sets start_count to 2 only once a firmware version yields a name, so every
    // connect retries the version query until then.
    if (start_count == 1)
        create_file_name();
    // Runs on the GUI thread before the reader takes the port, so this poll and the version query
    // use the port from here.
    try {
        file_save_process();
    } catch (const std::exception &) {
        // Dropped: the reader loop starts all the same.
    }
    start_reader();
}

void TestWindow::stop_condition()
{
    // Ends the reader first: on exit it gives the port back to the GUI thread, so the close and
    // save below use the port from its own thread.
    stop_reader();
    open_connection = 0;
    pb_start_stop->setStyleSheet(QString::fromLatin1(kGreySheet));
    show_image_button();
    show_quit_button();
    // The guard closes the port when the method returns, after the pause and the save, even if
    // save throws.
    const auto close_at_end = qScopeGuard([this] {
        if (ser)
            ser->close();
    });
    std::this_thread::sleep_for(kStopWait);
    if (file_save == 1)
        save();
}

void TestWindow::stop_handed_over(int connection)
{
    // A stop handed over by a loop of an earlier or already stopped connection finds another
    // number or 0 here, and does nothing.
    if (connection != 0 && connection == open_connection)
        stop_condition();
}

void TestWindow::write_button(const QString &data)
{
    // Stops the reader so the port is on this thread for the write; read_continue must be raised
    // again, since stop_reader lowered it.
    stop_reader();
    write_to_fc(data);
    read_continue = true;
    start_reader();
}

void TestWindow::start_reader()
{
    QThread *const gui_thread = thread();
    QThread *const reader = QThread::create([this, gui_thread] {
        // moveToThread must come from the thread that holds the port, so the reader gives it back.
        const auto give_back = qScopeGuard([this, gui_thread] { ser->moveToThread(gui_thread); });
        _run();
    });
    // Moved before start, from the thread that holds it now, so the reader's first read already
    // finds the port on its own thread.
    ser->moveToThread(reader);
    reader_thread = reader;
    reader->start();
}

void TestWindow::stop_reader()
{
    read_continue = false;
    if (!reader_thread)
        return;
    // Blocks until _run sees the lowered flag, which can be only after its current timed read
    // returns.
    reader_thread->wait();
    delete reader_thread;
    reader_thread = nullptr;
}
