#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPalette>

// The form's named looks. Each is defined once; every call builds a fresh value.
namespace looks {

enum class PaletteName {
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

enum class FontName {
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

enum class SheetName {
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

// A fresh palette with exactly the listed roles set, in all three colour groups.
QPalette palette(PaletteName name);
// A fresh font on which only the listed attributes are set, in the form's order.
QFont font(FontName name);
// The exact sheet text.
QString style_sheet(SheetName name);

} // namespace looks
