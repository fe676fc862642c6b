// Draws the console's stand-in pictures into a folder (default "Resource"):
//   QT_QPA_PLATFORM=offscreen make-resources [folder]
// The operator may drop the maker's own pictures in their place under the same names.

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

// Light grey used for most strokes and text, and the accent colour used for second parts of a
// picture.
const QColor kInk(230, 230, 230);
const QColor kAccent(0, 170, 190);

// The size is set in pixels, so text fits the fixed picture sizes on any screen. Qt substitutes
// another family if DejaVu Sans is not installed.
QFont bold_font(int pixel_size)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixel_size);
    font.setBold(true);
    return font;
}

// addPolygon does not close the outline by itself. closeSubpath adds the last edge back to the
// first corner, so the outline is drawn and filled as one closed shape.
QPainterPath closed_path(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// Transparent fills keep their alpha in the ARGB32 image for PNG names. Names ending ".jpeg" are
// saved at quality 90 and the rest at the default quality, with the format taken from the suffix.
// The painter is ended before saving so all drawing is in the image. Prints "wrote" or "FAILED"
// for each file.
bool draw(const QString &path, QSize size, QColor background, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    const bool jpeg = path.endsWith(QStringLiteral(".jpeg"));
    const bool saved = image.save(path, nullptr, jpeg ? 90 : -1);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

void power_symbol(QPainter &p)
{
    p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree: it starts at 120° and runs 300° to 60°, leaving a
    // gap at the top around 90°. The line at x=48, the circle's centre (18+30), stands in that
    // gap.
    p.drawArc(QRectF(18, 20, 60, 60), 120 * 16, 300 * 16);
    p.drawLine(QPointF(48, 12), QPointF(48, 46));
}

void floppy(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Five corners with the top-right one cut off between (70,14) and (82,26).
    p.drawPath(closed_path({{14, 14}, {70, 14}, {82, 26}, {82, 82}, {14, 82}}));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(28, 14, 36, 22));
    p.setBrush(kInk);
    p.drawRect(QRectF(52, 18, 8, 14));
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(24, 50, 48, 26), 3, 3);
    p.setPen(QPen(QColor(170, 170, 170), 2));
    // Three label lines at y = 58, 63 and 68.
    for (int y = 58; y <= 68; y += 5)
        p.drawLine(30, y, 66, y);
}

void keyboard(QPainter &p)
{
    const QColor key(210, 210, 210, 170);
    p.setPen(QPen(key, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, 42, 24), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(key);
    // Three rows of seven keys on a 5-pixel pitch, so the last column spans x = 35 to 38.5 inside
    // the 42-pixel frame. The wide bar below is drawn after them.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column)
            p.drawRect(QRectF(5 + column * 5, 5 + row * 5, 3.5, 3.5));
    p.drawRect(QRectF(12, 20, 20, 3));
}

void bulb(QPainter &p, bool on)
{
    const QColor glass = on ? QColor(255, 214, 40) : QColor(120, 120, 120);
    // Rays appear only on the lit bulb. The off bulb differs only in its grey glass.
    if (on) {
        p.setPen(QPen(QColor(255, 214, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 22, 17, 22);
        p.drawLine(53, 22, 60, 22);
        p.drawLine(16, 6, 21, 11);
        p.drawLine(54, 6, 49, 11);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(QRectF(23, 5, 24, 24));
    p.drawRect(QRectF(29, 26, 12, 8));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(28, 35, 14, 10), 2, 2);
}

void logo(QPainter &p)
{
    p.setPen(kInk);
    p.setFont(bold_font(38));
    p.drawText(QRectF(10, 0, 240, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KELVANE"));
    p.fillRect(QRectF(12, 46, 200, 4), kAccent);
}

void window_icon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // A 56-pixel circle inset by 4 pixels on each side of the 64x64 icon.
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setPen(Qt::white);
    p.setFont(bold_font(36));
    p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("K"));
}

void fuel_cell(QPainter &p)
{
    p.setPen(Qt::NoPen);
    for (int plate = 0; plate < 6; ++plate)
        p.fillRect(QRectF(4 + plate * 6, 4, 4, 23), plate % 2 ? kAccent : kInk);
    p.setPen(kInk);
    p.setFont(bold_font(18));
    p.drawText(QRectF(42, 0, 39, 31), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("FC"));
}

void battery(QPainter &p)
{
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 9, 40, 24), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(43, 16, 5, 10));
    p.setBrush(QColor(60, 200, 90));
    // Three green bars at x = 8, 19 and 30 fill the body between its 3-pixel walls.
    for (int bar = 0; bar < 3; ++bar)
        p.drawRect(QRectF(8 + bar * 11, 14, 8, 14));
}

void hydrogen(QPainter &p)
{
    p.setPen(QPen(kAccent, 2.5));
    p.setBrush(Qt::NoBrush);
    // A corner radius of 13 in a 27-pixel height rounds the ends almost fully.
    p.drawRoundedRect(QRectF(2, 2, 56, 27), 13, 13);
    p.setPen(kInk);
    p.setFont(bold_font(18));
    p.drawText(QRectF(12, 0, 30, 31), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("H"));
    p.setFont(bold_font(11));
    // The smaller "2" sits lower and to the right of the H.
    p.drawText(QRectF(27, 12, 20, 19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2"));
}

void hourglass(QPainter &p)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    // The six corners cross at (30, 15.5), so one outline draws both halves of the glass. The
    // triangle below fills the lower half.
    p.drawPath(closed_path({{20, 4}, {40, 4}, {30, 15.5}, {40, 27}, {20, 27}, {30, 15.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(closed_path({{23, 25.5}, {37, 25.5}, {30, 19}}));
}

// Dark enough for light status text everywhere; rows of one colour keep the file small.
void background(QPainter &p, QColor top, QColor bottom, QColor lines)
{
    QLinearGradient gradient(0, 0, 0, 351);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // With antialiasing off, each line is one pixel row of a single colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 530, 351), gradient);
    p.setPen(lines);
    // Lines every 39 pixels at y = 39, 78 up to 312. That makes eight lines, since 351 itself is
    // excluded.
    for (int y = 39; y < 351; y += 39)
        p.drawLine(0, y, 530, y);
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication is needed before text can be drawn with fonts. The offscreen platform in
    // the usage note lets it run without a display.
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Resource"));
    // mkpath also succeeds when the folder already exists. A failure ends the program with 1
    // before any picture is drawn.
    if (!QDir().mkpath(folder.path()))
        return 1;
    // Names are used exactly as the window's style sheets and labels look them up, spaces
    // included.
    const auto at = [&](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    const QColor clear(Qt::transparent);
    const QColor black(Qt::black);

    // &= keeps drawing after a failed file, so every picture is tried, and the exit code is 1 if
    // any failed.
    bool ok = true;
    ok &= draw(at("S Transparent.png"), {96, 96}, clear, power_symbol);
    ok &= draw(at("Save Transparent.png"), {96, 96}, clear, floppy);
    ok &= draw(at("Keyboard.png"), {44, 26}, clear, keyboard);
    ok &= draw(at("Img_Lights_On.png"), {70, 50}, clear, [](QPainter &p) { bulb(p, true); });
    ok &= draw(at("Img_Lights_Off.png"), {70, 50}, clear, [](QPainter &p) { bulb(p, false); });
    // Both JPEG pictures get a black background, since JPEG has no alpha channel for a transparent
    // one.
    ok &= draw(at("kelvane_log.jpeg"), {250, 56}, black, logo);
    ok &= draw(at("Kelvane_Logo.jpeg"), {64, 64}, black, window_icon);
    ok &= draw(at("Fc.png"), {81, 31}, clear, fuel_cell);
    ok &= draw(at("Dc.png"), {51, 41}, clear, battery);
    ok &= draw(at("H2.png"), {61, 31}, clear, hydrogen);
    ok &= draw(at("stasis.png"), {61, 31}, clear, hourglass);
    ok &= draw(at("status_display_background_on.png"), {530, 351}, black,
               [](QPainter &p) { background(p, QColor(12, 52, 40), QColor(4, 22, 18), QColor(20, 70, 55)); });
    ok &= draw(at("status_display_background_off.png"), {530, 351}, black,
               [](QPainter &p) { background(p, QColor(22, 28, 48), QColor(8, 10, 20), QColor(32, 40, 64)); });
    return ok ? 0 : 1;
}
