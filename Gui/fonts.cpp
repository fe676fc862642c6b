/*
 * Turns each FontName into a QFont from one table. row_of maps a name to a FontRow of optional
 * attributes, and font() copies only the attributes that are present into a fresh QFont. Callers
 * in the form pass the result to setFont, so each widget keeps its parent's value for any
 * attribute a row leaves out.
 */
#include "Gui/looks.h"

#include <optional>

namespace looks {
namespace {

// An attribute left empty is never set, so the widget inherits it from its parent
// chain and in the end from the application font.
struct FontRow {
    // A null family leaves the family unset, as the Small and Tiny rows do.
    const char *family;
    std::optional<int> point_size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<int> weight;
    std::optional<bool> kerning;
    std::optional<QFont::StyleStrategy> style_strategy;
};

// A short name that keeps every table row at seven visible columns.
constexpr std::nullopt_t kNotSet = std::nullopt;
constexpr QFont::StyleStrategy kPreferDefault = QFont::PreferDefault;

// Families are requested by name; if one is not installed, Qt substitutes a font of its own
// choosing.
constexpr char kMiriam[] = "Miriam CLM";
constexpr char kCalibri[] = "Calibri";
constexpr char kArial[] = "Arial";
constexpr char kEras[] = "Eras Bold ITC";
constexpr char kBoldItalic[] = "GeomGraphicW03-BoldItalic";
constexpr char kRegularIt[] = "GeomGraphicW03-RegularIt";

// The switch has no default, so a compiler can warn when a FontName enumerator lacks a case.
FontRow row_of(FontName name)
{
    switch (name) {
    case FontName::Window:
        return {kMiriam, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    case FontName::Status:
        return {kCalibri, 9, false, false, 50, true, kNotSet};
    case FontName::Caption:
        return {kBoldItalic, 11, true, true, 75, kNotSet, kPreferDefault};
    case FontName::PortCaption:
        return {kRegularIt, 8, true, kNotSet, 75, kNotSet, kNotSet};
    case FontName::Keyboard:
        return {kCalibri, 12, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    case FontName::Small:
        return {nullptr, 9, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    case FontName::Readout:
        return {kRegularIt, 8, true, false, 75, kNotSet, kNotSet};
    case FontName::LargeCommand:
        return {kBoldItalic, 10, true, false, 75, false, kPreferDefault};
    case FontName::Icon:
        return {kArial, 14, kNotSet, kNotSet, kNotSet, kNotSet, kPreferDefault};
    case FontName::Stasis:
        return {kRegularIt, 10, true, false, 75, kNotSet, kNotSet};
    case FontName::Clock:
        return {kBoldItalic, 22, false, true, 50, kNotSet, kNotSet};
    case FontName::Date:
        return {kBoldItalic, 10, false, true, 50, kNotSet, kNotSet};
    case FontName::Title:
        return {kBoldItalic, 7, true, true, 75, kNotSet, kPreferDefault};
    case FontName::Command:
        return {kBoldItalic, 8, true, false, 75, false, kPreferDefault};
    case FontName::Quit:
        return {kEras, 10, false, kNotSet, 50, false, kPreferDefault};
    case FontName::Tiny:
        // A 1 pt size with nothing else set; it is used for the stasis picture label.
        return {nullptr, 1, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    }
    Q_UNREACHABLE();
    // Only satisfies the return path; a value outside the enum ends at Q_UNREACHABLE above.
    return {};
}

} // namespace

QFont font(FontName name)
{
    const FontRow row = row_of(name);
    QFont result;
    // The setters run in this fixed order; bold and weight are both set where listed.
    if (row.family)
        result.setFamily(QString::fromLatin1(row.family));
    if (row.point_size)
        result.setPointSize(*row.point_size);
    if (row.bold)
        result.setBold(*row.bold);
    if (row.italic)
        result.setItalic(*row.italic);
    // Weight is applied after bold, so where a row lists both, as the Caption row does with true
    // and 75, the weight value is the one that stands.
    if (row.weight)
        result.setWeight(*row.weight);
    if (row.kerning)
        result.setKerning(*row.kerning);
    if (row.style_strategy)
        result.setStyleStrategy(*row.style_strategy);
    return result;
}

} // namespace looks
