#include "support/form_support.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtWidgets/QApplication>

#include <cstdio>

// Shows the form alone on a plain main window at the console's fixed size, so its
// looks can be checked without a controller. Prints the installed family that
// stands in for each family the form names.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BuiltForm form;
    form.window.setMinimumSize(1250, 700);
    form.window.setMaximumSize(1250, 700);

    const QFontDatabase database;
    for (const char *name : {"Miriam CLM", "Calibri", "Arial", "Eras Bold ITC", "GeomGraphicW03-BoldItalic",
                             "GeomGraphicW03-RegularIt"}) {
        const QString family = QString::fromLatin1(name);
        const QString drawn = QFontInfo(QFont(family)).family();
        std::printf("font %s: %s%s\n", name, qPrintable(drawn),
                    database.hasFamily(family) ? "" : " (not installed, substituted)");
    }
    std::fflush(stdout);

    form.window.show();
    return app.exec();
}
