/*
 * Drives a serial line with paced writes and timed reads, and provides the text helpers they use.
 * paced_write and timed_read both go through open_or_throw before touching the port, turn Qt
 * failures into SerialFailure, and block the calling thread with fixed sleeps. timed_read passes
 * the received bytes through decode_utf8, trim_white_space and find_phase_markers, in that order.
 * open_port and create_port set up a port from text settings and reject an empty name or a bad
 * baud rate before applying any setting.
 */
#include "console/serial_line.h"

#include "console/platform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextCodec>
#include <QtSerialPort/QSerialPort>

#include <thread>

namespace {

QSerialPort &open_or_throw(QSerialPort *port)
{
    if (!port)
        throw SerialFailure(SerialFailure::Kind::NoPort, QStringLiteral("No serial port has been set up"));
    // A closed port's errorString() still holds whatever failed last; Qt's own wording fits better.
    if (!port->isOpen())
        throw SerialFailure(SerialFailure::Kind::Port,
                            QCoreApplication::translate("QSerialPort", "Device is not open"));
    return *port;
}

[[noreturn]] void throw_port_failure(const QSerialPort &port)
{
    throw SerialFailure(SerialFailure::Kind::Port, port.errorString());
}

bool is_trimmed(QChar c)
{
    // Covers 0x09-0x0D, 0x1C-0x1F and U+0085; ESC (0x1B) falls between the two ranges and is kept.
    const ushort code = c.unicode();
    if ((code >= 0x09 && code <= 0x0d) || (code >= 0x1c && code <= 0x1f) || code == 0x85)
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

std::optional<qint32> parse_baud_rate(const QString &text)
{
    // Nine digits at most, so that the number fits.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
    // Nine digits stay at or below 999,999,999, under the qint32 maximum, so toInt cannot
    // overflow; all-zero text such as "000" is refused next.
    const qint32 rate = text.toInt();
    if (rate <= 0)
        return std::nullopt;
    return rate;
}

} // namespace

SerialFailure::SerialFailure(Kind kind, const QString &description)
    : std::runtime_error(description.toStdString()), kind_(kind)
{
}

void paced_write(QSerialPort *port, const QString &command)
{
    const QString line = command + QLatin1Char('\r');
    for (int i = 0; i < line.size();) {
        // A valid surrogate pair is sent as one write so the encoder sees the whole code point; a
        // lone surrogate is sent by itself.
        const bool pair =
            line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate();
        const QByteArray bytes = line.mid(i, pair ? 2 : 1).toUtf8();
        i += pair ? 2 : 1;
        std::this_thread::sleep_for(kCharacterWait);
        // The port is checked after each character's wait, so a port closed partway through fails
        // on the next character.
        QSerialPort &open = open_or_throw(port);
        // A short write, or no completion within kWriteTimeout, throws with the port's own error
        // text.
        if (open.write(bytes) != bytes.size() ||
            !open.waitForBytesWritten(static_cast<int>(kWriteTimeout.count())))
            throw_port_failure(open);
    }
    // Reached only when every character went out, since any failure throws first.
    write_trace_line(QStringLiteral("sent: ") + escape_control_characters(command));
}

TimedRead timed_read(QSerialPort *port)
{
    std::this_thread::sleep_for(kReadWait);
    QSerialPort &open = open_or_throw(port);
    // error() keeps the last error until cleared, and a time-out here only means nothing was waiting.
    open.clearError();
    // A zero wait collects what has already arrived without blocking any further.
    open.waitForReadyRead(0);
    if (open.error() != QSerialPort::NoError && open.error() != QSerialPort::TimeoutError)
        throw_port_failure(open);
    const qint64 count = open.bytesAvailable();
    const QByteArray bytes = open.read(count);
    // Fewer bytes than counted means the port failed between the count and the read.
    if (bytes.size() != count)
        throw_port_failure(open);
    const std::optional<QString> text = decode_utf8(bytes);
    if (!text)
        throw SerialFailure(SerialFailure::Kind::InvalidText,
                            QStringLiteral("The bytes received are not valid UTF-8"));
    TimedRead result;
    result.text = trim_white_space(*text);
    // Markers are searched for in the trimmed text.
    result.markers = find_phase_markers(result.text);
    return result;
}

bool open_port(QSerialPort &port, const QString &com, const QString &baud_rate)
{
    const std::optional<qint32> rate = parse_baud_rate(baud_rate);
    // Nothing is set on the port when the name is empty or the rate is invalid, for example
    // "57600x".
    if (com.isEmpty() || !rate)
        return false;
    port.setPortName(com);
    port.setBaudRate(*rate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setReadBufferSize(kReadBufferSize);
    return port.open(QIODevice::ReadWrite);
}

std::unique_ptr<QSerialPort> create_port(const QString &com, const QString &baud_rate)
{
    auto port = std::make_unique<QSerialPort>();
    // On failure the unique_ptr deletes the unopened port on return.
    if (!open_port(*port, com, baud_rate))
        return nullptr;
    return port;
}

std::optional<QString> decode_utf8(const QByteArray &bytes)
{
    // IgnoreHeader keeps a leading byte-order mark as a character instead of dropping it.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    // MIB 106 is UTF-8; a non-zero remainingChars means the bytes ended inside a character.
    const QString text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    return text;
}

QString trim_white_space(const QString &text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && is_trimmed(text.at(begin)))
        ++begin;
    // end never passes begin, so text made only of white space gives an empty string.
    while (end > begin && is_trimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

PhaseMarkers find_phase_markers(const QString &text)
{
    PhaseMarkers markers;
    markers.starting = text.contains(QLatin1String("Entering to Starting phase"));
    markers.system_off = text.contains(QLatin1String("System Off"));
    return markers;
}

QString escape_control_characters(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}
