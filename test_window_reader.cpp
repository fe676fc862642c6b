/*
 * Runs the reader loop on the reader thread. Each timed read is traced, its error text is stored
 * under state_mutex, and its pieces go to treat_pieces, whose steps emit queued signals to the
 * GUI. Any exception ends the loop and hands a stop for its own connection back to the GUI thread.
 */
#include "console/platform.h"
#include "console/screen_cuts.h"
#include "console/serial_line.h"
#include "test_window.h"

#include <exception>

namespace {

void trace(const QString &what, const QString &text)
{
    write_trace_line(what + escape_control_characters(text));
}

} // namespace

void TestWindow::_run()
{
    // Read once at the start, so a failure stop names the connection this loop served, not a later
    // one.
    const int connection = open_connection;
    ReaderLoopState state;
    PieceSteps steps;
    steps.new_paragraph = [this] { emit sig_update_mesg(QStringLiteral("\n")); };
    steps.trace = [](const QString &piece) { trace(QStringLiteral("piece: "), piece); };
    steps.parse_frame = [this](const QString &text) { update_values(text); };
    steps.show_text = [this](const QString &text) { update_clear_status_display(text); };
    steps.recording = [this] { return file_save == 1; };
    steps.values_poll = [this] { file_save_process(); };
    steps.keyboard_check = [this] { verify_keyboard_entry(); };
    try {
        while (read_continue) {
            const QString text = read_fc();
            trace(QStringLiteral("received: "), text);
            // Widgets belong to the GUI thread, so the clock update is queued rather than called.
            hand_over([this] { update_date_time(); });
            {
                // The lock covers only the assignment; reading and piece handling run unlocked.
                const std::lock_guard<std::mutex> lock(state_mutex);
                error_data = read_error_text(text);
            }
            treat_pieces(text, state, steps);
        }
    } catch (const std::exception &) {
        // Queued, not called: stop_condition waits for this very thread, so it must run on the GUI
        // thread after the loop has returned.
        hand_over([this, connection] { stop_handed_over(connection); });
    }
}

void TestWindow::file_save_process()
{
    write_to_fc(QStringLiteral("values"));
    const QStringList pieces = cut_at_clear_screen(read_fc());
    QStringList quoted;
    for (const QString &piece : pieces)
        quoted << QLatin1Char('"') + escape_control_characters(piece) + QLatin1Char('"');
    write_trace_line(QStringLiteral("values reply: [%1]").arg(quoted.join(QStringLiteral(", "))));
    // Parse failures are taken frame by frame, so one bad frame does not stop the others.
    for (const QString &frame : values_reply_frames(pieces)) {
        try {
            update_values(frame);
        } catch (const std::exception &) {
            // A frame that does not parse is passed over; the next one may.
        }
    }
}

void TestWindow::update_clear_status_display(const QString &text)
{
    const QLatin1String mark(kClearScreen);
    // Text that begins with the clear-screen mark empties the display and then shows the rest;
    // otherwise the text is appended.
    if (text.startsWith(mark)) {
        emit sig_clear_update_mesg();
        emit sig_update_mesg(text.mid(mark.size()));
    } else {
        emit sig_update_mesg(text);
    }
}
