#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

// The controller begins every screen with ESC and this mark; the ESC stays with the text before it.
constexpr char kClearScreen[] = "[2J";

// The screen so far is kept to this many characters, its clear-screen mark in front included, so
// that a screen that never ends cannot take up memory without limit.
constexpr int kScreenSoFarLimit = 64 * 1024;

// The text cut at every clear-screen mark: k marks give k + 1 pieces, empty ones included.
QStringList cut_at_clear_screen(const QString &text);

// The text after the first "Error:" up to the first LF, CR or further "Error:"; "" without one.
QString read_error_text(const QString &text);

// The pieces of a reply to "values" that are reading frames, each with the clear-screen mark put
// back in front.
QStringList values_reply_frames(const QStringList &pieces);

// The last kScreenSoFarLimit characters of a screen, with its clear-screen mark kept in front so
// that showing it still clears the display.
QString bound_screen_so_far(const QString &text);

// What one reader loop carries from one read to the next.
struct ReaderLoopState {
    // Handled pieces since the loop began or since its last values poll.
    int count = 0;
    // The last handed-on text whose handling succeeded.
    QString previous_data;
};

// The steps that the pieces of a read go through. parse_frame and show_text signal a failure by
// throwing a std::exception, which is dropped; a failure of values_poll or keyboard_check ends
// the treatment of the read and goes to the caller.
struct PieceSteps {
    std::function<void()> new_paragraph;
    std::function<void(const QString &piece)> trace;
    std::function<void(const QString &text)> parse_frame;
    std::function<void(const QString &text)> show_text;
    std::function<bool()> recording;
    std::function<void()> values_poll;
    std::function<void()> keyboard_check;
};

// Treats the pieces of one read in order: a piece that is exactly ESC is passed over, an empty one
// gets the keyboard check alone, every other one is shown or parsed, counted towards the values
// poll and followed by the keyboard check.
void treat_pieces(const QString &text, ReaderLoopState &state, const PieceSteps &steps);
