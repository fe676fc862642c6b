/*
 * Checks that every direct child of the main window's central widget, plus the two combo boxes,
 * holds the property values the form sets and otherwise matches a freshly created widget of the
 * same class. properties_by_class picks which properties are compared for each class, and
 * explicit_settings gives the form's own values by object name. property_data crosses the two into
 * one row per widget and property, and an invalid expected value stands for "as a fresh widget".
 * property() reads the built widget and, when needed, a fresh one through read, which turns the
 * pixmap into a three-way state string. A single BuiltForm serves every test function and is only
 * ever read.
 */
#include "Gui/Ui_Feature_V3.h"
#include "support/form_support.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <map>
#include <memory>

namespace {

// The by-value overload cannot tell an empty pixmap from no pixmap at all.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
QString pixmap_state(const QLabel *label)
{
    // The pointer overload returns null when no pixmap was ever set, which the by-value overload
    // cannot report.
    const QPixmap *pixmap = label->pixmap();
    if (!pixmap)
        return QStringLiteral("none");
    return pixmap->isNull() ? QStringLiteral("empty") : QStringLiteral("image");
}
QT_WARNING_POP

QVariant read(const QWidget *widget, const QByteArray &property)
{
    // Only the QLabel list names "pixmap", so the widget here is a label, and the result is
    // "none", "empty" or "image" rather than the pixmap itself.
    if (property == "pixmap")
        return pixmap_state(qobject_cast<const QLabel *>(widget));
    return widget->property(property.constData());
}

// The map is keyed by the exact runtime class name, so a subclass needs its own entry.
// std::map::at throws for a content widget whose class is not listed.
const std::map<QByteArray, QList<QByteArray>> &properties_by_class()
{
    // QPlainTextEdit and QTextEdit share this list, so both classes must expose every name in it.
    // readOnly has no explicit setting, so it is compared against a fresh widget.
    static const QList<QByteArray> text_field{"enabled",
                                              "layoutDirection",
                                              "autoFillBackground",
                                              "frameShape",
                                              "frameShadow",
                                              "lineWidth",
                                              "verticalScrollBarPolicy",
                                              "horizontalScrollBarPolicy",
                                              "tabChangesFocus",
                                              "undoRedoEnabled",
                                              "readOnly"};
    // Built once on first call and kept for the rest of the run.
    static const std::map<QByteArray, QList<QByteArray>> table{
        {"QPushButton",
         {"enabled", "focusPolicy", "mouseTracking", "tabletTracking", "acceptDrops", "layoutDirection",
          "autoFillBackground", "shortcut", "autoDefault", "flat"}},
        {"QLabel",
         {"enabled", "layoutDirection", "autoFillBackground", "alignment", "indent", "scaledContents",
          "pixmap"}},
        {"QFrame", {"enabled", "frameShape", "frameShadow", "lineWidth"}},
        {"QPlainTextEdit", text_field},
        {"QTextEdit", text_field},
        {"QComboBox", {"enabled", "autoFillBackground", "frame", "modelColumn", "editable"}},
    };
    return table;
}

using Settings = std::map<QByteArray, QVariant>;

// pb_quit passes true and the twelve command buttons in explicit_settings pass false; nothing else
// differs between them.
Settings command_button_settings(bool tablet_tracking)
{
    return {{"mouseTracking", true},
            {"tabletTracking", tablet_tracking},
            {"acceptDrops", true},
            {"autoFillBackground", false},
            {"shortcut", QKeySequence()},
            {"autoDefault", false},
            {"flat", false}};
}

// What the form sets on each content widget; every other property of the class's list keeps the
// value of a freshly built widget.
std::map<QString, Settings> explicit_settings()
{
    // fromValue gives each value the enum's own type instead of a plain int.
    const QVariant ltr = QVariant::fromValue(Qt::LeftToRight);
    const QVariant center = QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // Matches what read returns for a label whose pixmap exists but is null.
    const QVariant empty_pixmap = QStringLiteral("empty");
    std::map<QString, Settings> settings{
        {"pte_status_message",
         {{"enabled", true},
          {"layoutDirection", ltr},
          {"autoFillBackground", false},
          {"frameShape", QVariant::fromValue(QFrame::NoFrame)},
          {"frameShadow", QVariant::fromValue(QFrame::Plain)},
          {"lineWidth", 1},
          {"verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAsNeeded)},
          {"undoRedoEnabled", true}}},
        {"te_keyboard",
         {{"layoutDirection", ltr},
          {"autoFillBackground", false},
          {"frameShape", QVariant::fromValue(QFrame::NoFrame)},
          {"frameShadow", QVariant::fromValue(QFrame::Plain)},
          {"lineWidth", 0},
          {"verticalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff)},
          {"horizontalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOff)},
          {"tabChangesFocus", false},
          {"undoRedoEnabled", true}}},
        {"pb_save", {{"autoFillBackground", false}}},
        {"pb_start_stop", {{"autoFillBackground", false}}},
        {"label_34", {{"scaledContents", false}}},
        {"label_35", {{"scaledContents", false}}},
        {"pb_company",
         {{"focusPolicy", QVariant::fromValue(Qt::NoFocus)},
          {"layoutDirection", ltr},
          {"autoFillBackground", false},
          {"flat", true}}},
        {"l_fc_img",
         {{"layoutDirection", ltr},
          {"autoFillBackground", false},
          {"pixmap", empty_pixmap},
          {"scaledContents", true}}},
        {"l_battery_img", {{"pixmap", empty_pixmap}, {"scaledContents", true}, {"indent", 0}}},
        {"l_hydrogen_img", {{"pixmap", empty_pixmap}, {"scaledContents", true}, {"indent", 0}}},
        {"l_stasis_img", {{"autoFillBackground", false}, {"pixmap", empty_pixmap}, {"scaledContents", true}}},
        {"pb_stasis_select", {{"layoutDirection", ltr}, {"flat", false}}},
        {"l_time", {{"alignment", center}}},
        {"l_date", {{"layoutDirection", QVariant::fromValue(Qt::RightToLeft)}, {"alignment", center}}},
        {"pb_quit", command_button_settings(true)},
    };
    // Groups that share identical settings are filled by loops; operator[] would overwrite any
    // name already present in the initializer.
    for (const char *frame : {"frame_8", "frame_9"})
        settings[frame] = {{"frameShape", QVariant::fromValue(QFrame::StyledPanel)},
                           {"frameShadow", QVariant::fromValue(QFrame::Raised)}};
    for (const char *box : {"cb_com_port", "cb_baudrate"})
        settings[box] = {{"autoFillBackground", false}, {"frame", false}, {"modelColumn", 0}};
    for (const char *line : {"line_3", "line_4", "line_5", "line_6", "line_7", "line_8", "line_9", "line_10"})
        settings[line] = {{"frameShape", QVariant::fromValue(QFrame::HLine)},
                          {"frameShadow", QVariant::fromValue(QFrame::Sunken)}};
    for (const char *button :
         {"pb_start", "pb_purge", "pb_fan_auto", "pb_fan_speed_increase_5", "pb_fan_speed_decrease_5",
          "pb_fan_speed_decrease_1", "pb_fan_speed_increase_1", "pb_end", "pb_version", "pb_help",
          "pb_light_on", "pb_light_off"})
        settings[button] = command_button_settings(false);
    return settings;
}

// Only direct children are collected, so deeper widgets are not compared unless appended by hand
// as the two combo boxes are.
QList<QWidget *> content_widgets(const Ui_MainWindow &ui)
{
    QList<QWidget *> widgets =
        ui.centralwidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    widgets << ui.cb_com_port << ui.cb_baudrate;
    return widgets;
}

} // namespace

// Data-driven check of widget properties against one shared form.
class TestFormProperties : public QObject {
    Q_OBJECT

    std::unique_ptr<BuiltForm> form;

private slots:
    // All rows read the same form, so it is built once rather than once per row.
    void initTestCase() { form = std::make_unique<BuiltForm>(); }
    void cleanupTestCase() { form.reset(); }

    void property_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected"); // invalid: as a freshly built widget of the class

        const auto settings = explicit_settings();
        const QList<QWidget *> widgets = content_widgets(form->ui);
        // A widget added to or removed from the form fails here, before any rows exist.
        QCOMPARE(widgets.size(), 81);
        for (const QWidget *widget : widgets) {
            const QString name = widget->objectName();
            const auto own = settings.find(name);
            const QList<QByteArray> &names = properties_by_class().at(widget->metaObject()->className());
            // Every property the form sets must be listed for its class; otherwise the setting
            // would produce no row and go unchecked.
            if (own != settings.end())
                for (const auto &setting : own->second)
                    QVERIFY2(names.contains(setting.first), setting.first.constData());
            for (const QByteArray &property : names) {
                QVariant expected;
                // count is used instead of at, because most properties have no explicit value.
                if (own != settings.end() && own->second.count(property))
                    expected = own->second.at(property);
                // For example the row "pb_quit tabletTracking" expects true, while "pb_quit
                // enabled" carries an invalid value and falls back to a fresh QPushButton.
                QTest::addRow("%s %s", qPrintable(name), property.constData())
                    << name << property << expected;
            }
        }
    }
    void property()
    {
        QFETCH(QString, widget);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        const QWidget *built = form->window.findChild<QWidget *>(widget);
        QVERIFY(built);
        if (!expected.isValid()) {
            // fresh_widget receives the class name of the built widget; a null result fails the
            // row.
            const std::unique_ptr<QWidget> fresh = fresh_widget(built->metaObject()->className());
            QVERIFY(fresh);
            expected = read(fresh.get(), property);
        }
        const QVariant actual = read(built, property);
        // A property the class does not have reads as invalid, and this check stops it from
        // passing by equalling an equally invalid fresh value.
        QVERIFY2(actual.isValid(), property.constData());
        QCOMPARE(actual, expected);
    }

    void status_display_stays_editable()
    {
        // The text fields are also checked through their getters, independent of the property
        // rows.
        QVERIFY(!form->ui.pte_status_message->isReadOnly());
        QVERIFY(!form->ui.te_keyboard->isReadOnly());
        // The status field must still accept typing through its interaction flags, not just report
        // readOnly as false.
        QVERIFY(form->ui.pte_status_message->textInteractionFlags() & Qt::TextEditable);
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestFormProperties)
#include "test_form_properties.moc"
