#include "test_window.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QTextCursor>

#include <cstdlib>

namespace {

// The window has no working close button; this also turns away the window manager's other
// close requests (Alt+F4, the task bar), so that the quit button stays the one way out.
class CloseRequestFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void finish_main_window(QMainWindow *main_window)
{
    // A missing font file leaves its family to Qt's substitution; nothing to report.
    QFontDatabase::addApplicationFont(QStringLiteral("Resource/Geom Graphic W03 Bold Italic.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("Resource/Geom Graphic W03 Regular Italic.ttf"));
    main_window->setMinimumWidth(1250);
    main_window->setMinimumHeight(700);
    main_window->setMaximumWidth(1250);
    main_window->setMaximumHeight(700);
}

TestWindow::TestWindow(QMainWindow *main_window, Platform platform)
    : QDialog(nullptr), platform(std::move(platform))
{
    setupUi(main_window);
    test_window = main_window;

    test_window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    test_window->installEventFilter(new CloseRequestFilter(this));
    test_window->setWindowTitle(QStringLiteral("Kelvane PEM - GUI"));
    test_window->setWindowIcon(QIcon(QStringLiteral("Resource/Kelvane_Logo.jpeg")));

    pb_start_stop->setStyleSheet(QStringLiteral(
        "image: url(Resource/S Transparent.png);background-color: rgb(40, 40, 40);border-radius: 10\n"));
    pb_company->setStyleSheet(QStringLiteral("image: url(Resource/kelvane_log.jpeg);"));
    pb_save->setStyleSheet(QStringLiteral(
        "image: url(Resource/Save Transparent.png);background-color: rgb(40, 40, 40);border-radius: 10"));
    te_keyboard->setStyleSheet(
        QStringLiteral("image: url(Resource/Keyboard.png);background-color: rgb(80, 80, 80);"));
    pte_status_message->setStyleSheet(QStringLiteral(
        "border-image: url(Resource/status_display_background_off.png);background-color: rgb(30, 30,30);"));
    l_stasis_img->setPixmap(QPixmap(QStringLiteral("Resource/stasis.png")));
    l_hydrogen_img->setPixmap(QPixmap(QStringLiteral("Resource/H2.png")));
    l_battery_img->setPixmap(QPixmap(QStringLiteral("Resource/Dc.png")));
    l_fc_img->setPixmap(QPixmap(QStringLiteral("Resource/Fc.png")));
    pb_light_on->setStyleSheet(QStringLiteral("border-image: url(Resource/Img_Lights_On.png);"));
    pb_light_off->setStyleSheet(QStringLiteral("border-image: url(Resource/Img_Lights_Off.png);"));

    connect(pb_start, &QPushButton::clicked, this, &TestWindow::pb_start_clicked);
    connect(pb_purge, &QPushButton::clicked, this, &TestWindow::pb_purge_clicked);
    connect(pb_stasis_select, &QPushButton::clicked, this, &TestWindow::pb_stasis_select_clicked);
    connect(pb_fan_auto, &QPushButton::clicked, this, &TestWindow::pb_fan_auto_clicked);
    connect(pb_fan_speed_increase_5, &QPushButton::clicked, this,
            &TestWindow::pb_fan_speed_increase_5_clicked);
    connect(pb_fan_speed_decrease_5, &QPushButton::clicked, this,
            &TestWindow::pb_fan_speed_decrease_5_clicked);
    connect(pb_fan_speed_increase_1, &QPushButton::clicked, this,
            &TestWindow::pb_fan_speed_increase_1_clicked);
    connect(pb_fan_speed_decrease_1, &QPushButton::clicked, this,
            &TestWindow::pb_fan_speed_decrease_1_clicked);
    connect(pb_light_on, &QPushButton::clicked, this, &TestWindow::select_image_on);
    connect(pb_light_off, &QPushButton::clicked, this, &TestWindow::select_image_off);
    connect(pb_end, &QPushButton::clicked, this, &TestWindow::pb_end_clicked);
    connect(pb_version, &QPushButton::clicked, this, &TestWindow::pb_version_clicked);
    connect(pb_help, &QPushButton::clicked, this, &TestWindow::pb_help_clicked);
    connect(pb_company, &QPushButton::clicked, this, &TestWindow::pb_company_clicked);
    connect(this, &TestWindow::sig_update_mesg, this, &TestWindow::update_mesg);
    connect(this, &TestWindow::sig_clear_update_mesg, this, &TestWindow::clear_update_mesg);
    connect(pb_start_stop, &QPushButton::clicked, this, &TestWindow::start);
    connect(pb_save, &QPushButton::clicked, this, &TestWindow::save);
    connect(pb_quit, &QPushButton::clicked, this, &TestWindow::quit);
    connect(this, &TestWindow::sig_clear_keyboard, this, &TestWindow::clear_te_keyboard);
    connect(this, &TestWindow::sig_update_image_on, this, &TestWindow::update_image_on);
    connect(this, &TestWindow::sig_update_image_off, this, &TestWindow::update_image_off);

    // The initial state (no connection, no recording, no set-point entry, nothing received) is
    // that of the members' initialisers.

    const QStringList ports = this->platform.serial_ports();
    te_keyboard->clear();
    pc_username = this->platform.login_name();
    for (int position = 0; position < ports.size(); ++position) {
        write_trace_line(QStringLiteral("serial port %1: %2").arg(position).arg(ports.at(position)));
        cb_com_port->insertItem(position, ports.at(position));
    }
    cb_baudrate->setCurrentText(QStringLiteral("57600"));
    pb_stasis_select->setStyleSheet(
        QStringLiteral("background-color :  rgb(40,40,40); color: white;border-radius: 5"));
    update_date_time();
}

TestWindow::~TestWindow()
{
    stop_reader();
}

void TestWindow::update_date_time()
{
    // The month's name in English whatever the system's language: the console sets no locale of
    // its own, and the untouched C locale is what its date was always written in.
    const QDateTime now = platform.now();
    const QLocale c_locale = QLocale::c();
    l_time->setText(c_locale.toString(now, QStringLiteral("HH:mm")));
    l_date->setText(c_locale.toString(now, QStringLiteral(" MMMM dd,yyyy ")));
}

void TestWindow::update_mesg(const QString &text)
{
    pte_status_message->appendPlainText(text);
    // Until the next clear-screen each read shows the screen so far again below the last one, so a
    // line that never clears would grow the display, and the document's history behind it, without
    // end. Past the limit only the latest half is kept, in a fresh document.
    if (pte_status_message->document()->characterCount() > kStatusDisplayLimit) {
        pte_status_message->setPlainText(pte_status_message->toPlainText().right(kStatusDisplayLimit / 2));
        pte_status_message->moveCursor(QTextCursor::End);
    }
}

void TestWindow::clear_update_mesg()
{
    pte_status_message->clear();
}

void TestWindow::clear_te_keyboard()
{
    te_keyboard->clear();
}

void TestWindow::hide_quit_button()
{
    pb_quit->setEnabled(false);
}

void TestWindow::show_quit_button()
{
    pb_quit->setEnabled(true);
}

void TestWindow::hide_start_button()
{
    pb_start->setEnabled(false);
}

void TestWindow::show_start_button()
{
    pb_start->setEnabled(true);
}

void TestWindow::hide_image_button()
{
    pb_light_on->setEnabled(false);
    pb_light_off->setEnabled(false);
}

void TestWindow::show_image_button()
{
    pb_light_on->setEnabled(true);
    pb_light_off->setEnabled(true);
}

void TestWindow::quit()
{
    // At once: no exit handlers, no destructors, no flushing of anything still held. Trace lines
    // are flushed as they are written, so none is lost.
    std::_Exit(0);
}
