#include "Gui/Ui_Feature_V3.h"
#include "Gui/looks.h"

#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <optional>

// The expected looks are written out here on their own, not taken from the form's
// tables, so that a wrong value in either shows up.
namespace {

enum class Pal {
    None,
    Window,
    Status,
    Caption,
    IconButton,
    Readout,
    Keyboard,
    ReportName,
    ChoiceFrame,
    Command,
    Stasis,
    Quit,
    Light,
};

enum class Fnt {
    None,
    Window,
    Status,
    Caption,
    PortCaption,
    Keyboard,
    Small,
    Readout,
    LargeCommand,
    Icon,
    Stasis,
    Clock,
    Date,
    Title,
    Command,
    Quit,
    Tiny,
};

enum class Sheet {
    None,
    Black,
    Status,
    Caption,
    Button,
    Keyboard,
    ChoiceFrame,
    Choice,
    ReadoutLine,
    Start,
    Logo,
    Empty,
    Quit,
    CommandLine,
    LightOn,
    LightOff,
};

// One role: the Active brush (which the Inactive group repeats), the Disabled one,
// and the style of all three.
struct Role {
    QPalette::ColorRole role;
    QColor active;
    QColor disabled;
    Qt::BrushStyle style = Qt::SolidPattern;
};

QColor grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

QVector<Role> background_only(int bg)
{
    return {{QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)}};
}

QVector<Role> text_field(int bg)
{
    return {{QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Text, grey(255), grey(120)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)},
            {QPalette::PlaceholderText, grey(255, 128), grey(0, 128)}};
}

QVector<Role> caption_like(int bg)
{
    return {{QPalette::WindowText, grey(255), grey(255)},
            {QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Text, grey(255), grey(255)},
            {QPalette::ButtonText, grey(255), grey(255)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)},
            {QPalette::PlaceholderText, grey(255, 128), grey(255, 128), Qt::NoBrush}};
}

QVector<Role> command_like(int bg, int bright_text, int button_text)
{
    return {{QPalette::WindowText, grey(255), grey(0)},
            {QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Light, grey(0), grey(0)},
            {QPalette::Midlight, grey(0), grey(0)},
            {QPalette::Dark, grey(0), grey(0)},
            {QPalette::Mid, grey(0), grey(0)},
            {QPalette::Text, grey(255), grey(0)},
            {QPalette::BrightText, grey(bright_text), grey(bright_text)},
            {QPalette::ButtonText, grey(button_text), grey(0)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)},
            {QPalette::Shadow, grey(0), grey(0)},
            {QPalette::AlternateBase, grey(0), grey(0)},
            {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
            {QPalette::ToolTipText, grey(0), grey(0)},
            {QPalette::PlaceholderText, grey(255, 128), grey(255, 128)}};
}

QVector<Role> expected_roles(Pal pal)
{
    const QColor green(50, 185, 50);
    switch (pal) {
    case Pal::None:
        return {};
    case Pal::Window:
        return background_only(0);
    case Pal::Status:
        return text_field(30);
    case Pal::Caption:
        return caption_like(0);
    case Pal::IconButton:
        return {{QPalette::Button, grey(30), grey(30)},
                {QPalette::Base, grey(30), grey(30)},
                {QPalette::Window, grey(30), grey(30)},
                {QPalette::HighlightedText, grey(45), grey(45)},
                {QPalette::AlternateBase, grey(45), grey(45)}};
    case Pal::Readout:
        return {{QPalette::WindowText, grey(255), grey(127)},
                {QPalette::Button, grey(0), grey(0)},
                {QPalette::Light, grey(255), grey(255)},
                {QPalette::Midlight, grey(255), grey(255)},
                {QPalette::Dark, grey(127), grey(127)},
                {QPalette::Mid, grey(170), grey(170)},
                {QPalette::Text, grey(255), grey(127)},
                {QPalette::BrightText, grey(255), grey(255)},
                {QPalette::ButtonText, grey(0), grey(127)},
                {QPalette::Base, grey(0), grey(0)},
                {QPalette::Window, grey(0), grey(0)},
                {QPalette::Shadow, grey(0), grey(0)},
                {QPalette::AlternateBase, grey(255), grey(255)},
                {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
                {QPalette::ToolTipText, grey(0), grey(0)},
                {QPalette::PlaceholderText, grey(255, 128), grey(0, 128)}};
    case Pal::Keyboard:
        return text_field(60);
    case Pal::ReportName:
        return {{QPalette::WindowText, green, grey(120)},
                {QPalette::Button, grey(0), grey(0)},
                {QPalette::Text, green, grey(120)},
                {QPalette::ButtonText, grey(255), grey(120)},
                {QPalette::Base, grey(0), grey(0)},
                {QPalette::Window, grey(0), grey(0)},
                {QPalette::PlaceholderText, grey(255, 128), grey(0, 128)}};
    case Pal::ChoiceFrame:
        return background_only(202);
    case Pal::Command:
        return command_like(30, 255, 255);
    case Pal::Stasis:
        return caption_like(30);
    case Pal::Quit:
        return command_like(0, 255, 255);
    case Pal::Light:
        return command_like(0, 216, 143);
    }
    return {};
}

// A font row: the attributes the font sets; an empty one is left to inheritance.
struct FontSpec {
    std::optional<QString> family;
    std::optional<int> point_size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int> weight;
    std::optional<bool> kerning;
    std::optional<QFont::StyleStrategy> strategy;
};

FontSpec expected_font(Fnt fnt)
{
    const QString bold_italic = "GeomGraphicW03-BoldItalic";
    const QString regular_it = "GeomGraphicW03-RegularIt";
    const auto unset = std::nullopt;
    const auto prefer_default = QFont::PreferDefault;
    switch (fnt) {
    case Fnt::None:
        return {};
    case Fnt::Window:
        return {QString("Miriam CLM"), unset, unset, unset, unset, unset, unset};
    case Fnt::Status:
        return {QString("Calibri"), 9, false, false, 50, true, unset};
    case Fnt::Caption:
        return {bold_italic, 11, true, true, 75, unset, prefer_default};
    case Fnt::PortCaption:
        return {regular_it, 8, true, unset, 75, unset, unset};
    case Fnt::Keyboard:
        return {QString("Calibri"), 12, unset, unset, unset, unset, unset};
    case Fnt::Small:
        return {unset, 9, unset, unset, unset, unset, unset};
    case Fnt::Readout:
        return {regular_it, 8, true, false, 75, unset, unset};
    case Fnt::LargeCommand:
        return {bold_italic, 10, true, false, 75, false, prefer_default};
    case Fnt::Icon:
        return {QString("Arial"), 14, unset, unset, unset, unset, prefer_default};
    case Fnt::Stasis:
        return {regular_it, 10, true, false, 75, unset, unset};
    case Fnt::Clock:
        return {bold_italic, 22, false, true, 50, unset, unset};
    case Fnt::Date:
        return {bold_italic, 10, false, true, 50, unset, unset};
    case Fnt::Title:
        return {bold_italic, 7, true, true, 75, unset, prefer_default};
    case Fnt::Command:
        return {bold_italic, 8, true, false, 75, false, prefer_default};
    case Fnt::Quit:
        return {QString("Eras Bold ITC"), 10, false, unset, 50, false, prefer_default};
    case Fnt::Tiny:
        return {unset, 1, unset, unset, unset, unset, unset};
    }
    return {};
}

uint resolve_mask(const FontSpec &spec)
{
    uint mask = 0;
    if (spec.family)
        mask |= QFont::FamilyResolved;
    if (spec.point_size)
        mask |= QFont::SizeResolved;
    if (spec.bold || spec.weight)
        mask |= QFont::WeightResolved;
    if (spec.italic)
        mask |= QFont::StyleResolved;
    if (spec.kerning)
        mask |= QFont::KerningResolved;
    if (spec.strategy)
        mask |= QFont::StyleStrategyResolved;
    return mask;
}

QString expected_sheet(Sheet sheet)
{
    switch (sheet) {
    case Sheet::None:
    case Sheet::Empty:
        return QString();
    case Sheet::Black:
        return "background-color: rgb(0, 0, 0);";
    case Sheet::Status:
        return "background-color: rgb(30, 30,30);";
    case Sheet::Caption:
        return "\nborder: 2px solid qconicalgradient(cx:1, cy:0, angle:270, stop:0 rgb(40,40,40), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case Sheet::Button:
        return "QPushButton {border-radius: 7;}\nQPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}";
    case Sheet::Keyboard:
        return "background-color: rgb(60, 60, 60);";
    case Sheet::ChoiceFrame:
        return "background-color: rgb(202, 202, 202);";
    case Sheet::Choice:
        return "QComboBox::hover{background-color: rgb(130, 130, 130);}";
    case Sheet::ReadoutLine:
        return "background-color: rgb(100, 0, 0);\nborder: 2px solid qconicalgradient(cx:1, cy:0, "
               "angle:220, stop:0 rgb(40,40,40), stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), "
               "stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case Sheet::Start:
        return "QPushButton {border-radius: 7;}\nQPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}\nborder: 2px solid "
               "qconicalgradient(cx:1, cy:0, angle:200, stop:0 rgb(45,45,45), stop:0.373979 rgb(255,0,0), "
               "stop:0.373991 rgb(45,45,45), stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(45,45,45), "
               "stop:1 rgb(45,45,45));";
    case Sheet::Logo:
        return "image: url(:/logo/kelvane_log.jpeg);";
    case Sheet::Quit:
        return QString("QPushButton::hover{background-color: rgb(180, 0, 0);}") + QChar('\\') + "n\n\n";
    case Sheet::CommandLine:
        return "background-color: rgb(100, 0, 0);\nborder: 2px solid qconicalgradient(cx:1, cy:0, "
               "angle:220, stop:0 rgb(30,30,30), stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(30,30,30), "
               "stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(30,30,30), stop:1 rgb(30,30,30));";
    case Sheet::LightOn:
        return "border-image: url(:/logo/Img_Lights_On.png);";
    case Sheet::LightOff:
        return "border-image: url(:/logo/Img_Lights_off.png);";
    }
    return QString();
}

struct Looks {
    const char *name;
    Pal pal;
    Fnt fnt;
    Sheet sheet;
};

// The main window and every widget of the form, in creation order.
const Looks kForm[] = {
    {"MainWindow", Pal::Window, Fnt::Window, Sheet::Black},
    {"centralwidget", Pal::None, Fnt::None, Sheet::None},
    {"pte_status_message", Pal::Status, Fnt::Status, Sheet::Status},
    {"label", Pal::Caption, Fnt::Caption, Sheet::Caption},
    {"pb_save", Pal::IconButton, Fnt::None, Sheet::Button},
    {"pb_start_stop", Pal::IconButton, Fnt::None, Sheet::Button},
    {"label_34", Pal::Readout, Fnt::PortCaption, Sheet::None},
    {"label_35", Pal::Readout, Fnt::PortCaption, Sheet::None},
    {"te_keyboard", Pal::Keyboard, Fnt::Keyboard, Sheet::Keyboard},
    {"l_file_name_csv", Pal::ReportName, Fnt::Small, Sheet::None},
    {"frame_8", Pal::ChoiceFrame, Fnt::None, Sheet::ChoiceFrame},
    {"cb_com_port", Pal::None, Fnt::Small, Sheet::Choice},
    {"frame_9", Pal::ChoiceFrame, Fnt::None, Sheet::ChoiceFrame},
    {"cb_baudrate", Pal::None, Fnt::Small, Sheet::Choice},
    {"line_3", Pal::None, Fnt::Readout, Sheet::ReadoutLine},
    {"pb_start", Pal::Command, Fnt::LargeCommand, Sheet::Start},
    {"pb_company", Pal::None, Fnt::None, Sheet::Logo},
    {"l_fc_img", Pal::Readout, Fnt::Icon, Sheet::Empty},
    {"label_38", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_fc_v", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_37", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_43", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_fc_a", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_3", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_40", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_fc_w", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_44", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_5", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_energy", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_fct1", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_12", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_41", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_16", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_4", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_fan", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_39", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_battery_img", Pal::None, Fnt::None, Sheet::None},
    {"label_27", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_33", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_i_set", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_53", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_v_set", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_52", Pal::Readout, Fnt::Readout, Sheet::None},
    {"line_4", Pal::None, Fnt::Readout, Sheet::ReadoutLine},
    {"pb_stasis_select", Pal::Stasis, Fnt::Stasis, Sheet::Button},
    {"l_ucb_v", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_6", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_42", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_stasis_v1", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_50", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_31", Pal::Readout, Fnt::Readout, Sheet::None},
    {"line_5", Pal::None, Fnt::Readout, Sheet::ReadoutLine},
    {"l_hydrogen_img", Pal::None, Fnt::None, Sheet::None},
    {"label_47", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_h2p2", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_20", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_49", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_21", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_23", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_tank_p", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_h2p1", Pal::Readout, Fnt::Readout, Sheet::None},
    {"label_48", Pal::Readout, Fnt::Readout, Sheet::None},
    {"l_time", Pal::Readout, Fnt::Clock, Sheet::None},
    {"l_date", Pal::Readout, Fnt::Date, Sheet::None},
    {"label_2", Pal::Caption, Fnt::Title, Sheet::Empty},
    {"pb_purge", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_fan_auto", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_quit", Pal::Quit, Fnt::Quit, Sheet::Quit},
    {"pb_fan_speed_increase_5", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_fan_speed_decrease_5", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_fan_speed_decrease_1", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_fan_speed_increase_1", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_end", Pal::Command, Fnt::LargeCommand, Sheet::Button},
    {"pb_version", Pal::Command, Fnt::Command, Sheet::Button},
    {"pb_help", Pal::Command, Fnt::Command, Sheet::Button},
    {"l_stasis_img", Pal::None, Fnt::Tiny, Sheet::Empty},
    {"line_6", Pal::None, Fnt::Readout, Sheet::CommandLine},
    {"line_7", Pal::None, Fnt::Readout, Sheet::CommandLine},
    {"line_8", Pal::None, Fnt::Readout, Sheet::CommandLine},
    {"line_9", Pal::None, Fnt::Readout, Sheet::CommandLine},
    {"pb_light_on", Pal::Light, Fnt::Command, Sheet::LightOn},
    {"pb_light_off", Pal::Light, Fnt::Command, Sheet::LightOff},
    {"line_10", Pal::None, Fnt::Readout, Sheet::ReadoutLine},
    {"menubar", Pal::None, Fnt::None, Sheet::None},
    {"statusbar", Pal::None, Fnt::None, Sheet::None},
};

const char *group_name(QPalette::ColorGroup group)
{
    switch (group) {
    case QPalette::Active:
        return "Active";
    case QPalette::Inactive:
        return "Inactive";
    default:
        return "Disabled";
    }
}

// Every listed brush, group by group; fails on the first difference with where it is.
void check_palette(const QPalette &actual, Pal pal)
{
    const QVector<Role> roles = expected_roles(pal);
    uint mask = 0;
    for (const Role &role : roles)
        mask |= 1u << role.role;
    QCOMPARE(uint(actual.resolve()), mask);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Role &role : roles) {
            const QBrush &brush = actual.brush(group, role.role);
            const QColor &colour = group == QPalette::Disabled ? role.disabled : role.active;
            const QByteArray where = QByteArray(group_name(group)) + " role " + QByteArray::number(role.role);
            QVERIFY2(brush.color().rgba() == colour.rgba(),
                     where + ": colour " + QByteArray::number(brush.color().rgba(), 16) + ", expected " +
                         QByteArray::number(colour.rgba(), 16));
            QVERIFY2(brush.style() == role.style, where + ": style " + QByteArray::number(brush.style()));
        }
    }
}

// The values of the attributes the font sets; the others are for the inheritance test.
void check_font_values(const QFont &actual, const FontSpec &spec)
{
    if (spec.family)
        QCOMPARE(actual.family(), *spec.family);
    if (spec.point_size)
        QCOMPARE(actual.pointSize(), *spec.point_size);
    if (spec.bold)
        QCOMPARE(actual.bold(), *spec.bold);
    if (spec.italic)
        QCOMPARE(actual.italic(), *spec.italic);
    if (spec.weight)
        QCOMPARE(actual.weight(), *spec.weight);
    if (spec.kerning)
        QCOMPARE(actual.kerning(), *spec.kerning);
    if (spec.strategy)
        QCOMPARE(actual.styleStrategy(), *spec.strategy);
}

struct Form {
    QMainWindow window;
    Ui_MainWindow ui;
    Form() { ui.setupUi(&window); }

    QWidget *find(const QString &name)
    {
        if (name == window.objectName())
            return &window;
        const QList<QWidget *> found = window.findChildren<QWidget *>(name);
        return found.size() == 1 ? found.first() : nullptr;
    }
};

// What a widget shows for the seven font attributes, as one line for comparing.
QString shown(const QFont &font)
{
    return QString("%1 %2pt bold=%3 italic=%4 weight=%5 kerning=%6 strategy=%7")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.bold())
        .arg(font.italic())
        .arg(font.weight())
        .arg(font.kerning())
        .arg(int(font.styleStrategy()));
}

} // namespace

Q_DECLARE_METATYPE(looks::PaletteName)
Q_DECLARE_METATYPE(looks::FontName)
Q_DECLARE_METATYPE(looks::SheetName)
Q_DECLARE_METATYPE(Pal)
Q_DECLARE_METATYPE(Fnt)
Q_DECLARE_METATYPE(Sheet)

class TestFormLooks : public QObject {
    Q_OBJECT

private slots:
    void palettes_data();
    void palettes();
    void fonts_data();
    void fonts();
    void sheets_data();
    void sheets();
    void form_looks_data();
    void form_looks();
    void table_covers_every_widget();
    void unset_font_attributes_are_inherited();
};

void TestFormLooks::palettes_data()
{
    using looks::PaletteName;
    QTest::addColumn<PaletteName>("name");
    QTest::addColumn<Pal>("expected");
    QTest::newRow("window") << PaletteName::Window << Pal::Window;
    QTest::newRow("status") << PaletteName::Status << Pal::Status;
    QTest::newRow("caption") << PaletteName::Caption << Pal::Caption;
    QTest::newRow("icon button") << PaletteName::IconButton << Pal::IconButton;
    QTest::newRow("readout") << PaletteName::Readout << Pal::Readout;
    QTest::newRow("keyboard") << PaletteName::Keyboard << Pal::Keyboard;
    QTest::newRow("report name") << PaletteName::ReportName << Pal::ReportName;
    QTest::newRow("choice frame") << PaletteName::ChoiceFrame << Pal::ChoiceFrame;
    QTest::newRow("command") << PaletteName::Command << Pal::Command;
    QTest::newRow("stasis") << PaletteName::Stasis << Pal::Stasis;
    QTest::newRow("quit") << PaletteName::Quit << Pal::Quit;
    QTest::newRow("light") << PaletteName::Light << Pal::Light;
}

void TestFormLooks::palettes()
{
    QFETCH(looks::PaletteName, name);
    QFETCH(Pal, expected);
    check_palette(looks::palette(name), expected);
}

void TestFormLooks::fonts_data()
{
    using looks::FontName;
    QTest::addColumn<FontName>("name");
    QTest::addColumn<Fnt>("expected");
    QTest::newRow("window") << FontName::Window << Fnt::Window;
    QTest::newRow("status") << FontName::Status << Fnt::Status;
    QTest::newRow("caption") << FontName::Caption << Fnt::Caption;
    QTest::newRow("port caption") << FontName::PortCaption << Fnt::PortCaption;
    QTest::newRow("keyboard") << FontName::Keyboard << Fnt::Keyboard;
    QTest::newRow("small") << FontName::Small << Fnt::Small;
    QTest::newRow("readout") << FontName::Readout << Fnt::Readout;
    QTest::newRow("large command") << FontName::LargeCommand << Fnt::LargeCommand;
    QTest::newRow("icon") << FontName::Icon << Fnt::Icon;
    QTest::newRow("stasis") << FontName::Stasis << Fnt::Stasis;
    QTest::newRow("clock") << FontName::Clock << Fnt::Clock;
    QTest::newRow("date") << FontName::Date << Fnt::Date;
    QTest::newRow("title") << FontName::Title << Fnt::Title;
    QTest::newRow("command") << FontName::Command << Fnt::Command;
    QTest::newRow("quit") << FontName::Quit << Fnt::Quit;
    QTest::newRow("tiny") << FontName::Tiny << Fnt::Tiny;
}

void TestFormLooks::fonts()
{
    QFETCH(looks::FontName, name);
    QFETCH(Fnt, expected);
    const QFont font = looks::font(name);
    const FontSpec spec = expected_font(expected);
    QCOMPARE(font.resolve(), resolve_mask(spec));
    check_font_values(font, spec);
}

void TestFormLooks::sheets_data()
{
    using looks::SheetName;
    QTest::addColumn<SheetName>("name");
    QTest::addColumn<Sheet>("expected");
    QTest::addColumn<int>("length");
    QTest::newRow("black") << SheetName::Black << Sheet::Black << 31;
    QTest::newRow("status") << SheetName::Status << Sheet::Status << 33;
    QTest::newRow("caption") << SheetName::Caption << Sheet::Caption << 215;
    QTest::newRow("button") << SheetName::Button << Sheet::Button << 133;
    QTest::newRow("keyboard") << SheetName::Keyboard << Sheet::Keyboard << 34;
    QTest::newRow("choice frame") << SheetName::ChoiceFrame << Sheet::ChoiceFrame << 37;
    QTest::newRow("choice") << SheetName::Choice << Sheet::Choice << 55;
    QTest::newRow("readout line") << SheetName::ReadoutLine << Sheet::ReadoutLine << 248;
    QTest::newRow("start") << SheetName::Start << Sheet::Start << 348;
    QTest::newRow("logo") << SheetName::Logo << Sheet::Logo << 36;
    QTest::newRow("empty") << SheetName::Empty << Sheet::Empty << 0;
    QTest::newRow("quit") << SheetName::Quit << Sheet::Quit << 57;
    QTest::newRow("command line") << SheetName::CommandLine << Sheet::CommandLine << 248;
    QTest::newRow("light on") << SheetName::LightOn << Sheet::LightOn << 44;
    QTest::newRow("light off") << SheetName::LightOff << Sheet::LightOff << 45;
}

void TestFormLooks::sheets()
{
    QFETCH(looks::SheetName, name);
    QFETCH(Sheet, expected);
    QFETCH(int, length);
    QCOMPARE(expected_sheet(expected).size(), length);
    QCOMPARE(looks::style_sheet(name), expected_sheet(expected));
}

void TestFormLooks::form_looks_data()
{
    QTest::addColumn<Pal>("pal");
    QTest::addColumn<Fnt>("fnt");
    QTest::addColumn<Sheet>("sheet");
    for (const Looks &row : kForm)
        QTest::newRow(row.name) << row.pal << row.fnt << row.sheet;
}

// Each object as setupUi leaves it, before the window is first shown and the style
// sheet engine polishes its widgets.
void TestFormLooks::form_looks()
{
    QFETCH(Pal, pal);
    QFETCH(Fnt, fnt);
    QFETCH(Sheet, sheet);
    Form form;
    QWidget *widget = form.find(QTest::currentDataTag());
    QVERIFY(widget);

    QCOMPARE(widget->testAttribute(Qt::WA_SetPalette), pal != Pal::None);
    if (pal != Pal::None)
        check_palette(widget->palette(), pal);
    if (QTest::currentTestFailed())
        return;

    const FontSpec spec = expected_font(fnt);
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), fnt != Fnt::None);
    QCOMPARE(widget->font().resolve(), resolve_mask(spec));
    check_font_values(widget->font(), spec);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(widget->styleSheet(), expected_sheet(sheet));
}

void TestFormLooks::table_covers_every_widget()
{
    Form form;
    QSet<QString> expected;
    for (const Looks &row : kForm)
        expected.insert(row.name);
    QSet<QString> built{form.window.objectName()};
    // Qt's own helper widgets (scroll-area viewports and the like) carry a "qt_" name or none.
    for (const QWidget *widget : form.window.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            built.insert(widget->objectName());
    }
    QCOMPARE(built, expected);
}

// Puts the application font back however the test ends.
struct AppFontGuard {
    QFont original = QApplication::font();
    ~AppFontGuard() { QApplication::setFont(original); }
};

void TestFormLooks::unset_font_attributes_are_inherited()
{
    AppFontGuard guard;
    QFont planted("Planted Family");
    planted.setPointSize(17);
    planted.setItalic(true);
    planted.setWeight(63);
    planted.setKerning(false);
    planted.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(planted);
    Form form;
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));

    // Every attribute a font leaves unset shows the application font's value. That
    // holds for the family too: the main window's style sheet stops Qt from passing
    // the window font on to its children, so its family stays on the window.
    QStringList wrong;
    for (const Looks &row : kForm) {
        const QWidget *widget = form.find(row.name);
        QVERIFY2(widget, row.name);
        const FontSpec spec = expected_font(row.fnt);
        QFont expected = planted;
        if (spec.family)
            expected.setFamily(*spec.family);
        if (spec.point_size)
            expected.setPointSize(*spec.point_size);
        if (spec.weight)
            expected.setWeight(*spec.weight);
        if (spec.italic)
            expected.setItalic(*spec.italic);
        if (spec.kerning)
            expected.setKerning(*spec.kerning);
        if (spec.strategy)
            expected.setStyleStrategy(*spec.strategy);
        if (shown(widget->font()) != shown(expected))
            wrong
                << QString("%1 shows %2, expected %3").arg(row.name, shown(widget->font()), shown(expected));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_MAIN(TestFormLooks)
#include "test_form_looks.moc"
