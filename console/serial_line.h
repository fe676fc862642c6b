#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QSerialPort;

// The paced write and the timed read throw SerialFailure; kind() says whether there was no port object,
// the port itself failed (description() is then the port's own error text) or the bytes were no UTF-8.
class SerialFailure : public std::runtime_error {
public:
    enum class Kind { NoPort, Port, InvalidText };

    SerialFailure(Kind kind, const QString &description);
    Kind kind() const { return kind_; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    Kind kind_;
};

constexpr std::chrono::milliseconds kCharacterWait{200};
constexpr std::chrono::milliseconds kReadWait{300};
// A line that does not take a character within this time counts as failed, so a stuck line never
// blocks its caller for good.
constexpr std::chrono::milliseconds kWriteTimeout{2000};
// What the port object takes in ahead of its reader. While nobody reads (the GUI thread holds the
// open port between a failed command and the stop), Qt would otherwise keep buffering the line.
constexpr qint64 kReadBufferSize = 1 << 20;

// Sends the command and a CR, one code point per write with kCharacterWait before each, then traces
// the command. Stops at the first character that cannot be written.
void paced_write(QSerialPort *port, const QString &command);

struct PhaseMarkers {
    bool starting = false;   // "Entering to Starting phase"
    bool system_off = false; // "System Off"
};

struct TimedRead {
    QString text;
    PhaseMarkers markers;
};

// Waits kReadWait, then takes exactly the bytes waiting on the port, decoded and trimmed.
// Reacting to the markers is the caller's business.
TimedRead timed_read(QSerialPort *port);

// Sets name, baud rate (a whole number as text) and raw 8N1 without flow control on a closed port
// and opens it for reading and writing.
bool open_port(QSerialPort &port, const QString &com, const QString &baud_rate);
// A new port object without parent, opened as by open_port; none when anything fails.
std::unique_ptr<QSerialPort> create_port(const QString &com, const QString &baud_rate);

// Strict UTF-8: none for invalid bytes or a character cut at the end.
std::optional<QString> decode_utf8(const QByteArray &bytes);
// Removes tab, LF, VT, FF, CR, 0x1C-0x1F, U+0085 and the Unicode space, line and paragraph
// separators at both ends; ESC is kept.
QString trim_white_space(const QString &text);
PhaseMarkers find_phase_markers(const QString &text);
// Control characters from the line, made visible for trace lines.
QString escape_control_characters(const QString &text);
