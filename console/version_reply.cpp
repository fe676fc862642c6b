/*
 * Cuts the first line of a version reply into head and version, and turns a version into a name
 * fit for a report file.
 */
#include "console/version_reply.h"

#include "console/serial_line.h"

#include <QtCore/QStringList>

VersionReply cut_version_reply(const QString &text)
{
    VersionReply reply;
    // Without an LF, indexOf gives -1 and left(-1) keeps the whole text.
    reply.line = trim_white_space(text.left(text.indexOf(QLatin1Char('\n'))));
    const QStringList parts = reply.line.split(QLatin1Char(':'));
    reply.head = parts.at(0);
    if (parts.size() > 1)
        reply.version = parts.at(1);
    return reply;
}

QString report_name_from_version(const QString &version)
{
    QString name = trim_white_space(version);
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("default");
    return name;
}
