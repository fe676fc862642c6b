#pragma once

#include <QtCore/QString>

#include <optional>

// The first line of a reply to "ver", trimmed and cut at its colons.
struct VersionReply {
    // The line itself, trimmed.
    QString line;
    // The text before the first ":".
    QString head;
    // The text between the first and the second ":"; none when the line has no ":".
    std::optional<QString> version;
};

VersionReply cut_version_reply(const QString &text);

// A firmware version made fit to name a report file: trimmed, path separators and control
// characters replaced with "_", and "default" for a name that would stand for a folder.
QString report_name_from_version(const QString &version);
