/*
 * Checks how the form built by Ui_MainWindow behaves: typing into the keyboard field, which widget
 * receives a click where widgets overlap, that a plain window gets no signal connections, and that
 * setupUi connects slots named after widget signals. BuiltForm gives the bare form; ShownForm also
 * shows it for the tests that need real input delivery. PressLog and form_widget together map a
 * real mouse click back to the form's own widget that received it.
 */
#include "Gui/Ui_Feature_V3.h"
#include "support/form_support.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// receivers() is protected; a member pointer taken through a subclass reads it on any object.
struct ReceiverCount : QObject {
    // Taking &ReceiverCount::receivers is allowed inside the subclass, and the resulting member
    // pointer can then be applied to any QObject.
    static int of(const QObject *object, const char *signal)
    {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

// Remembers the first widget that a mouse press is delivered to.
class PressLog : public QObject {
public:
    QWidget *first = nullptr;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first press is kept, and only for widgets.
        if (!first && event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            first = static_cast<QWidget *>(watched);
        // Returns false so the event still reaches its widget.
        return false;
    }
};

// The form's own widget that holds a point: viewports and other inner parts count as their owner.
QWidget *form_widget(QWidget *inner, const QWidget *central)
{
    // Climbs to the direct child of the central widget; a null start, or a widget outside the
    // central widget, climbs to null.
    while (inner && inner->parentWidget() != central)
        inner = inner->parentWidget();
    return inner;
}

struct ShownForm : BuiltForm {
    ShownForm() { window.show(); }
};

} // namespace

// A window with a slot named after a form widget's signal: the form must connect it by name.
class WindowWithSlots : public QMainWindow {
    Q_OBJECT
public:
    int quit_clicks = 0;
    int light_on_clicks = 0;
public slots:
    // The names follow the on_<object name>_<signal> pattern that QMetaObject::connectSlotsByName
    // matches.
    void on_pb_quit_clicked() { ++quit_clicks; }
    void on_pb_light_on_clicked() { ++light_on_clicks; }
};

class TestFormBehaviour : public QObject {
    Q_OBJECT

private slots:
    void keyboard_field_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("plain_text");

        QTestEventList tab;
        tab.addKeyClick(Qt::Key_Tab);
        // Tab is typed into the field rather than moving focus.
        QTest::newRow("tab is typed") << tab << QStringLiteral("\t");

        QTestEventList tab_in_line;
        tab_in_line.addKeyClicks(QStringLiteral("v"));
        tab_in_line.addKeyClick(Qt::Key_Tab);
        tab_in_line.addKeyClicks(QStringLiteral("12"));
        QTest::newRow("tab inside a line") << tab_in_line << QStringLiteral("v\t12");

        QTestEventList enter;
        enter.addKeyClicks(QStringLiteral("ver"));
        enter.addKeyClick(Qt::Key_Return);
        enter.addKeyClicks(QStringLiteral("p"));
        QTest::newRow("enter ends a line") << enter << QStringLiteral("ver\np");

        QTestEventList shift_enter;
        shift_enter.addKeyClicks(QStringLiteral("a"));
        shift_enter.addKeyClick(Qt::Key_Return, Qt::ShiftModifier);
        shift_enter.addKeyClicks(QStringLiteral("b"));
        // A shifted Return inside the field reads back from toPlainText as a line feed.
        QTest::newRow("line break reads as line feed") << shift_enter << QStringLiteral("a\nb");
    }
    void keyboard_field()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, plain_text);
        ShownForm form;
        // Key events go to the focused widget only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.ui.te_keyboard->setFocus();
        QVERIFY(form.ui.te_keyboard->hasFocus());

        keys.simulate(form.ui.te_keyboard);
        QCOMPARE(form.ui.te_keyboard->toPlainText(), plain_text);
        // Focus must still be on the field after the keys, Tab included.
        QVERIFY(form.ui.te_keyboard->hasFocus());
    }

    void press_reaches_upper_widget_data()
    {
        // The points are in central widget coordinates.
        QTest::addColumn<QPoint>("point"); // in the central widget
        QTest::addColumn<QString>("widget");

        QTest::newRow("light on over keyboard") << QPoint(900, 490) << "pb_light_on";
        QTest::newRow("light off over keyboard") << QPoint(860, 490) << "pb_light_off";
        QTest::newRow("keyboard between the lights") << QPoint(890, 490) << "te_keyboard";
        // Rows 122 and 123, and 472 and 473, pin the exact edges between caption bar, display and
        // keyboard.
        QTest::newRow("caption bar over display, left") << QPoint(411, 122) << "label";
        QTest::newRow("caption bar over display, middle") << QPoint(676, 122) << "label";
        QTest::newRow("caption bar over display, right") << QPoint(940, 122) << "label";
        QTest::newRow("display below caption bar") << QPoint(676, 123) << "pte_status_message";
        QTest::newRow("display last row") << QPoint(676, 472) << "pte_status_message";
        QTest::newRow("keyboard first row") << QPoint(676, 473) << "te_keyboard";
        QTest::newRow("line over START") << QPoint(1100, 80) << "line_7";
        QTest::newRow("START beside its line") << QPoint(990, 80) << "pb_start";
        QTest::newRow("line over END") << QPoint(1100, 460) << "line_9";
        // x 1200 and 1199 pin the edge between the quit button and the clock.
        QTest::newRow("quit over clock") << QPoint(1200, 25) << "pb_quit";
        QTest::newRow("clock beside quit") << QPoint(1199, 25) << "l_time";
    }
    void press_reaches_upper_widget()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, widget);
        ShownForm form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QWidget *central = form.ui.centralwidget;
        // childAt returns the topmost child at the point; form_widget then maps an inner part to
        // its owner.
        QCOMPARE(form_widget(central->childAt(point), central)->objectName(), widget);

        auto *button = form.window.findChild<QAbstractButton *>(widget);
        std::unique_ptr<QSignalSpy> clicks;
        if (button)
            clicks = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        PressLog log;
        // An application-wide filter sees the press before any widget handles it.
        qApp->installEventFilter(&log);
        // Clicking through the window handle sends the press the way real input arrives, so Qt's
        // own routing picks the receiver.
        QTest::mouseClick(form.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          central->mapTo(&form.window, point));
        qApp->removeEventFilter(&log);

        QVERIFY(log.first);
        QCOMPARE(form_widget(log.first, central)->objectName(), widget);
        // A button under the point must emit clicked exactly once.
        if (clicks)
            QCOMPARE(clicks->count(), 1);
    }

    void plain_window_gets_no_connections()
    {
        BuiltForm form;
        const QList<QPushButton *> buttons = form.ui.centralwidget->findChildren<QPushButton *>();
        // The central widget holds 17 push buttons, none of which may have a receiver for clicked
        // or pressed.
        QCOMPARE(buttons.size(), 17);
        for (const QPushButton *button : buttons) {
            QCOMPARE(ReceiverCount::of(button, SIGNAL(clicked(bool))), 0);
            QCOMPARE(ReceiverCount::of(button, SIGNAL(pressed())), 0);
        }
        QCOMPARE(ReceiverCount::of(form.ui.cb_baudrate, SIGNAL(currentIndexChanged(int))), 0);
        QCOMPARE(ReceiverCount::of(form.ui.te_keyboard, SIGNAL(textChanged())), 0);
    }

    void slots_are_connected_by_name()
    {
        WindowWithSlots window;
        Ui_MainWindow ui;
        // setupUi on a window that has matching slots connects them by name, so each click reaches
        // its slot.
        ui.setupUi(&window);
        ui.pb_quit->click();
        ui.pb_light_on->click();
        ui.pb_light_on->click();
        QCOMPARE(window.quit_clicks, 1);
        QCOMPARE(window.light_on_clicks, 2);
    }
};

QTEST_MAIN(TestFormBehaviour)
#include "test_form_behaviour.moc"
