/*
 * Declares the form that setupUi fills: one public pointer per widget, each null until setupUi
 * runs and from then on pointing at a widget parented into the main window. retranslateUi rewrites
 * texts through the same pointers, so it needs setupUi first. Callers reach the widgets by reading
 * these fields directly.
 */
#pragma once

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

// The console's one main window, built widget by widget at fixed places.
// The form owns nothing: every widget belongs to the main window's tree.
class Ui_MainWindow {
public:
    // Parent of every placed widget; the window takes it over as its central widget.
    QWidget *centralwidget = nullptr;
    QPlainTextEdit *pte_status_message = nullptr;
    QLabel *label = nullptr;
    QPushButton *pb_save = nullptr;
    QPushButton *pb_start_stop = nullptr;
    QLabel *label_34 = nullptr;
    QLabel *label_35 = nullptr;
    QTextEdit *te_keyboard = nullptr;
    QLabel *l_file_name_csv = nullptr;
    // frame_8 and frame_9 exist only as backgrounds for cb_com_port and cb_baudrate, which are
    // their children.
    QFrame *frame_8 = nullptr;
    QComboBox *cb_com_port = nullptr;
    QFrame *frame_9 = nullptr;
    QComboBox *cb_baudrate = nullptr;
    // Each line_ member is a QFrame drawn as a 1 px horizontal rule, not a widget that holds
    // content.
    QFrame *line_3 = nullptr;
    QPushButton *pb_start = nullptr;
    QPushButton *pb_company = nullptr;
    QLabel *l_fc_img = nullptr;
    QLabel *label_38 = nullptr;
    QLabel *l_fc_v = nullptr;
    QLabel *label_37 = nullptr;
    QLabel *label_43 = nullptr;
    QLabel *l_fc_a = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_40 = nullptr;
    QLabel *l_fc_w = nullptr;
    QLabel *label_44 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *l_energy = nullptr;
    QLabel *l_fct1 = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_41 = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *l_fan = nullptr;
    QLabel *label_39 = nullptr;
    QLabel *l_battery_img = nullptr;
    QLabel *label_27 = nullptr;
    QLabel *label_33 = nullptr;
    QLabel *l_i_set = nullptr;
    QLabel *label_53 = nullptr;
    QLabel *l_v_set = nullptr;
    QLabel *label_52 = nullptr;
    QFrame *line_4 = nullptr;
    QPushButton *pb_stasis_select = nullptr;
    QLabel *l_ucb_v = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_42 = nullptr;
    QLabel *l_stasis_v1 = nullptr;
    QLabel *label_50 = nullptr;
    QLabel *label_31 = nullptr;
    QFrame *line_5 = nullptr;
    QLabel *l_hydrogen_img = nullptr;
    QLabel *label_47 = nullptr;
    QLabel *l_h2p2 = nullptr;
    QLabel *label_20 = nullptr;
    QLabel *label_49 = nullptr;
    QLabel *label_21 = nullptr;
    QLabel *label_23 = nullptr;
    QLabel *l_tank_p = nullptr;
    QLabel *l_h2p1 = nullptr;
    QLabel *label_48 = nullptr;
    QLabel *l_time = nullptr;
    QLabel *l_date = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *pb_purge = nullptr;
    QPushButton *pb_fan_auto = nullptr;
    QPushButton *pb_quit = nullptr;
    QPushButton *pb_fan_speed_increase_5 = nullptr;
    QPushButton *pb_fan_speed_decrease_5 = nullptr;
    QPushButton *pb_fan_speed_decrease_1 = nullptr;
    QPushButton *pb_fan_speed_increase_1 = nullptr;
    QPushButton *pb_end = nullptr;
    QPushButton *pb_version = nullptr;
    QPushButton *pb_help = nullptr;
    QLabel *l_stasis_img = nullptr;
    QFrame *line_6 = nullptr;
    QFrame *line_7 = nullptr;
    QFrame *line_8 = nullptr;
    QFrame *line_9 = nullptr;
    QPushButton *pb_light_on = nullptr;
    QPushButton *pb_light_off = nullptr;
    QFrame *line_10 = nullptr;
    // The menu bar and status bar are parented to the window itself rather than to centralwidget.
    QMenuBar *menubar = nullptr;
    QStatusBar *statusbar = nullptr;

    // Creates and styles every widget, sets their texts and connects slots by object name; it must
    // be called once.
    void setupUi(QMainWindow *MainWindow);
    // Safe to call only after setupUi, and it overwrites every text it sets, including readouts
    // that the program has changed.
    void retranslateUi(QMainWindow *MainWindow);
};
