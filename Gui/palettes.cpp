/*
 * Builds the named palettes from constant role tables. table_of maps each palette name to a static
 * array of Entry rows, wrapped in a Table that carries the array's pointer and length. palette()
 * walks that table once per colour group and sets each brush on a fresh QPalette. It uses the
 * disabled colour in the Disabled group and the active colour in the Active and Inactive groups.
 * The tables are constexpr and shared, and nothing is cached between calls.
 */
#include "Gui/looks.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>

#include <cstddef>

namespace looks {
namespace {

// One role of a palette. The Inactive group always repeats the Active brush, so
// the colours stay put when the window loses focus.
struct Entry {
    // The palette role this row sets.
    QPalette::ColorRole role;
    // Colour for the Active and Inactive groups; the alpha is kept, so half-transparent values
    // come through.
    QRgb active;
    // Colour used only for the Disabled group.
    QRgb disabled;
    // Applied after the colour, so a row that names NoBrush still stores its colour even though
    // the brush paints nothing.
    Qt::BrushStyle style = Qt::SolidPattern;
};

// A view of one constant table, so tables of different lengths share one return type.
struct Table {
    const Entry *entries;
    std::size_t count;
};

// N is deduced from the array type, so the count cannot drift from the table's real length; for
// example, kWindow gives {kWindow, 3}.
template <std::size_t N> constexpr Table table(const Entry (&entries)[N])
{
    return {entries, N};
}

// Opaque grey with equal channels: grey(30) is rgb(30, 30, 30).
constexpr QRgb grey(int level)
{
    return qRgb(level, level, level);
}

constexpr QRgb kBlack = grey(0);
constexpr QRgb kWhite = grey(255);
// Alpha 128 of 255 is about half opaque; kHalfBlack serves as the disabled placeholder colour in
// several tables.
constexpr QRgb kHalfWhite = qRgba(255, 255, 255, 128);
constexpr QRgb kHalfBlack = qRgba(0, 0, 0, 128);
constexpr QRgb kGreen = qRgb(50, 185, 50);
constexpr QRgb kToolTip = qRgb(255, 255, 220);

// Within a group the roles are set in the order of Qt's role enumeration.
constexpr Entry kWindow[] = {
    {QPalette::Button, kBlack, kBlack},
    {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},
};

// Dark grey(30) surfaces; the text dims from white to grey(120) when disabled.
constexpr Entry kStatus[] = {
    {QPalette::Button, grey(30), grey(30)},
    {QPalette::Text, kWhite, grey(120)},
    {QPalette::Base, grey(30), grey(30)},
    {QPalette::Window, grey(30), grey(30)},
    {QPalette::PlaceholderText, kHalfWhite, kHalfBlack},
};

// Every role keeps the same colour when disabled, and the placeholder brush is NoBrush.
constexpr Entry kCaption[] = {
    {QPalette::WindowText, kWhite, kWhite},
    {QPalette::Button, kBlack, kBlack},
    {QPalette::Text, kWhite, kWhite},
    {QPalette::ButtonText, kWhite, kWhite},
    {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},
    {QPalette::PlaceholderText, kHalfWhite, kHalfWhite, Qt::NoBrush},
};

// Two rows share each source line here, but the order still follows the role enumeration.
constexpr Entry kIconButton[] = {
    {QPalette::Button, grey(30), grey(30)},        {QPalette::Base, grey(30), grey(30)},
    {QPalette::Window, grey(30), grey(30)},        {QPalette::HighlightedText, grey(45), grey(45)},
    {QPalette::AlternateBase, grey(45), grey(45)},
};

// The sixteen roles listed here include tooltip and shading roles; text and window text fall to
// grey(127) when disabled, while button text goes from black to grey(127).
constexpr Entry kReadout[] = {
    {QPalette::WindowText, kWhite, grey(127)}, {QPalette::Button, kBlack, kBlack},
    {QPalette::Light, kWhite, kWhite},         {QPalette::Midlight, kWhite, kWhite},
    {QPalette::Dark, grey(127), grey(127)},    {QPalette::Mid, grey(170), grey(170)},
    {QPalette::Text, kWhite, grey(127)},       {QPalette::BrightText, kWhite, kWhite},
    {QPalette::ButtonText, kBlack, grey(127)}, {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},        {QPalette::Shadow, kBlack, kBlack},
    {QPalette::AlternateBase, kWhite, kWhite}, {QPalette::ToolTipBase, kToolTip, kToolTip},
    {QPalette::ToolTipText, kBlack, kBlack},   {QPalette::PlaceholderText, kHalfWhite, kHalfBlack},
};

// The same roles as kStatus, on grey(60) surfaces.
constexpr Entry kKeyboard[] = {
    {QPalette::Button, grey(60), grey(60)},
    {QPalette::Text, kWhite, grey(120)},
    {QPalette::Base, grey(60), grey(60)},
    {QPalette::Window, grey(60), grey(60)},
    {QPalette::PlaceholderText, kHalfWhite, kHalfBlack},
};

// Green text in the enabled groups and grey(120) when disabled, on black surfaces.
constexpr Entry kReportName[] = {
    {QPalette::WindowText, kGreen, grey(120)},
    {QPalette::Button, kBlack, kBlack},
    {QPalette::Text, kGreen, grey(120)},
    {QPalette::ButtonText, kWhite, grey(120)},
    {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},
    {QPalette::PlaceholderText, kHalfWhite, kHalfBlack},
};

// Only the three surface roles are set, to grey(202), so every text role is inherited.
constexpr Entry kChoiceFrame[] = {
    {QPalette::Button, grey(202), grey(202)},
    {QPalette::Base, grey(202), grey(202)},
    {QPalette::Window, grey(202), grey(202)},
};

// The same roles as kQuit, but Button, Base and Window are grey(30); the enabled white text turns
// black when disabled.
constexpr Entry kCommand[] = {
    {QPalette::WindowText, kWhite, kBlack},    {QPalette::Button, grey(30), grey(30)},
    {QPalette::Light, kBlack, kBlack},         {QPalette::Midlight, kBlack, kBlack},
    {QPalette::Dark, kBlack, kBlack},          {QPalette::Mid, kBlack, kBlack},
    {QPalette::Text, kWhite, kBlack},          {QPalette::BrightText, kWhite, kWhite},
    {QPalette::ButtonText, kWhite, kBlack},    {QPalette::Base, grey(30), grey(30)},
    {QPalette::Window, grey(30), grey(30)},    {QPalette::Shadow, kBlack, kBlack},
    {QPalette::AlternateBase, kBlack, kBlack}, {QPalette::ToolTipBase, kToolTip, kToolTip},
    {QPalette::ToolTipText, kBlack, kBlack},   {QPalette::PlaceholderText, kHalfWhite, kHalfWhite},
};

// kCaption's roles and colours, with grey(30) surfaces instead of black.
constexpr Entry kStasis[] = {
    {QPalette::WindowText, kWhite, kWhite},
    {QPalette::Button, grey(30), grey(30)},
    {QPalette::Text, kWhite, kWhite},
    {QPalette::ButtonText, kWhite, kWhite},
    {QPalette::Base, grey(30), grey(30)},
    {QPalette::Window, grey(30), grey(30)},
    {QPalette::PlaceholderText, kHalfWhite, kHalfWhite, Qt::NoBrush},
};

// Black throughout except white text in the enabled groups, white bright text and the tooltip
// pair.
constexpr Entry kQuit[] = {
    {QPalette::WindowText, kWhite, kBlack},    {QPalette::Button, kBlack, kBlack},
    {QPalette::Light, kBlack, kBlack},         {QPalette::Midlight, kBlack, kBlack},
    {QPalette::Dark, kBlack, kBlack},          {QPalette::Mid, kBlack, kBlack},
    {QPalette::Text, kWhite, kBlack},          {QPalette::BrightText, kWhite, kWhite},
    {QPalette::ButtonText, kWhite, kBlack},    {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},        {QPalette::Shadow, kBlack, kBlack},
    {QPalette::AlternateBase, kBlack, kBlack}, {QPalette::ToolTipBase, kToolTip, kToolTip},
    {QPalette::ToolTipText, kBlack, kBlack},   {QPalette::PlaceholderText, kHalfWhite, kHalfWhite},
};

// Differs from kQuit only in a grey(216) BrightText and an enabled ButtonText of grey(143).
constexpr Entry kLight[] = {
    {QPalette::WindowText, kWhite, kBlack},    {QPalette::Button, kBlack, kBlack},
    {QPalette::Light, kBlack, kBlack},         {QPalette::Midlight, kBlack, kBlack},
    {QPalette::Dark, kBlack, kBlack},          {QPalette::Mid, kBlack, kBlack},
    {QPalette::Text, kWhite, kBlack},          {QPalette::BrightText, grey(216), grey(216)},
    {QPalette::ButtonText, grey(143), kBlack}, {QPalette::Base, kBlack, kBlack},
    {QPalette::Window, kBlack, kBlack},        {QPalette::Shadow, kBlack, kBlack},
    {QPalette::AlternateBase, kBlack, kBlack}, {QPalette::ToolTipBase, kToolTip, kToolTip},
    {QPalette::ToolTipText, kBlack, kBlack},   {QPalette::PlaceholderText, kHalfWhite, kHalfWhite},
};

// The switch has no default case, so every enumerator needs its own return here.
Table table_of(PaletteName name)
{
    switch (name) {
    case PaletteName::Window:
        return table(kWindow);
    case PaletteName::Status:
        return table(kStatus);
    case PaletteName::Caption:
        return table(kCaption);
    case PaletteName::IconButton:
        return table(kIconButton);
    case PaletteName::Readout:
        return table(kReadout);
    case PaletteName::Keyboard:
        return table(kKeyboard);
    case PaletteName::ReportName:
        return table(kReportName);
    case PaletteName::ChoiceFrame:
        return table(kChoiceFrame);
    case PaletteName::Command:
        return table(kCommand);
    case PaletteName::Stasis:
        return table(kStasis);
    case PaletteName::Quit:
        return table(kQuit);
    case PaletteName::Light:
        return table(kLight);
    }
    // Reached only with a value outside the enumeration; the return after it still gives every
    // path a Table.
    Q_UNREACHABLE();
    return table(kWindow);
}

} // namespace

// For example, Status has 5 rows, so 5 × 3 = 15 brushes are set on the result.
QPalette palette(PaletteName name)
{
    const Table roles = table_of(name);
    // A default palette has no role set: only the listed roles resolve, the rest
    // are inherited.
    QPalette result;
    // Active and Inactive both take entry.active, so losing focus changes nothing; only Disabled
    // switches to entry.disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (std::size_t i = 0; i < roles.count; ++i) {
            const Entry &entry = roles.entries[i];
            // Colour first, style second: a NoBrush entry keeps its colour.
            QBrush brush(QColor::fromRgba(group == QPalette::Disabled ? entry.disabled : entry.active));
            brush.setStyle(entry.style);
            result.setBrush(group, entry.role, brush);
        }
    }
    return result;
}

} // namespace looks
