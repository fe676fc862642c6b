/*
 * Maps each sheet name to a fixed string literal and hands it out as a QString. text_of holds all
 * the texts in one switch, and style_sheet decodes the chosen literal byte by byte as Latin-1.
 * Nothing is built or cached: each call makes a new QString.
 */
#include "Gui/looks.h"

namespace looks {
namespace {

// Each text is kept exactly as written, stray characters and line feeds included:
// Qt's sheet parser decides what they mean.
const char *text_of(SheetName name)
{
    switch (name) {
    case SheetName::Black:
        return "background-color: rgb(0, 0, 0);";
    case SheetName::Status:
        return "background-color: rgb(30, 30,30);";
    case SheetName::Caption:
        // Opens with a line feed; each pair of close stop positions (0.373979 and 0.373991) gives
        // the red band an almost hard edge.
        return "\nborder: 2px solid qconicalgradient(cx:1, cy:0, angle:270, stop:0 rgb(40,40,40), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case SheetName::Button:
        // Three QPushButton rules: rounded corners, a dark background and red on hover.
        return "QPushButton {border-radius: 7;}\n"
               "QPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}";
    case SheetName::Keyboard:
        return "background-color: rgb(60, 60, 60);";
    case SheetName::ChoiceFrame:
        return "background-color: rgb(202, 202, 202);";
    case SheetName::Choice:
        return "QComboBox::hover{background-color: rgb(130, 130, 130);}";
    case SheetName::ReadoutLine:
        // The same border gradient as Caption but at angle 220, over a dark red background.
        return "background-color: rgb(100, 0, 0);\n"
               "border: 2px solid qconicalgradient(cx:1, cy:0, angle:220, stop:0 rgb(40,40,40), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(40,40,40), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(40,40,40), stop:1 rgb(40,40,40));";
    case SheetName::Start:
        // Button's three rules followed by a border declaration at angle 200 with grey(45) stops.
        return "QPushButton {border-radius: 7;}\n"
               "QPushButton{background-color: rgb(30, 30, 30);}\n"
               "QPushButton::hover{background-color: rgb(180, 0, 0);}\n"
               "border: 2px solid qconicalgradient(cx:1, cy:0, angle:200, stop:0 rgb(45,45,45), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(45,45,45), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(45,45,45), stop:1 rgb(45,45,45));";
    case SheetName::Logo:
        return "image: url(:/logo/kelvane_log.jpeg);";
    case SheetName::Empty:
        // An empty sheet, which removes any sheet set earlier on a widget.
        return "";
    case SheetName::Quit:
        // The doubled backslash puts a literal backslash and an n into the text, followed by two
        // real line feeds.
        return "QPushButton::hover{background-color: rgb(180, 0, 0);}\\n\n\n";
    case SheetName::CommandLine:
        return "background-color: rgb(100, 0, 0);\n"
               "border: 2px solid qconicalgradient(cx:1, cy:0, angle:220, stop:0 rgb(30,30,30), "
               "stop:0.373979 rgb(255,0,0), stop:0.373991 rgb(30,30,30), stop:0.624018 rgb(0,0,0), "
               "stop:0.624043 rgb(30,30,30), stop:1 rgb(30,30,30));";
    case SheetName::LightOn:
        return "border-image: url(:/logo/Img_Lights_On.png);";
    case SheetName::LightOff:
        return "border-image: url(:/logo/Img_Lights_off.png);";
    }
    // Reached only with a value outside the enumeration; the empty text after it keeps the return
    // defined.
    Q_UNREACHABLE();
    return "";
}

} // namespace

QString style_sheet(SheetName name)
{
    // Latin-1 decoding maps each byte to one character, which fits because every literal here is
    // ASCII.
    return QString::fromLatin1(text_of(name));
}

} // namespace looks
