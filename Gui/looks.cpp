/*
 * Each function ignores the name it is given and returns a default-constructed value.
 */
#include "Gui/looks.h"

namespace looks {

QPalette palette(PaletteName)
{
    return QPalette();
}

QFont font(FontName)
{
    return QFont();
}

QString style_sheet(SheetName)
{
    return QString();
}

} // namespace looks
