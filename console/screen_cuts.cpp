/*
 * Splits console output at clear-screen marks and feeds the pieces through steps the caller
 * supplies. treat_pieces cuts a read with cut_at_clear_screen and builds the text handed on: the
 * first piece is joined to the screen so far, and later pieces get the mark back. It stores each
 * successful result, bounded by bound_screen_so_far, in the loop state for the next read.
 */
#include "console/screen_cuts.h"

#include <exception>

namespace {

const QLatin1String kErrorMark("Error:");
const QChar kEsc(0x1b);

} // namespace

QStringList cut_at_clear_screen(const QString &text)
{
    return text.split(QLatin1String(kClearScreen));
}

QString read_error_text(const QString &text)
{
    const int mark = text.indexOf(kErrorMark);
    if (mark < 0)
        return QString();
    const QString rest = text.mid(mark + kErrorMark.size());
    int end = rest.size();
    // The earliest of LF, CR or a second mark ends the text: for "Error: bad\r\nError: x", rest is
    // " bad\r\nError: x", CR at index 4 wins, and " bad" is returned.
    for (const int found :
         {rest.indexOf(QLatin1Char('\n')), rest.indexOf(QLatin1Char('\r')), rest.indexOf(kErrorMark)})
        if (found >= 0 && found < end)
            end = found;
    return rest.left(end);
}

QStringList values_reply_frames(const QStringList &pieces)
{
    QStringList frames;
    for (const QString &piece : pieces)
        if (piece.startsWith(QLatin1Char('|')))
            frames << QLatin1String(kClearScreen) + piece;
    return frames;
}

QString bound_screen_so_far(const QString &text)
{
    if (text.size() <= kScreenSoFarLimit)
        return text;
    const QLatin1String mark(kClearScreen);
    const bool marked = text.startsWith(mark);
    // Room is kept for the mark: a marked text of 70000 characters gives from = 70000 - (65536 -
    // 3) = 4467, and the result is 3 + 65533 = 65536 characters.
    int from = text.size() - (kScreenSoFarLimit - (marked ? mark.size() : 0));
    // Never keep half of a character that takes two code units.
    if (text.at(from).isLowSurrogate())
        ++from;
    return (marked ? QString(mark) : QString()) + text.mid(from);
}

void treat_pieces(const QString &text, ReaderLoopState &state, const PieceSteps &steps)
{
    const QStringList pieces = cut_at_clear_screen(text);
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        if (piece == kEsc)
            continue;
        if (!piece.isEmpty()) {
            QString handed = piece + QLatin1Char('\n');
            steps.new_paragraph();
            steps.trace(handed);
            // Only the first piece continues the previous screen; each later piece came after a
            // clear-screen mark, so the mark is put back.
            handed = i == 0 ? state.previous_data + handed : QLatin1String(kClearScreen) + handed;
            try {
                if (handed.contains(QLatin1Char('|')))
                    steps.parse_frame(handed);
                else
                    steps.show_text(handed);
                state.previous_data = bound_screen_so_far(handed);
            } catch (const std::exception &) {
                // A piece that cannot be shown or parsed is skipped; the screen so far stays.
            }
            // The poll needs recording on; starting from 0, the first poll comes on the sixth
            // counted piece and later ones on every fifth, because the reset to 0 is followed by
            // the increment to 1.
            if (state.count >= 5 && steps.recording()) {
                steps.values_poll();
                state.count = 0;
            }
            ++state.count;
        }
        steps.keyboard_check();
    }
}
