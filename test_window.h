#pragma once

#include "Gui/Ui_Feature_V3.h"
#include "console/platform.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtSerialPort/QSerialPort>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMainWindow>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// The real platform: the machine's login name, desktop folder, serial ports, browser, clock and
// Qt's file dialogs.
Platform real_platform();

// The start-up steps that follow the window controller: the two font files, then the fixed
// 1250 x 700 size.
void finish_main_window(QMainWindow *main_window);

// The most characters the status display holds; no screen of the controller comes near it.
constexpr int kStatusDisplayLimit = 1 << 20;

// The window controller. The dialog itself is never shown: the form is built on the main window
// passed in, which owns every widget; this object reaches them through the form's members.
class TestWindow : public QDialog, public Ui_MainWindow {
    Q_OBJECT
public:
    TestWindow(QMainWindow *main_window, Platform platform);
    ~TestWindow() override;

    // Runs effect later on the GUI thread, in one sequence with the queued sig_ signals, and
    // never waits for it: the GUI thread may itself be waiting for the reader thread.
    template <typename Effect> void hand_over(Effect effect)
    {
        QMetaObject::invokeMethod(this, std::move(effect), Qt::QueuedConnection);
    }

    void update_date_time();

    void hide_quit_button();
    void show_quit_button();
    void hide_start_button();
    void show_start_button();
    void hide_image_button();
    void show_image_button();

    // Serial line and connection.
    void write_button(const QString &data);
    QSerialPort *serial_configure(const QString &com, const QString &baud_rate);
    void stop_condition();
    QString read_fc();
    void write_to_fc(const QString &command);
    // Lends the port to a new reader thread that runs _run, and keeps that thread.
    void start_reader();
    // Lowers read_continue, waits until the current reader thread has ended, and deletes it.
    void stop_reader();
    // The stop that a failing reader loop hands over: only while its connection is still open.
    void stop_handed_over(int connection);

    // Reader loop.
    void _run();
    void file_save_process();
    void update_clear_status_display(const QString &text);

    // Reading frames, typed lines.
    void update_values(const QString &frame);
    void verify_keyboard_entry();

    // CSV report.
    void create_file_name();
    bool find_csv_file(const QString &name);
    void csv_header();
    void write_csv(const std::optional<QStringList> &row);

    const Platform platform;

    // Written by the constructor only, before any reader thread exists.
    QMainWindow *test_window = nullptr;
    QString pc_username;

    // GUI thread only.
    int start_count = 0;
    // The reader thread started last; owned here, deleted once it has ended.
    QThread *reader_thread = nullptr;
    int connections_made = 0;

    // Shared with the reader thread: flags and counters are atomic.
    std::atomic<bool> read_continue{false};
    std::atomic<int> file_save{0};
    std::atomic<int> image_on_count{0};
    std::atomic<int> vi_data{0};
    // The number of the open connection, 0 while none is open. Written by the GUI thread while no
    // reader loop runs; a reader loop reads it to name its connection in a handed-over stop.
    std::atomic<int> open_connection{0};

    // The one port object, none until a port check succeeds. It has no parent so that it can be
    // lent to the reader's thread; one thread at a time uses it.
    std::unique_ptr<QSerialPort> ser;

    // The rest of the shared state is guarded by state_mutex, which is never held across a
    // sleep, I/O or a wait.
    std::mutex state_mutex;
    QString error_data;
    int unsaved = 0;
    QList<QStringList> unsaved_data;
    std::optional<QString> file_name;
    std::optional<QStringList> formatted_data;
    std::optional<double> v_set;
    std::optional<double> i_set;
    std::optional<int> number_of_cell;
    std::optional<int> stasis_mode_status;

signals:
    void sig_update_mesg(const QString &text);
    void sig_clear_update_mesg();
    void sig_clear_keyboard();
    void sig_update_image_on();
    void sig_update_image_off();

public slots:
    void update_mesg(const QString &text);
    void clear_update_mesg();
    void clear_te_keyboard();
    void quit();

    void start();
    void save();

    void pb_start_clicked();
    void pb_stasis_select_clicked();
    void pb_purge_clicked();
    void pb_fan_auto_clicked();
    void pb_fan_speed_increase_5_clicked();
    void pb_fan_speed_decrease_5_clicked();
    void pb_fan_speed_increase_1_clicked();
    void pb_fan_speed_decrease_1_clicked();
    void pb_end_clicked();
    void pb_version_clicked();
    void pb_help_clicked();
    void pb_company_clicked();

    void select_image_on();
    void select_image_off();
    void update_image_on();
    void update_image_off();
};
