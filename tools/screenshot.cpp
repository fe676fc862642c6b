#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include <cstdio>

// Saves a PNG of the whole screen, or of one window given by its native id, once
// the picture has stopped changing (the window has finished painting).
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: screenshot OUT.png [WINDOW_ID]\n");
        return 2;
    }
    WId window = 0;
    if (args.size() == 3) {
        bool ok = false;
        window = args.at(2).toULongLong(&ok, 0);
        if (!ok) {
            std::fprintf(stderr, "screenshot: not a window id: %s\n", qPrintable(args.at(2)));
            return 2;
        }
    }
    QScreen *screen = app.primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "screenshot: no screen\n");
        return 1;
    }

    // A blinking text cursor flips the picture every half second, so a grab that
    // matches either of the two before it counts as settled.
    constexpr int kSettleMs = 500;
    constexpr int kGiveUpMs = 15000;
    QElapsedTimer clock;
    clock.start();
    QImage older;
    QImage previous;
    QImage current;
    for (;;) {
        QThread::msleep(kSettleMs);
        current = screen->grabWindow(window).toImage();
        if (current.isNull()) {
            std::fprintf(stderr, "screenshot: cannot grab %s\n", window ? "that window" : "the screen");
            return 1;
        }
        if (current == previous || current == older || clock.elapsed() > kGiveUpMs)
            break;
        older = previous;
        previous = current;
    }
    if (!current.save(args.at(1), "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
