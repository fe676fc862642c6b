/*
 * Builds the console's main window by hand at fixed pixel positions, with no layouts. setupUi
 * creates each widget as a child of the central widget, styles it through the looks palettes,
 * fonts and style sheets, and keeps its pointer in the form. It then calls retranslateUi to fill
 * in the captions and starting readout texts, and last wires slots by object name. The helpers in
 * the unnamed namespace are shared recipes: each returns a new widget that already has its parent,
 * so the Qt object tree owns it. Creation order sets the stacking, since a later sibling draws
 * over an earlier one.
 */
#include "Gui/Ui_Feature_V3.h"

#include "Gui/looks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QKeySequence>
#include <QtGui/QPixmap>

namespace {

using looks::FontName;
using looks::PaletteName;
using looks::SheetName;

// A fresh policy every time; only height-for-width is taken over from the widget.
void set_size_policy(QWidget *widget, QSizePolicy::Policy policy)
{
    QSizePolicy size_policy(policy, policy);
    size_policy.setHorizontalStretch(0);
    size_policy.setVerticalStretch(0);
    // The old policy is read here, before setSizePolicy replaces it; swapping the two lines would
    // copy the flag from the new policy instead.
    size_policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(size_policy);
}

// Caption, readout and unit labels of the readout rows; their texts come from retranslateUi.
QLabel *readout_label(QWidget *parent, const QRect &geometry, const char *name)
{
    // Every readout row follows one grid: caption at x 130 width 121, value at x 260 width 71,
    // unit at x 340 width 41, height 21. Rows are 30 px apart, so the first group fills y 103,
    // 133, 163, 193, 223 and 253.
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    set_size_policy(label, QSizePolicy::Expanding);
    label->setPalette(looks::palette(PaletteName::Readout));
    label->setFont(looks::font(FontName::Readout));
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// Command, light and quit buttons share one recipe; only the quit button tracks the tablet.
QPushButton *command_button(QWidget *parent, const QRect &geometry, PaletteName palette, FontName font,
                            SheetName sheet, const QString &text, const char *name,
                            bool tablet_tracking = false)
{
    auto *button = new QPushButton(parent);
    button->setGeometry(geometry);
    set_size_policy(button, QSizePolicy::Fixed);
    button->setPalette(looks::palette(palette));
    button->setFont(looks::font(font));
    // Mouse tracking delivers move events while no button is held, not only while one is pressed.
    button->setMouseTracking(true);
    button->setTabletTracking(tablet_tracking);
    button->setAcceptDrops(true);
    button->setAutoFillBackground(false);
    button->setStyleSheet(looks::style_sheet(sheet));
    button->setText(text);
    // Each button created here has its shortcut set to an empty key sequence.
    button->setShortcut(QKeySequence(QString()));
    button->setAutoDefault(false);
    button->setFlat(false);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// The save and start/stop buttons show only the picture their sheet gives them.
QPushButton *icon_button(QWidget *parent, const QRect &geometry, const char *name)
{
    // Unlike command_button, no font is set here, so the button inherits its font from the central
    // widget.
    auto *button = new QPushButton(parent);
    button->setGeometry(geometry);
    set_size_policy(button, QSizePolicy::Expanding);
    button->setPalette(looks::palette(PaletteName::IconButton));
    button->setAutoFillBackground(false);
    button->setStyleSheet(looks::style_sheet(SheetName::Button));
    button->setText(QString());
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// Uses the readout palette with its own caption font and unscaled contents; retranslateUi gives
// the two instances the texts Com Port and Baud Rate.
QLabel *port_caption(QWidget *parent, const QRect &geometry, const char *name)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    set_size_policy(label, QSizePolicy::Expanding);
    label->setPalette(looks::palette(PaletteName::Readout));
    label->setFont(looks::font(FontName::PortCaption));
    label->setScaledContents(false);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// The light-grey panel behind a combo box.
QFrame *choice_frame(QWidget *parent, const QRect &geometry, const char *name)
{
    // The frames are 101 x 25 in setupUi, which matches the box geometry in choice_box; changing
    // one size means changing the other as well.
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    set_size_policy(frame, QSizePolicy::Expanding);
    frame->setPalette(looks::palette(PaletteName::ChoiceFrame));
    frame->setStyleSheet(looks::style_sheet(SheetName::ChoiceFrame));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QString::fromUtf8(name));
    return frame;
}

// A combo box filling its choice frame exactly.
QComboBox *choice_box(QFrame *frame, const char *name)
{
    auto *box = new QComboBox(frame);
    // The geometry is relative to the frame, so the box covers the frame from its top-left corner.
    box->setGeometry(QRect(0, 0, 101, 25));
    set_size_policy(box, QSizePolicy::Expanding);
    box->setFont(looks::font(FontName::Small));
    box->setAutoFillBackground(false);
    box->setStyleSheet(looks::style_sheet(SheetName::Choice));
    box->setFrame(false);
    box->setModelColumn(0);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// Lines are 1 px tall horizontal rules: readout rules are 350 wide at x 30, command rules 200 wide
// in the right-hand column.
QFrame *separator_line(QWidget *parent, const QRect &geometry, SheetName sheet, const char *name)
{
    auto *line = new QFrame(parent);
    line->setGeometry(geometry);
    set_size_policy(line, QSizePolicy::Fixed);
    line->setFont(looks::font(FontName::Readout));
    line->setStyleSheet(looks::style_sheet(sheet));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setObjectName(QString::fromUtf8(name));
    return line;
}

// The set-point and hydrogen group icons: a picture label and nothing more.
QLabel *plain_group_icon(QWidget *parent, const QRect &geometry, const char *image, const char *name)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    set_size_policy(label, QSizePolicy::Expanding);
    label->setText(QString());
    label->setPixmap(QPixmap(QString::fromUtf8(image)));
    // The picture is stretched to the label's box, for example 51 x 41 for the battery icon,
    // whatever the image's own size.
    label->setScaledContents(true);
    label->setIndent(0);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

} // namespace

// Must run once, with the window, before any member or retranslateUi is used, because every member
// stays null until its line here runs. Children are placed in central-widget coordinates by
// setGeometry alone, so moving one widget never shifts another.
void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    MainWindow->setObjectName(QString::fromUtf8("MainWindow"));
    MainWindow->setWindowModality(Qt::WindowModal);
    MainWindow->setEnabled(true);
    // Combined with the fixed policy below, the window keeps this 1249 x 719 size; the menu bar
    // later gets the same 1249 width.
    MainWindow->resize(1249, 719);
    set_size_policy(MainWindow, QSizePolicy::Fixed);
    MainWindow->setPalette(looks::palette(PaletteName::Window));
    MainWindow->setFont(looks::font(FontName::Window));
    MainWindow->setAutoFillBackground(false);
    MainWindow->setStyleSheet(looks::style_sheet(SheetName::Black));
    MainWindow->setAnimated(true);

    // Parent of every widget the form places; it is handed to the window as its central widget
    // near the end of setupUi.
    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QString::fromUtf8("centralwidget"));

    pte_status_message = new QPlainTextEdit(centralwidget);
    pte_status_message->setEnabled(true);
    // The pane spans y 122 to 473, and the keyboard field starts exactly at y 473, directly below
    // it.
    pte_status_message->setGeometry(QRect(411, 122, 530, 351));
    set_size_policy(pte_status_message, QSizePolicy::Expanding);
    pte_status_message->setPalette(looks::palette(PaletteName::Status));
    pte_status_message->setFont(looks::font(FontName::Status));
    pte_status_message->setLayoutDirection(Qt::LeftToRight);
    pte_status_message->setAutoFillBackground(false);
    pte_status_message->setStyleSheet(looks::style_sheet(SheetName::Status));
    pte_status_message->setFrameShape(QFrame::NoFrame);
    pte_status_message->setFrameShadow(QFrame::Plain);
    pte_status_message->setLineWidth(1);
    // The status pane scrolls when its text grows, while the one-line keyboard field below turns
    // both scroll bars off.
    pte_status_message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pte_status_message->setUndoRedoEnabled(true);
    pte_status_message->setObjectName(QString::fromUtf8("pte_status_message"));

    label = new QLabel(centralwidget);
    label->setGeometry(QRect(410, 83, 532, 40));
    set_size_policy(label, QSizePolicy::Expanding);
    label->setPalette(looks::palette(PaletteName::Caption));
    label->setFont(looks::font(FontName::Caption));
    label->setStyleSheet(looks::style_sheet(SheetName::Caption));
    label->setObjectName(QString::fromUtf8("label"));

    // The save button at x 410 and the start/stop button at x 540 sit side by side under the
    // keyboard field; the port captions and choice frames to their right share their rows at about
    // y 533 and 573.
    pb_save = icon_button(centralwidget, QRect(410, 530, 120, 120), "pb_save");
    pb_start_stop = icon_button(centralwidget, QRect(540, 530, 121, 121), "pb_start_stop");
    label_34 = port_caption(centralwidget, QRect(675, 534, 131, 31), "label_34");
    label_35 = port_caption(centralwidget, QRect(675, 574, 131, 31), "label_35");

    te_keyboard = new QTextEdit(centralwidget);
    // Spans x 411 to 941 and y 473 to 513, matching the status pane's width.
    te_keyboard->setGeometry(QRect(411, 473, 530, 40));
    set_size_policy(te_keyboard, QSizePolicy::Expanding);
    te_keyboard->setPalette(looks::palette(PaletteName::Keyboard));
    te_keyboard->setFont(looks::font(FontName::Keyboard));
    te_keyboard->setLayoutDirection(Qt::LeftToRight);
    te_keyboard->setAutoFillBackground(false);
    te_keyboard->setStyleSheet(looks::style_sheet(SheetName::Keyboard));
    te_keyboard->setFrameShape(QFrame::NoFrame);
    te_keyboard->setFrameShadow(QFrame::Plain);
    te_keyboard->setLineWidth(0);
    te_keyboard->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    te_keyboard->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab is typed into the field; the console reads it as part of the line.
    te_keyboard->setTabChangesFocus(false);
    te_keyboard->setUndoRedoEnabled(true);
    te_keyboard->setObjectName(QString::fromUtf8("te_keyboard"));

    // Starts with no text, and retranslateUi sets none for it.
    l_file_name_csv = new QLabel(centralwidget);
    l_file_name_csv->setGeometry(QRect(675, 623, 271, 21));
    set_size_policy(l_file_name_csv, QSizePolicy::Expanding);
    l_file_name_csv->setPalette(looks::palette(PaletteName::ReportName));
    l_file_name_csv->setFont(looks::font(FontName::Small));
    l_file_name_csv->setText(QString());
    l_file_name_csv->setObjectName(QString::fromUtf8("l_file_name_csv"));

    frame_8 = choice_frame(centralwidget, QRect(825, 533, 101, 25), "frame_8");
    cb_com_port = choice_box(frame_8, "cb_com_port");
    frame_9 = choice_frame(centralwidget, QRect(825, 573, 101, 25), "frame_9");
    // retranslateUi writes indices 0 to 5, so it needs the six items made below; adding a rate
    // means adding an item here and a setItemText call there.
    cb_baudrate = choice_box(frame_9, "cb_baudrate");
    // Six empty items; retranslateUi gives them their rates by position.
    for (int i = 0; i < 6; ++i)
        cb_baudrate->addItem(QString());

    // At y 290 it separates the first readout group, whose last row ends at 253 + 21 = 274, from
    // the set-point group starting at 310.
    line_3 = separator_line(centralwidget, QRect(30, 290, 350, 1), SheetName::ReadoutLine, "line_3");
    // Button captions given here are plain literals, not passed through translate, so
    // retranslateUi neither translates nor resets them.
    pb_start = command_button(centralwidget, QRect(969, 80, 250, 100), PaletteName::Command,
                              FontName::LargeCommand, SheetName::Start, QStringLiteral("START"), "pb_start");

    pb_company = new QPushButton(centralwidget);
    pb_company->setGeometry(QRect(30, 10, 261, 61));
    set_size_policy(pb_company, QSizePolicy::Expanding);
    // With NoFocus and a flat look, the logo button never takes keyboard focus, though it can
    // still be clicked.
    pb_company->setFocusPolicy(Qt::NoFocus);
    pb_company->setLayoutDirection(Qt::LeftToRight);
    pb_company->setAutoFillBackground(false);
    pb_company->setStyleSheet(looks::style_sheet(SheetName::Logo));
    pb_company->setText(QString());
    pb_company->setFlat(true);
    pb_company->setObjectName(QString::fromUtf8("pb_company"));

    l_fc_img = new QLabel(centralwidget);
    l_fc_img->setGeometry(QRect(30, 163, 81, 31));
    set_size_policy(l_fc_img, QSizePolicy::Expanding);
    l_fc_img->setPalette(looks::palette(PaletteName::Readout));
    l_fc_img->setFont(looks::font(FontName::Icon));
    l_fc_img->setLayoutDirection(Qt::LeftToRight);
    l_fc_img->setAutoFillBackground(false);
    l_fc_img->setStyleSheet(looks::style_sheet(SheetName::Empty));
    l_fc_img->setText(QString());
    // Resolves only if the image resources are registered, which the static initialiser at the end
    // of this file does before setupUi can run.
    l_fc_img->setPixmap(QPixmap(QString::fromUtf8(":/logo/Fc.png")));
    l_fc_img->setScaledContents(true);
    l_fc_img->setObjectName(QString::fromUtf8("l_fc_img"));

    // Creation order here does not follow the rows; geometry alone decides placement, for example
    // FC_V, l_fc_v and V all at y 103, and the ENERGY row at y 253.
    label_38 = readout_label(centralwidget, QRect(340, 103, 41, 21), "label_38");
    l_fc_v = readout_label(centralwidget, QRect(260, 103, 71, 21), "l_fc_v");
    label_37 = readout_label(centralwidget, QRect(130, 103, 121, 21), "label_37");
    label_43 = readout_label(centralwidget, QRect(340, 223, 41, 21), "label_43");
    l_fc_a = readout_label(centralwidget, QRect(260, 133, 71, 21), "l_fc_a");
    label_3 = readout_label(centralwidget, QRect(130, 253, 121, 21), "label_3");
    label_40 = readout_label(centralwidget, QRect(340, 253, 41, 21), "label_40");
    l_fc_w = readout_label(centralwidget, QRect(260, 163, 71, 21), "l_fc_w");
    label_44 = readout_label(centralwidget, QRect(340, 193, 41, 21), "label_44");
    label_5 = readout_label(centralwidget, QRect(130, 163, 121, 21), "label_5");
    l_energy = readout_label(centralwidget, QRect(260, 253, 71, 21), "l_energy");
    l_fct1 = readout_label(centralwidget, QRect(260, 193, 71, 21), "l_fct1");
    label_12 = readout_label(centralwidget, QRect(130, 223, 121, 21), "label_12");
    label_41 = readout_label(centralwidget, QRect(340, 163, 41, 21), "label_41");
    label_16 = readout_label(centralwidget, QRect(130, 193, 121, 21), "label_16");
    label_4 = readout_label(centralwidget, QRect(130, 133, 121, 21), "label_4");
    l_fan = readout_label(centralwidget, QRect(260, 223, 71, 21), "l_fan");
    label_39 = readout_label(centralwidget, QRect(340, 133, 41, 21), "label_39");

    // Icon of the set-point group, whose rows are V_SET at y 310 and I_SET at y 340.
    l_battery_img = plain_group_icon(centralwidget, QRect(40, 315, 51, 41), ":/logo/Dc.png", "l_battery_img");

    label_27 = readout_label(centralwidget, QRect(130, 340, 121, 21), "label_27");
    label_33 = readout_label(centralwidget, QRect(130, 310, 121, 21), "label_33");
    l_i_set = readout_label(centralwidget, QRect(260, 340, 71, 21), "l_i_set");
    label_53 = readout_label(centralwidget, QRect(340, 340, 41, 21), "label_53");
    l_v_set = readout_label(centralwidget, QRect(260, 310, 71, 21), "l_v_set");
    label_52 = readout_label(centralwidget, QRect(340, 310, 41, 21), "label_52");
    // At y 380, between the set-point rows, which end at 361, and the stasis button at 400.
    line_4 = separator_line(centralwidget, QRect(30, 380, 350, 1), SheetName::ReadoutLine, "line_4");

    // The only push button without a size policy of its own; its caption comes from retranslateUi.
    pb_stasis_select = new QPushButton(centralwidget);
    pb_stasis_select->setGeometry(QRect(129, 400, 251, 30));
    pb_stasis_select->setPalette(looks::palette(PaletteName::Stasis));
    pb_stasis_select->setFont(looks::font(FontName::Stasis));
    pb_stasis_select->setLayoutDirection(Qt::LeftToRight);
    pb_stasis_select->setStyleSheet(looks::style_sheet(SheetName::Button));
    pb_stasis_select->setFlat(false);
    pb_stasis_select->setObjectName(QString::fromUtf8("pb_stasis_select"));

    // Stasis group rows: UCB_V at y 450 and S. ENTRY at y 480, each with a value label and a V
    // unit.
    l_ucb_v = readout_label(centralwidget, QRect(260, 450, 71, 21), "l_ucb_v");
    label_6 = readout_label(centralwidget, QRect(130, 480, 121, 21), "label_6");
    label_42 = readout_label(centralwidget, QRect(340, 480, 41, 21), "label_42");
    l_stasis_v1 = readout_label(centralwidget, QRect(260, 480, 71, 21), "l_stasis_v1");
    label_50 = readout_label(centralwidget, QRect(340, 450, 41, 21), "label_50");
    label_31 = readout_label(centralwidget, QRect(130, 450, 121, 21), "label_31");
    // At y 520, between the stasis rows and the hydrogen rows, which start at y 540.
    line_5 = separator_line(centralwidget, QRect(30, 520, 350, 1), SheetName::ReadoutLine, "line_5");

    l_hydrogen_img =
        plain_group_icon(centralwidget, QRect(40, 560, 61, 31), ":/logo/H2.png", "l_hydrogen_img");

    // Hydrogen group rows: H2P1 at y 540, H2P2 at 570 and Tank-P at 600, each in Bar; line_10 at y
    // 640 closes the group.
    label_47 = readout_label(centralwidget, QRect(340, 600, 41, 21), "label_47");
    l_h2p2 = readout_label(centralwidget, QRect(260, 570, 71, 21), "l_h2p2");
    label_20 = readout_label(centralwidget, QRect(130, 570, 121, 21), "label_20");
    label_49 = readout_label(centralwidget, QRect(340, 570, 41, 21), "label_49");
    label_21 = readout_label(centralwidget, QRect(130, 600, 121, 21), "label_21");
    label_23 = readout_label(centralwidget, QRect(130, 540, 121, 21), "label_23");
    l_tank_p = readout_label(centralwidget, QRect(260, 600, 71, 21), "l_tank_p");
    l_h2p1 = readout_label(centralwidget, QRect(260, 540, 71, 21), "l_h2p1");
    label_48 = readout_label(centralwidget, QRect(340, 540, 41, 21), "label_48");

    // Its starting text comes from retranslateUi, so any code that keeps the clock current must
    // write it again after each retranslateUi call.
    l_time = new QLabel(centralwidget);
    l_time->setGeometry(QRect(1000, 20, 201, 51));
    set_size_policy(l_time, QSizePolicy::Fixed);
    l_time->setPalette(looks::palette(PaletteName::Readout));
    l_time->setFont(looks::font(FontName::Clock));
    l_time->setAlignment(Qt::AlignCenter);
    l_time->setObjectName(QString::fromUtf8("l_time"));

    l_date = new QLabel(centralwidget);
    l_date->setGeometry(QRect(700, 40, 291, 31));
    set_size_policy(l_date, QSizePolicy::Fixed);
    l_date->setPalette(looks::palette(PaletteName::Readout));
    l_date->setFont(looks::font(FontName::Date));
    l_date->setLayoutDirection(Qt::RightToLeft);
    l_date->setAlignment(Qt::AlignCenter);
    l_date->setObjectName(QString::fromUtf8("l_date"));

    label_2 = new QLabel(centralwidget);
    label_2->setGeometry(QRect(300, 50, 321, 16));
    set_size_policy(label_2, QSizePolicy::Expanding);
    label_2->setPalette(looks::palette(PaletteName::Caption));
    label_2->setFont(looks::font(FontName::Title));
    label_2->setStyleSheet(looks::style_sheet(SheetName::Empty));
    label_2->setObjectName(QString::fromUtf8("label_2"));

    // The command column uses x 969 and 1100 with 120 x 80 buttons in rows at y 191, 281, 371 and
    // 570; START and END span both columns at 250 x 100. The \n in a caption splits it over two
    // lines.
    pb_purge = command_button(centralwidget, QRect(969, 191, 120, 80), PaletteName::Command,
                              FontName::Command, SheetName::Button, QStringLiteral("PURGE"), "pb_purge");
    pb_fan_auto =
        command_button(centralwidget, QRect(1100, 191, 120, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("FAN\nAUTO"), "pb_fan_auto");
    // The only call that passes true for tablet tracking; it places the quit button in the
    // top-right corner at x 1200.
    pb_quit = command_button(centralwidget, QRect(1200, 0, 51, 30), PaletteName::Quit, FontName::Quit,
                             SheetName::Quit, QStringLiteral("X"), "pb_quit", true);
    pb_fan_speed_increase_5 =
        command_button(centralwidget, QRect(969, 281, 120, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("FAN\n+5%"), "pb_fan_speed_increase_5");
    pb_fan_speed_decrease_5 =
        command_button(centralwidget, QRect(1100, 281, 120, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("FAN\n-5%"), "pb_fan_speed_decrease_5");
    pb_fan_speed_decrease_1 =
        command_button(centralwidget, QRect(1100, 371, 121, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("FAN\n-1%"), "pb_fan_speed_decrease_1");
    pb_fan_speed_increase_1 =
        command_button(centralwidget, QRect(969, 371, 120, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("FAN\n+1%"), "pb_fan_speed_increase_1");
    pb_end = command_button(centralwidget, QRect(970, 460, 250, 100), PaletteName::Command,
                            FontName::LargeCommand, SheetName::Button, QStringLiteral("END"), "pb_end");
    pb_version =
        command_button(centralwidget, QRect(969, 570, 120, 80), PaletteName::Command, FontName::Command,
                       SheetName::Button, QStringLiteral("VERSION"), "pb_version");
    pb_help = command_button(centralwidget, QRect(1100, 570, 120, 80), PaletteName::Command,
                             FontName::Command, SheetName::Button, QStringLiteral("HELP"), "pb_help");

    // Keeps the label's default size policy.
    l_stasis_img = new QLabel(centralwidget);
    l_stasis_img->setGeometry(QRect(40, 430, 61, 31));
    l_stasis_img->setFont(looks::font(FontName::Tiny));
    l_stasis_img->setAutoFillBackground(false);
    l_stasis_img->setStyleSheet(looks::style_sheet(SheetName::Empty));
    l_stasis_img->setText(QString());
    l_stasis_img->setPixmap(QPixmap(QString::fromUtf8(":/logo/stasis.png")));
    l_stasis_img->setScaledContents(true);
    l_stasis_img->setObjectName(QString::fromUtf8("l_stasis_img"));

    // The rules frame the large buttons: START covers y 80 to 180, so line_7 lies on its top edge
    // and line_6 on its bottom edge; END covers 460 to 560, matched by line_9 and line_8.
    line_6 = separator_line(centralwidget, QRect(1000, 180, 200, 1), SheetName::CommandLine, "line_6");
    line_7 = separator_line(centralwidget, QRect(995, 80, 200, 1), SheetName::CommandLine, "line_7");
    line_8 = separator_line(centralwidget, QRect(1000, 560, 200, 1), SheetName::CommandLine, "line_8");
    line_9 = separator_line(centralwidget, QRect(1000, 460, 200, 1), SheetName::CommandLine, "line_9");

    // Created after the keyboard field so that they lie on top of it and take the clicks there.
    pb_light_on = command_button(centralwidget, QRect(895, 480, 35, 25), PaletteName::Light,
                                 FontName::Command, SheetName::LightOn, QString(), "pb_light_on");
    // Both light buttons lie inside the keyboard field's rectangle: off spans x 850 to 885 and on
    // spans x 895 to 930, both at y 480 to 505.
    pb_light_off = command_button(centralwidget, QRect(850, 480, 35, 25), PaletteName::Light,
                                  FontName::Command, SheetName::LightOff, QString(), "pb_light_off");

    line_10 = separator_line(centralwidget, QRect(30, 640, 350, 1), SheetName::ReadoutLine, "line_10");

    // From here on the window owns the central widget and, through it, every child made above.
    MainWindow->setCentralWidget(centralwidget);
    menubar = new QMenuBar(MainWindow);
    menubar->setGeometry(QRect(0, 0, 1249, 26));
    menubar->setObjectName(QString::fromUtf8("menubar"));
    MainWindow->setMenuBar(menubar);
    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QString::fromUtf8("statusbar"));
    MainWindow->setStatusBar(statusbar);

    // Must follow the creation of every widget, since retranslateUi dereferences the members
    // without checking for null.
    retranslateUi(MainWindow);

    // Comes last so that every child exists with its final object name; slots of the window named
    // on_<objectName>_<signal> are connected by those names, so renaming an object silently drops
    // its connection.
    QMetaObject::connectSlotsByName(MainWindow);
}

// Every text goes through QCoreApplication::translate with the context MainWindow, which returns
// the source text when no translator matches. Calling it again resets each readout to 0, the clock
// and date to their starting texts, the status pane to its greeting and the keyboard field to
// empty.
void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    MainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow", nullptr));
    pte_status_message->setPlainText(
        QCoreApplication::translate("MainWindow", "\nWelcome to Kelvane", nullptr));
    label->setText(QCoreApplication::translate("MainWindow", "STATUS DISPLAY", nullptr));
    label_34->setText(QCoreApplication::translate("MainWindow", "Com Port", nullptr));
    label_35->setText(QCoreApplication::translate("MainWindow", "Baud Rate", nullptr));
    // Sets the field to one empty paragraph of rich text at 12 pt, the same size as the Keyboard
    // font, so any typed text is discarded.
    te_keyboard->setHtml(QCoreApplication::translate(
        "MainWindow",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Calibri'; font-size:12pt; font-weight:400; "
        "font-style:normal;\">\n"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p></body></html>",
        nullptr));
    // Item texts are matched to items only by index, so their order here is the order the list
    // shows.
    cb_baudrate->setItemText(0, QCoreApplication::translate("MainWindow", "9600", nullptr));
    cb_baudrate->setItemText(1, QCoreApplication::translate("MainWindow", "19400", nullptr));
    cb_baudrate->setItemText(2, QCoreApplication::translate("MainWindow", "38400", nullptr));
    cb_baudrate->setItemText(3, QCoreApplication::translate("MainWindow", "57600", nullptr));
    cb_baudrate->setItemText(4, QCoreApplication::translate("MainWindow", "74880", nullptr));
    cb_baudrate->setItemText(5, QCoreApplication::translate("MainWindow", "115200", nullptr));
    label_38->setText(QCoreApplication::translate("MainWindow", "V", nullptr));
    l_fc_v->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_37->setText(QCoreApplication::translate("MainWindow", "FC_V", nullptr));
    label_43->setText(QCoreApplication::translate("MainWindow", "%", nullptr));
    l_fc_a->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_3->setText(QCoreApplication::translate("MainWindow", "ENERGY", nullptr));
    label_40->setText(QCoreApplication::translate("MainWindow", "Wh", nullptr));
    l_fc_w->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_44->setText(QCoreApplication::translate("MainWindow", "\302\260C", nullptr));
    label_5->setText(QCoreApplication::translate("MainWindow", "FC_W", nullptr));
    l_energy->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    l_fct1->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_12->setText(QCoreApplication::translate("MainWindow", "FAN", nullptr));
    label_41->setText(QCoreApplication::translate("MainWindow", "W", nullptr));
    label_16->setText(QCoreApplication::translate("MainWindow", "FC_T", nullptr));
    label_4->setText(QCoreApplication::translate("MainWindow", "FC_A", nullptr));
    l_fan->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_39->setText(QCoreApplication::translate("MainWindow", "A", nullptr));
    label_27->setText(QCoreApplication::translate("MainWindow", "I_SET", nullptr));
    label_33->setText(QCoreApplication::translate("MainWindow", "V_SET", nullptr));
    l_i_set->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_53->setText(QCoreApplication::translate("MainWindow", "A", nullptr));
    l_v_set->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_52->setText(QCoreApplication::translate("MainWindow", "V", nullptr));
    pb_stasis_select->setText(QCoreApplication::translate("MainWindow", "STASIS", nullptr));
    l_ucb_v->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_6->setText(QCoreApplication::translate("MainWindow", "S. ENTRY", nullptr));
    label_42->setText(QCoreApplication::translate("MainWindow", "V", nullptr));
    l_stasis_v1->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_50->setText(QCoreApplication::translate("MainWindow", "V", nullptr));
    label_31->setText(QCoreApplication::translate("MainWindow", "UCB_V", nullptr));
    label_47->setText(QCoreApplication::translate("MainWindow", "Bar", nullptr));
    l_h2p2->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_20->setText(QCoreApplication::translate("MainWindow", "H2P2", nullptr));
    label_49->setText(QCoreApplication::translate("MainWindow", "Bar", nullptr));
    label_21->setText(QCoreApplication::translate("MainWindow", "Tank-P", nullptr));
    label_23->setText(QCoreApplication::translate("MainWindow", "H2P1", nullptr));
    l_tank_p->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    l_h2p1->setText(QCoreApplication::translate("MainWindow", "0", nullptr));
    label_48->setText(QCoreApplication::translate("MainWindow", "Bar", nullptr));
    l_time->setText(QCoreApplication::translate("MainWindow", "18:26", nullptr));
    l_date->setText(QCoreApplication::translate("MainWindow", "FEBRAURY 30, 2023", nullptr));
    label_2->setText(QCoreApplication::translate("MainWindow", "MORVELT VESTRALUNE", nullptr));
}

// The form's images are named under ":/logo/". The collection sits in this static library, where
// its own static initialiser may be dropped by the linker, so the form loads it here, once.
static int load_kelvane_log_rc()
{
    // The name must match the resource collection's base name, or the ":/logo/" paths find
    // nothing.
    Q_INIT_RESOURCE(kelvane_log_rc);
    return 0;
}

// The variable exists only so that the call runs during this file's static initialisation, ahead
// of any call into setupUi; [[maybe_unused]] keeps the compiler quiet because nothing ever reads
// it.
[[maybe_unused]] static const int kKelvaneLogRcLoaded = load_kelvane_log_rc();
