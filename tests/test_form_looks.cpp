/*
 * Checks the palettes, fonts and style sheets the form applies against expected values written out
 * independently here. The looks:: tables are compared with expected_roles, expected_font and
 * expected_sheet; each object of the built form is then checked through its kForm row, kForm is
 * checked to name every widget the form builds, and font attributes the form leaves unset are
 * checked to come from the application font. Palette and font checks go through the resolve masks,
 * so a look that sets more or fewer attributes than expected fails too.
 */
#include "Gui/looks.h"
#include "support/form_support.h"

#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <iterator>
#include <optional>

// The expected looks are written out here on their own, not taken from the form's
// tables, so that a wrong value in either shows up.
namespace {

using looks::FontName;
using looks::PaletteName;
using looks::SheetName;

// Short form of std::nullopt that keeps the kForm rows aligned.
constexpr std::nullopt_t kNone = std::nullopt;

// One role: the Active brush (which the Inactive group repeats), the Disabled one,
// and the style of all three.
struct Role {
    // The role being checked.
    QPalette::ColorRole role;
    // Expected in both the Active and Inactive groups.
    QColor active;
    // Expected in the Disabled group.
    QColor disabled;
    // One style, checked in all three groups.
    Qt::BrushStyle style = Qt::SolidPattern;
};

// An opaque grey unless alpha is given; grey(255, 128) is white at half opacity.
QColor grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

// Only the three background roles set, all to the same grey in every group.
QVector<Role> background_only(int bg)
{
    return {{QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)}};
}

// White text that greys to 120 when disabled, over a background of one grey.
QVector<Role> text_field(int bg)
{
    return {{QPalette::Button, grey(bg), grey(bg)},
            {QPalette::Text, grey(255), grey(120)},
            {QPalette::Base, grey(bg), grey(bg)},
            {QPalette::Window, grey(bg), grey(bg)},
            {QPalette::PlaceholderText, grey(255, 128), grey(0, 128)}};
}

// Text roles stay white even when disabled, and PlaceholderText is the only role here expected
// with no brush style.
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

// The three arguments are the background grey, the BrightText grey and the active ButtonText grey;
// Command passes 30, 255 and 255, Light passes 0, 216 and 143.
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

QVector<Role> expected_roles(PaletteName name)
{
    // The report name's active text colour; it greys to 120 when disabled.
    const QColor green(50, 185, 50);
    switch (name) {
    case PaletteName::Window:
        return background_only(0);
    case PaletteName::Status:
        return text_field(30);
    // Caption and Stasis share one shape and differ only in the background grey, 0 against 30.
    case PaletteName::Caption:
        return caption_like(0);
    case PaletteName::IconButton:
        return {{QPalette::Button, grey(30), grey(30)},
                {QPalette::Base, grey(30), grey(30)},
                {QPalette::Window, grey(30), grey(30)},
                {QPalette::HighlightedText, grey(45), grey(45)},
                {QPalette::AlternateBase, grey(45), grey(45)}};
    case PaletteName::Readout:
        // Readout greys its active text from 255 to 127 when disabled, while Button and Base stay
        // black.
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
    case PaletteName::Keyboard:
        return text_field(60);
    case PaletteName::ReportName:
        return {{QPalette::WindowText, green, grey(120)},
                {QPalette::Button, grey(0), grey(0)},
                {QPalette::Text, green, grey(120)},
                {QPalette::ButtonText, grey(255), grey(120)},
                {QPalette::Base, grey(0), grey(0)},
                {QPalette::Window, grey(0), grey(0)},
                {QPalette::PlaceholderText, grey(255, 128), grey(0, 128)}};
    case PaletteName::ChoiceFrame:
        return background_only(202);
    case PaletteName::Command:
        return command_like(30, 255, 255);
    case PaletteName::Stasis:
        return caption_like(30);
    case PaletteName::Quit:
        return command_like(0, 255, 255);
    case PaletteName::Light:
        return command_like(0, 216, 143);
    }
    // Reached only by a value outside the listed enumerators; an empty list expects no role to be
    // set.
    return {};
}

// A font row: the attributes the font sets; an empty one is left to inheritance.
struct FontSpec {
    // Each field holds a value only when the font sets that attribute; an empty field must also be
    // unset in the font's resolve mask.
    std::optional<QString> family;
    std::optional<int> point_size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int> weight;
    std::optional<bool> kerning;
    std::optional<QFont::StyleStrategy> strategy;
};

FontSpec expected_font(FontName name)
{
    const QString bold_italic = "GeomGraphicW03-BoldItalic";
    const QString regular_it = "GeomGraphicW03-RegularIt";
    // Spells the unset fields out positionally, in the field order of FontSpec.
    const auto unset = std::nullopt;
    const auto prefer_default = QFont::PreferDefault;
    switch (name) {
    case FontName::Window:
        // The window font sets the family alone, so its resolve mask is FamilyResolved and nothing
        // else.
        return {QString("Miriam CLM"), unset, unset, unset, unset, unset, unset};
    case FontName::Status:
        return {QString("Calibri"), 9, false, false, 50, true, unset};
    case FontName::Caption:
        return {bold_italic, 11, true, true, 75, unset, prefer_default};
    case FontName::PortCaption:
        return {regular_it, 8, true, unset, 75, unset, unset};
    case FontName::Keyboard:
        return {QString("Calibri"), 12, unset, unset, unset, unset, unset};
    case FontName::Small:
        // Small sets only the point size, 9, and takes all else from inheritance.
        return {unset, 9, unset, unset, unset, unset, unset};
    case FontName::Readout:
        return {regular_it, 8, true, false, 75, unset, unset};
    case FontName::LargeCommand:
        return {bold_italic, 10, true, false, 75, false, prefer_default};
    case FontName::Icon:
        return {QString("Arial"), 14, unset, unset, unset, unset, prefer_default};
    case FontName::Stasis:
        return {regular_it, 10, true, false, 75, unset, unset};
    case FontName::Clock:
        return {bold_italic, 22, false, true, 50, unset, unset};
    case FontName::Date:
        return {bold_italic, 10, false, true, 50, unset, unset};
    case FontName::Title:
        return {bold_italic, 7, true, true, 75, unset, prefer_default};
    case FontName::Command:
        return {bold_italic, 8, true, false, 75, false, prefer_default};
    case FontName::Quit:
        return {QString("Eras Bold ITC"), 10, false, unset, 50, false, prefer_default};
    case FontName::Tiny:
        // A point size of 1 is the only attribute Tiny sets.
        return {unset, 1, unset, unset, unset, unset, unset};
    }
    // Reached only by a value outside the listed enumerators; an empty spec expects no resolved
    // attribute.
    return {};
}

// The bits a font with these attributes should report from resolve().
uint resolve_mask(const FontSpec &spec)
{
    uint mask = 0;
    if (spec.family)
        mask |= QFont::FamilyResolved;
    if (spec.point_size)
        mask |= QFont::SizeResolved;
    // bold and weight both map to WeightResolved, so the bit is set once whichever of the two is
    // given; Status, with family, size, bold, italic, weight and kerning, ends with five bits.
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

// Each sheet must match its literal exactly, spaces and line breaks included.
QString expected_sheet(SheetName name)
{
    switch (name) {
    case SheetName::Empty:
        return QString();
    case SheetName::Black:
        return "background-color: rgb(0, 0, 0);";
    case SheetName::Status:
        // The missing space in "30,30" is part of the expected text.
        return "background-color: rgb(30, 30,30);";
    case SheetName::Caption:
        // This sheet starts with a line break.
        return "\nborder: 2px solid qconicalgradient(cx:1, cy:0, angle:270, stop:0 rgb(40,40,40), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case SheetName::Button:
        return "QPushButton {border-radius: 7;}\nQPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}";
    case SheetName::Keyboard:
        return "background-color: rgb(60, 60, 60);";
    case SheetName::ChoiceFrame:
        return "background-color: rgb(202, 202, 202);";
    case SheetName::Choice:
        return "QComboBox::hover{background-color: rgb(130, 130, 130);}";
    case SheetName::ReadoutLine:
        return "background-color: rgb(100, 0, 0);\nborder: 2px solid qconicalgradient(cx:1, cy:0, "
               "angle:220, stop:0 rgb(40,40,40), stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), "
               "stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case SheetName::Start:
        return "QPushButton {border-radius: 7;}\nQPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}\nborder: 2px solid "
               "qconicalgradient(cx:1, cy:0, angle:200, stop:0 rgb(45,45,45), stop:0.373979 rgb(255,0,0), "
               "stop:0.373991 rgb(45,45,45), stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(45,45,45), "
               "stop:1 rgb(45,45,45));";
    case SheetName::Logo:
        return "image: url(:/logo/kelvane_log.jpeg);";
    case SheetName::Quit:
        // A literal backslash and the letter n follow the closing brace, then two real line feeds:
        // 53 + 1 + 1 + 2 gives the 57 characters in sheets_data.
        return QString("QPushButton::hover{background-color: rgb(180, 0, 0);}") + QChar('\\') + "n\n\n";
    case SheetName::CommandLine:
        return "background-color: rgb(100, 0, 0);\nborder: 2px solid qconicalgradient(cx:1, cy:0, "
               "angle:220, stop:0 rgb(30,30,30), stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(30,30,30), "
               "stop:0.624018 rgb(0,0,0), stop:0.624043 rgb(30,30,30), stop:1 rgb(30,30,30));";
    case SheetName::LightOn:
        return "border-image: url(:/logo/Img_Lights_On.png);";
    case SheetName::LightOff:
        return "border-image: url(:/logo/Img_Lights_off.png);";
    }
    // Reached only by a value outside the listed enumerators.
    return QString();
}

// One expected row per object: the object name and which palette, font and sheet it should carry;
// an empty optional means none is set.
struct Looks {
    const char *name;
    std::optional<PaletteName> pal;
    std::optional<FontName> fnt;
    std::optional<SheetName> sheet;
};

// The main window and every widget of the form, in creation order.
const Looks kForm[] = {
    {"MainWindow", PaletteName::Window, FontName::Window, SheetName::Black},
    {"centralwidget", kNone, kNone, kNone},
    {"pte_status_message", PaletteName::Status, FontName::Status, SheetName::Status},
    {"label", PaletteName::Caption, FontName::Caption, SheetName::Caption},
    {"pb_save", PaletteName::IconButton, kNone, SheetName::Button},
    {"pb_start_stop", PaletteName::IconButton, kNone, SheetName::Button},
    {"label_34", PaletteName::Readout, FontName::PortCaption, kNone},
    {"label_35", PaletteName::Readout, FontName::PortCaption, kNone},
    {"te_keyboard", PaletteName::Keyboard, FontName::Keyboard, SheetName::Keyboard},
    {"l_file_name_csv", PaletteName::ReportName, FontName::Small, kNone},
    {"frame_8", PaletteName::ChoiceFrame, kNone, SheetName::ChoiceFrame},
    {"cb_com_port", kNone, FontName::Small, SheetName::Choice},
    {"frame_9", PaletteName::ChoiceFrame, kNone, SheetName::ChoiceFrame},
    {"cb_baudrate", kNone, FontName::Small, SheetName::Choice},
    {"line_3", kNone, FontName::Readout, SheetName::ReadoutLine},
    {"pb_start", PaletteName::Command, FontName::LargeCommand, SheetName::Start},
    {"pb_company", kNone, kNone, SheetName::Logo},
    {"l_fc_img", PaletteName::Readout, FontName::Icon, SheetName::Empty},
    {"label_38", PaletteName::Readout, FontName::Readout, kNone},
    {"l_fc_v", PaletteName::Readout, FontName::Readout, kNone},
    {"label_37", PaletteName::Readout, FontName::Readout, kNone},
    {"label_43", PaletteName::Readout, FontName::Readout, kNone},
    {"l_fc_a", PaletteName::Readout, FontName::Readout, kNone},
    {"label_3", PaletteName::Readout, FontName::Readout, kNone},
    {"label_40", PaletteName::Readout, FontName::Readout, kNone},
    {"l_fc_w", PaletteName::Readout, FontName::Readout, kNone},
    {"label_44", PaletteName::Readout, FontName::Readout, kNone},
    {"label_5", PaletteName::Readout, FontName::Readout, kNone},
    {"l_energy", PaletteName::Readout, FontName::Readout, kNone},
    {"l_fct1", PaletteName::Readout, FontName::Readout, kNone},
    {"label_12", PaletteName::Readout, FontName::Readout, kNone},
    {"label_41", PaletteName::Readout, FontName::Readout, kNone},
    {"label_16", PaletteName::Readout, FontName::Readout, kNone},
    {"label_4", PaletteName::Readout, FontName::Readout, kNone},
    {"l_fan", PaletteName::Readout, FontName::Readout, kNone},
    {"label_39", PaletteName::Readout, FontName::Readout, kNone},
    {"l_battery_img", kNone, kNone, kNone},
    {"label_27", PaletteName::Readout, FontName::Readout, kNone},
    {"label_33", PaletteName::Readout, FontName::Readout, kNone},
    {"l_i_set", PaletteName::Readout, FontName::Readout, kNone},
    {"label_53", PaletteName::Readout, FontName::Readout, kNone},
    {"l_v_set", PaletteName::Readout, FontName::Readout, kNone},
    {"label_52", PaletteName::Readout, FontName::Readout, kNone},
    {"line_4", kNone, FontName::Readout, SheetName::ReadoutLine},
    {"pb_stasis_select", PaletteName::Stasis, FontName::Stasis, SheetName::Button},
    {"l_ucb_v", PaletteName::Readout, FontName::Readout, kNone},
    {"label_6", PaletteName::Readout, FontName::Readout, kNone},
    {"label_42", PaletteName::Readout, FontName::Readout, kNone},
    {"l_stasis_v1", PaletteName::Readout, FontName::Readout, kNone},
    {"label_50", PaletteName::Readout, FontName::Readout, kNone},
    {"label_31", PaletteName::Readout, FontName::Readout, kNone},
    {"line_5", kNone, FontName::Readout, SheetName::ReadoutLine},
    {"l_hydrogen_img", kNone, kNone, kNone},
    {"label_47", PaletteName::Readout, FontName::Readout, kNone},
    {"l_h2p2", PaletteName::Readout, FontName::Readout, kNone},
    {"label_20", PaletteName::Readout, FontName::Readout, kNone},
    {"label_49", PaletteName::Readout, FontName::Readout, kNone},
    {"label_21", PaletteName::Readout, FontName::Readout, kNone},
    {"label_23", PaletteName::Readout, FontName::Readout, kNone},
    {"l_tank_p", PaletteName::Readout, FontName::Readout, kNone},
    {"l_h2p1", PaletteName::Readout, FontName::Readout, kNone},
    {"label_48", PaletteName::Readout, FontName::Readout, kNone},
    {"l_time", PaletteName::Readout, FontName::Clock, kNone},
    {"l_date", PaletteName::Readout, FontName::Date, kNone},
    {"label_2", PaletteName::Caption, FontName::Title, SheetName::Empty},
    {"pb_purge", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_fan_auto", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_quit", PaletteName::Quit, FontName::Quit, SheetName::Quit},
    {"pb_fan_speed_increase_5", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_fan_speed_decrease_5", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_fan_speed_decrease_1", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_fan_speed_increase_1", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_end", PaletteName::Command, FontName::LargeCommand, SheetName::Button},
    {"pb_version", PaletteName::Command, FontName::Command, SheetName::Button},
    {"pb_help", PaletteName::Command, FontName::Command, SheetName::Button},
    {"l_stasis_img", kNone, FontName::Tiny, SheetName::Empty},
    {"line_6", kNone, FontName::Readout, SheetName::CommandLine},
    {"line_7", kNone, FontName::Readout, SheetName::CommandLine},
    {"line_8", kNone, FontName::Readout, SheetName::CommandLine},
    {"line_9", kNone, FontName::Readout, SheetName::CommandLine},
    {"pb_light_on", PaletteName::Light, FontName::Command, SheetName::LightOn},
    {"pb_light_off", PaletteName::Light, FontName::Command, SheetName::LightOff},
    {"line_10", kNone, FontName::Readout, SheetName::ReadoutLine},
    {"menubar", kNone, kNone, kNone},
    {"statusbar", kNone, kNone, kNone},
};

// Names a group for failure messages.
const char *group_name(QPalette::ColorGroup group)
{
    switch (group) {
    case QPalette::Active:
        return "Active";
    case QPalette::Inactive:
        return "Inactive";
    // Every group other than Active and Inactive is reported as Disabled.
    default:
        return "Disabled";
    }
}

// Every listed brush, group by group; fails on the first difference with where it is.
void check_palette(const QPalette &actual, PaletteName name)
{
    const QVector<Role> roles = expected_roles(name);
    uint mask = 0;
    // One bit per listed role: the Window palette lists Button (1), Base (9) and Window (10), so
    // its mask is 2 + 512 + 1024 = 1538.
    for (const Role &role : roles)
        mask |= 1u << role.role;
    // An equal mask means the palette sets exactly the listed roles, no more and no fewer.
    QCOMPARE(uint(actual.resolve()), mask);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Role &role : roles) {
            const QBrush &brush = actual.brush(group, role.role);
            // Inactive is checked against the Active colour, which it must repeat.
            const QColor &colour = group == QPalette::Disabled ? role.disabled : role.active;
            // Group and role number go into the failure message, so a failure shows where the
            // brush differs.
            const QByteArray where = QByteArray(group_name(group)) + " role " + QByteArray::number(role.role);
            QVERIFY2(brush.color().rgba() == colour.rgba(),
                     where + ": colour " + QByteArray::number(brush.color().rgba(), 16) + ", expected " +
                         QByteArray::number(colour.rgba(), 16));
            // Compares the style too, which tells caption_like's NoBrush placeholder apart from a
            // solid one.
            QVERIFY2(brush.style() == role.style, where + ": style " + QByteArray::number(brush.style()));
        }
    }
}

// The values of the attributes the font sets; the others are for the inheritance test.
void check_font_values(const QFont &actual, const FontSpec &spec)
{
    // Only attributes the spec sets are compared; unset ones are left to
    // unset_font_attributes_are_inherited.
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

// The main window by its object name, or its one widget of that name.
QWidget *find(BuiltForm &form, const QString &name)
{
    // The main window is not among its own children, so its name is checked first.
    if (name == form.window.objectName())
        return &form.window;
    const QList<QWidget *> found = form.window.findChildren<QWidget *>(name);
    // Null when no widget or more than one carries the name, so a duplicate name fails the
    // caller's QVERIFY.
    return found.size() == 1 ? found.first() : nullptr;
}

// What a widget shows for the seven font attributes, as one line for comparing.
QString shown(const QFont &font)
{
    // Joins all seven attributes into one string, so a single comparison reports every difference
    // at once.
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

// Lets the three enums serve as QTest data columns.
Q_DECLARE_METATYPE(looks::PaletteName)
Q_DECLARE_METATYPE(looks::FontName)
Q_DECLARE_METATYPE(looks::SheetName)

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
    QTest::addColumn<PaletteName>("name");
    QTest::newRow("window") << PaletteName::Window;
    QTest::newRow("status") << PaletteName::Status;
    QTest::newRow("caption") << PaletteName::Caption;
    QTest::newRow("icon button") << PaletteName::IconButton;
    QTest::newRow("readout") << PaletteName::Readout;
    QTest::newRow("keyboard") << PaletteName::Keyboard;
    QTest::newRow("report name") << PaletteName::ReportName;
    QTest::newRow("choice frame") << PaletteName::ChoiceFrame;
    QTest::newRow("command") << PaletteName::Command;
    QTest::newRow("stasis") << PaletteName::Stasis;
    QTest::newRow("quit") << PaletteName::Quit;
    QTest::newRow("light") << PaletteName::Light;
}

void TestFormLooks::palettes()
{
    QFETCH(PaletteName, name);
    // Compares the palette from the looks table with the independent expectation of the same name.
    check_palette(looks::palette(name), name);
}

void TestFormLooks::fonts_data()
{
    QTest::addColumn<FontName>("name");
    QTest::newRow("window") << FontName::Window;
    QTest::newRow("status") << FontName::Status;
    QTest::newRow("caption") << FontName::Caption;
    QTest::newRow("port caption") << FontName::PortCaption;
    QTest::newRow("keyboard") << FontName::Keyboard;
    QTest::newRow("small") << FontName::Small;
    QTest::newRow("readout") << FontName::Readout;
    QTest::newRow("large command") << FontName::LargeCommand;
    QTest::newRow("icon") << FontName::Icon;
    QTest::newRow("stasis") << FontName::Stasis;
    QTest::newRow("clock") << FontName::Clock;
    QTest::newRow("date") << FontName::Date;
    QTest::newRow("title") << FontName::Title;
    QTest::newRow("command") << FontName::Command;
    QTest::newRow("quit") << FontName::Quit;
    QTest::newRow("tiny") << FontName::Tiny;
}

void TestFormLooks::fonts()
{
    QFETCH(FontName, name);
    const QFont font = looks::font(name);
    const FontSpec spec = expected_font(name);
    // An equal mask means the font sets exactly the attributes the spec lists.
    QCOMPARE(font.resolve(), resolve_mask(spec));
    check_font_values(font, spec);
}

void TestFormLooks::sheets_data()
{
    QTest::addColumn<SheetName>("name");
    QTest::addColumn<int>("length");
    // Counts the characters of the expected literal itself, so a slip while typing it shows up;
    // Black's "background-color: rgb(0, 0, 0);" has 31.
    QTest::newRow("black") << SheetName::Black << 31;
    QTest::newRow("status") << SheetName::Status << 33;
    QTest::newRow("caption") << SheetName::Caption << 215;
    QTest::newRow("button") << SheetName::Button << 133;
    QTest::newRow("keyboard") << SheetName::Keyboard << 34;
    QTest::newRow("choice frame") << SheetName::ChoiceFrame << 37;
    QTest::newRow("choice") << SheetName::Choice << 55;
    QTest::newRow("readout line") << SheetName::ReadoutLine << 248;
    QTest::newRow("start") << SheetName::Start << 348;
    QTest::newRow("logo") << SheetName::Logo << 36;
    // Empty is an empty string, the same value a widget shows with no sheet at all.
    QTest::newRow("empty") << SheetName::Empty << 0;
    QTest::newRow("quit") << SheetName::Quit << 57;
    QTest::newRow("command line") << SheetName::CommandLine << 248;
    QTest::newRow("light on") << SheetName::LightOn << 44;
    QTest::newRow("light off") << SheetName::LightOff << 45;
}

void TestFormLooks::sheets()
{
    QFETCH(SheetName, name);
    QFETCH(int, length);
    QCOMPARE(expected_sheet(name).size(), length);
    // The looks table must give the same text character for character.
    QCOMPARE(looks::style_sheet(name), expected_sheet(name));
}

void TestFormLooks::form_looks_data()
{
    QTest::addColumn<int>("row");
    // One data row per kForm entry, named after its object.
    for (int row = 0; row < int(std::size(kForm)); ++row)
        QTest::newRow(kForm[row].name) << row;
}

// Each object as setupUi leaves it, before the window is first shown and the style
// sheet engine polishes its widgets.
void TestFormLooks::form_looks()
{
    QFETCH(int, row);
    // A row number indexes kForm directly, since the data rows were made from it in order.
    const Looks &expected = kForm[row];
    BuiltForm form;
    QWidget *widget = find(form, expected.name);
    QVERIFY(widget);

    // Qt sets WA_SetPalette only when a palette is set on the widget itself, so rows without a
    // palette must not have one set explicitly.
    QCOMPARE(widget->testAttribute(Qt::WA_SetPalette), expected.pal.has_value());
    if (expected.pal)
        check_palette(widget->palette(), *expected.pal);
    // A failing QCOMPARE inside check_palette returns only from that helper, so the test must
    // check for failure itself and stop here.
    if (QTest::currentTestFailed())
        return;

    // A row without a font uses an empty spec, whose mask of 0 requires a font that resolves
    // nothing of its own.
    const FontSpec spec = expected.fnt ? expected_font(*expected.fnt) : FontSpec{};
    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), expected.fnt.has_value());
    // The widget's font must resolve exactly the attributes of its spec.
    QCOMPARE(widget->font().resolve(), resolve_mask(spec));
    check_font_values(widget->font(), spec);
    if (QTest::currentTestFailed())
        return;

    // Rows with no sheet and rows with SheetName::Empty both expect an empty sheet.
    QCOMPARE(widget->styleSheet(), expected.sheet ? expected_sheet(*expected.sheet) : QString());
}

void TestFormLooks::table_covers_every_widget()
{
    BuiltForm form;
    QSet<QString> expected;
    for (const Looks &row : kForm)
        expected.insert(row.name);
    // findChildren leaves out the window itself, so its name is added up front.
    QSet<QString> built{form.window.objectName()};
    // Qt's own helper widgets (scroll-area viewports and the like) carry a "qt_" name or none.
    for (const QWidget *widget : form.window.findChildren<QWidget *>()) {
        // Unnamed widgets and those named with a "qt_" prefix are skipped.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            built.insert(widget->objectName());
    }
    // Set equality fails on a widget missing from kForm and on a kForm row with no widget.
    QCOMPARE(built, expected);
}

// Puts the application font back however the test ends.
struct AppFontGuard {
    // Saved when the guard is constructed, before the test changes the application font.
    QFont original = QApplication::font();
    ~AppFontGuard() { QApplication::setFont(original); }
};

void TestFormLooks::unset_font_attributes_are_inherited()
{
    AppFontGuard guard;
    // Every planted value differs from a usual default, so an attribute taken from anywhere else
    // shows up.
    QFont planted("Planted Family");
    planted.setPointSize(17);
    planted.setItalic(true);
    planted.setWeight(63);
    planted.setKerning(false);
    planted.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(planted);
    BuiltForm form;
    // Showing the window polishes its widgets and lets the style sheets take effect before fonts
    // are read.
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));

    // Every attribute a font leaves unset shows the application font's value. That
    // holds for the family too: the main window's style sheet stops Qt from passing
    // the window font on to its children, so its family stays on the window.
    QStringList wrong;
    for (const Looks &row : kForm) {
        const QWidget *widget = find(form, row.name);
        QVERIFY2(widget, row.name);
        const FontSpec spec = row.fnt ? expected_font(*row.fnt) : FontSpec{};
        // Starts from the planted font and applies only what the widget's own spec sets.
        QFont expected = planted;
        if (spec.family)
            expected.setFamily(*spec.family);
        if (spec.point_size)
            expected.setPointSize(*spec.point_size);
        // bold is not applied on its own: every spec that sets bold also sets a weight, and the
        // weight decides bold() here, 75 reading as bold and 50 as not.
        if (spec.weight)
            expected.setWeight(*spec.weight);
        if (spec.italic)
            expected.setItalic(*spec.italic);
        if (spec.kerning)
            expected.setKerning(*spec.kerning);
        if (spec.strategy)
            expected.setStyleStrategy(*spec.strategy);
        // Mismatches are collected rather than failing at once, so one run lists every wrong
        // widget.
        if (shown(widget->font()) != shown(expected))
            wrong
                << QString("%1 shows %2, expected %3").arg(row.name, shown(widget->font()), shown(expected));
    }
    // Fails with all mismatches joined one per line.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_MAIN(TestFormLooks)
#include "test_form_looks.moc"
