/*
 * Checks which texts the form shows, with and without a translator, and which texts go through the
 * translate call, in what order and under what context. RecordingTranslator answers each lookup
 * with the source text wrapped in << and >>. As a result, a translated run shows marked texts only
 * where the form translates and plain texts elsewhere. shown_texts describes, for each widget or
 * combo item, the text it should show and whether that text is translatable, and text_shown reads
 * that text according to the widget's kind. setup_translated wraps setupUi so that only lookups
 * made during setup are recorded. Further tests check the form's state at the first lookup, the
 * combo boxes, the two text fields' documents, the set and order of "l_" names, and that the
 * listed image resources do not exist.
 */
#include "Gui/Ui_Feature_V3.h"
#include "support/form_support.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace {

// For example "FC_V" becomes "<<FC_V>>", which cannot be confused with any untranslated text the
// form shows.
QString marked(const QString &source)
{
    return QStringLiteral("<<") + source + QStringLiteral(">>");
}

// Answers every lookup with a marked text and keeps each lookup, so that a test sees which texts
// go through the translate call, in which order and under which context.
class RecordingTranslator : public QTranslator {
public:
    // One recorded translate call, decoded from UTF-8.
    struct Lookup {
        QString context;
        QString source;
    };
    QVector<Lookup> lookups;
    // Runs once, just before the first lookup is stored, so its checks see the form exactly as it
    // stands when translated texts start being set.
    std::function<void()> on_first_lookup;
    // Installing a translator makes Qt itself look up the layout direction; that is not the form's.
    bool recording = false;

    bool isEmpty() const override { return false; }
    // The method is const but records through a const_cast. The disambiguation and plural
    // arguments are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        auto *self = const_cast<RecordingTranslator *>(this);
        if (!recording)
            return QString();
        if (lookups.isEmpty() && on_first_lookup)
            self->on_first_lookup();
        self->lookups.push_back({QString::fromUtf8(context), QString::fromUtf8(source)});
        return marked(QString::fromUtf8(source));
    }
};

// Recording is switched on only after installation and the translator is removed right after
// setupUi, so the recorded lookups are exactly those made during setup. The translator must
// outlive the call.
void setup_translated(QMainWindow &window, Ui_MainWindow &ui, RecordingTranslator &translator)
{
    QCoreApplication::installTranslator(&translator);
    translator.recording = true;
    ui.setupUi(&window);
    QCoreApplication::removeTranslator(&translator);
}

// A degree sign followed by C, used as the unit of the temperature readout.
const QString kDegreeC = QString(QChar(0x00b0)) + QLatin1Char('C');

// The form's translatable texts in the order in which they are set; the keyboard field's
// document is checked on its own.
QStringList translatable_sources()
{
    // Repeated entries such as "0", "V" and "Bar" are separate lookups for different widgets. The
    // null entry at index 5 stands for the keyboard field's rich text, which every_lookup_in_order
    // compares on its own.
    return {QStringLiteral("MainWindow"),
            QStringLiteral("\nWelcome to Kelvane"),
            QStringLiteral("STATUS DISPLAY"),
            QStringLiteral("Com Port"),
            QStringLiteral("Baud Rate"),
            QString(), // keyboard document
            QStringLiteral("9600"),
            QStringLiteral("19400"),
            QStringLiteral("38400"),
            QStringLiteral("57600"),
            QStringLiteral("74880"),
            QStringLiteral("115200"),
            QStringLiteral("V"),
            QStringLiteral("0"),
            QStringLiteral("FC_V"),
            QStringLiteral("%"),
            QStringLiteral("0"),
            QStringLiteral("ENERGY"),
            QStringLiteral("Wh"),
            QStringLiteral("0"),
            kDegreeC,
            QStringLiteral("FC_W"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("FAN"),
            QStringLiteral("W"),
            QStringLiteral("FC_T"),
            QStringLiteral("FC_A"),
            QStringLiteral("0"),
            QStringLiteral("A"),
            QStringLiteral("I_SET"),
            QStringLiteral("V_SET"),
            QStringLiteral("0"),
            QStringLiteral("A"),
            QStringLiteral("0"),
            QStringLiteral("V"),
            QStringLiteral("STASIS"),
            QStringLiteral("0"),
            QStringLiteral("S. ENTRY"),
            QStringLiteral("V"),
            QStringLiteral("0"),
            QStringLiteral("V"),
            QStringLiteral("UCB_V"),
            QStringLiteral("Bar"),
            QStringLiteral("0"),
            QStringLiteral("H2P2"),
            QStringLiteral("Bar"),
            QStringLiteral("Tank-P"),
            QStringLiteral("H2P1"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("Bar"),
            QStringLiteral("18:26"),
            QStringLiteral("FEBRAURY 30, 2023"),
            QStringLiteral("MORVELT VESTRALUNE")};
}

// Qt's own rich text for an empty field whose body font is Calibri 12 pt.
QString empty_calibri_document()
{
    // The expected text is produced by QTextDocument itself, so the form's stored rich text must
    // match what toHtml emits exactly.
    QTextDocument document;
    QFont body;
    body.setFamily(QStringLiteral("Calibri"));
    body.setPointSize(12);
    document.setDefaultFont(body);
    return document.toHtml();
}

// One expected text. translatable false means the text is set without a lookup, so it appears
// unmarked even when a translator is installed.
struct ShownText {
    const char *object;
    int item; // item of a combo box, -1 for the widget's own text
    QString source;
    bool translatable;
};

QVector<ShownText> shown_texts()
{
    QVector<ShownText> rows{
        {"MainWindow", -1, QStringLiteral("MainWindow"), true},
        {"pte_status_message", -1, QStringLiteral("\nWelcome to Kelvane"), true},
        {"label", -1, QStringLiteral("STATUS DISPLAY"), true},
        {"label_34", -1, QStringLiteral("Com Port"), true},
        {"label_35", -1, QStringLiteral("Baud Rate"), true},
        {"pb_stasis_select", -1, QStringLiteral("STASIS"), true},
        {"l_time", -1, QStringLiteral("18:26"), true},
        {"l_date", -1, QStringLiteral("FEBRAURY 30, 2023"), true},
        {"label_2", -1, QStringLiteral("MORVELT VESTRALUNE"), true},
        {"pb_start", -1, QStringLiteral("START"), false},
        {"pb_purge", -1, QStringLiteral("PURGE"), false},
        {"pb_fan_auto", -1, QStringLiteral("FAN\nAUTO"), false},
        {"pb_fan_speed_increase_5", -1, QStringLiteral("FAN\n+5%"), false},
        {"pb_fan_speed_decrease_5", -1, QStringLiteral("FAN\n-5%"), false},
        {"pb_fan_speed_increase_1", -1, QStringLiteral("FAN\n+1%"), false},
        {"pb_fan_speed_decrease_1", -1, QStringLiteral("FAN\n-1%"), false},
        {"pb_end", -1, QStringLiteral("END"), false},
        {"pb_version", -1, QStringLiteral("VERSION"), false},
        {"pb_help", -1, QStringLiteral("HELP"), false},
        {"pb_quit", -1, QStringLiteral("X"), false},
    };
    const QStringList rates{QStringLiteral("9600"),  QStringLiteral("19400"), QStringLiteral("38400"),
                            QStringLiteral("57600"), QStringLiteral("74880"), QStringLiteral("115200")};
    // One row per baud-rate item, indexed 0 to 5 in list order.
    for (int i = 0; i < rates.size(); ++i)
        rows.push_back({"cb_baudrate", i, rates[i], true});
    // Caption, readout and unit label of every readout row.
    const struct {
        const char *caption, *caption_text, *readout, *unit;
        QString unit_text;
    } readouts[] = {
        {"label_37", "FC_V", "l_fc_v", "label_38", QStringLiteral("V")},
        {"label_4", "FC_A", "l_fc_a", "label_39", QStringLiteral("A")},
        {"label_5", "FC_W", "l_fc_w", "label_41", QStringLiteral("W")},
        {"label_16", "FC_T", "l_fct1", "label_44", kDegreeC},
        {"label_12", "FAN", "l_fan", "label_43", QStringLiteral("%")},
        {"label_3", "ENERGY", "l_energy", "label_40", QStringLiteral("Wh")},
        {"label_33", "V_SET", "l_v_set", "label_52", QStringLiteral("V")},
        {"label_27", "I_SET", "l_i_set", "label_53", QStringLiteral("A")},
        {"label_31", "UCB_V", "l_ucb_v", "label_50", QStringLiteral("V")},
        {"label_6", "S. ENTRY", "l_stasis_v1", "label_42", QStringLiteral("V")},
        {"label_23", "H2P1", "l_h2p1", "label_48", QStringLiteral("Bar")},
        {"label_20", "H2P2", "l_h2p2", "label_49", QStringLiteral("Bar")},
        {"label_21", "Tank-P", "l_tank_p", "label_47", QStringLiteral("Bar")},
    };
    // Each readout adds three rows. For example, the label_16 entry yields "FC_T" on label_16, "0"
    // on l_fct1 and the degree unit on label_44.
    for (const auto &r : readouts) {
        rows.push_back({r.caption, -1, QString::fromUtf8(r.caption_text), true});
        rows.push_back({r.readout, -1, QStringLiteral("0"), true});
        rows.push_back({r.unit, -1, r.unit_text, true});
    }
    // These widgets show no text either way. Marking them translatable would make the translated
    // run expect "<<>>".
    for (const char *blank :
         {"pb_save", "pb_start_stop", "pb_company", "pb_light_on", "pb_light_off", "l_file_name_csv",
          "l_fc_img", "l_battery_img", "l_hydrogen_img", "l_stasis_img"})
        rows.push_back({blank, -1, QString(), false});
    return rows;
}

// The window itself is matched by object name and answers with its title. Other widgets are found
// by name and read according to their kind.
QString text_shown(QMainWindow &window, const ShownText &row)
{
    if (window.objectName() == QLatin1String(row.object))
        return window.windowTitle();
    QWidget *widget = window.findChild<QWidget *>(QString::fromUtf8(row.object));
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->itemText(row.item);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *display = qobject_cast<QPlainTextEdit *>(widget))
        return display->toPlainText();
    // Returned for a missing widget or an unhandled kind, such as a QTextEdit. The text never
    // equals an expected text, so the row fails.
    return QStringLiteral("(no such widget)");
}

// Rows carry only an index into shown_texts, and their names read like "cb_baudrate 3" or "label
// -1".
void add_text_rows()
{
    QTest::addColumn<int>("row");
    const QVector<ShownText> rows = shown_texts();
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%s %d", rows[i].object, rows[i].item) << i;
}

} // namespace

class TestFormTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_without_translator_data() { add_text_rows(); }
    void texts_without_translator()
    {
        QFETCH(int, row);
        const ShownText expected = shown_texts()[row];
        // Each row builds its own untranslated form.
        BuiltForm form;
        QCOMPARE(text_shown(form.window, expected), expected.source);
    }

    void translated_texts_data() { add_text_rows(); }
    void translated_texts()
    {
        QFETCH(int, row);
        const ShownText expected = shown_texts()[row];
        // The window and ui are built here instead of through BuiltForm, so that the translator is
        // installed while setupUi runs.
        RecordingTranslator translator;
        QMainWindow window;
        Ui_MainWindow ui;
        setup_translated(window, ui, translator);
        QCOMPARE(text_shown(window, expected),
                 expected.translatable ? marked(expected.source) : expected.source);
    }

    void every_lookup_in_order()
    {
        RecordingTranslator translator;
        QMainWindow window;
        Ui_MainWindow ui;
        setup_translated(window, ui, translator);

        const QStringList expected = translatable_sources();
        // The counts are compared first, so the indexed reads below stay in range.
        QCOMPARE(translator.lookups.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(translator.lookups[i].context, QStringLiteral("MainWindow"));
            // The null placeholder skips the source comparison but still requires the MainWindow
            // context.
            if (!expected[i].isNull())
                QCOMPARE(translator.lookups[i].source, expected[i]);
        }
        // Index 5 is the keyboard field's document, whose expected source is Qt's own HTML for an
        // empty Calibri 12 pt field.
        QCOMPARE(translator.lookups[5].source, empty_calibri_document());
    }

    // The texts are set last: every widget, the menu bar and the status bar exist, the captions
    // are in place and the six baud-rate items are still blank.
    void texts_come_after_the_widgets()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        RecordingTranslator translator;
        // Records that the callback ran at all. A failed check inside the lambda returns only from
        // the lambda, but the test still records the failure.
        bool checked = false;
        translator.on_first_lookup = [&] {
            checked = true;
            QCOMPARE(window.centralWidget(), ui.centralwidget);
            QCOMPARE(window.menuBar(), ui.menubar);
            QCOMPARE(window.statusBar(), ui.statusbar);
            // The command buttons already carry their texts at the first lookup, because those
            // texts are set without translate.
            QCOMPARE(ui.pb_start->text(), QStringLiteral("START"));
            QCOMPARE(ui.pb_quit->text(), QStringLiteral("X"));
            QVERIFY(ui.label_34->text().isEmpty());
            QVERIFY(ui.pb_stasis_select->text().isEmpty());
            // The six items already exist and are filled in later by the translated texts.
            QCOMPARE(ui.cb_baudrate->count(), 6);
            for (int i = 0; i < 6; ++i)
                QVERIFY(ui.cb_baudrate->itemText(i).isEmpty());
        };
        setup_translated(window, ui, translator);
        QVERIFY(checked);
    }

    void choices()
    {
        BuiltForm form;
        QCOMPARE(form.ui.cb_com_port->count(), 0);
        QCOMPARE(form.ui.cb_com_port->currentText(), QString());
        QCOMPARE(form.ui.cb_baudrate->count(), 6);
        // The baud-rate box starts on its first item, while the port box starts with no items.
        QCOMPARE(form.ui.cb_baudrate->currentIndex(), 0);
        QVERIFY(!form.ui.cb_com_port->isEditable());
        QVERIFY(!form.ui.cb_baudrate->isEditable());
        // setCurrentText selects the item with the matching text, so "57600" selects index 3.
        form.ui.cb_baudrate->setCurrentText(QStringLiteral("57600"));
        QCOMPARE(form.ui.cb_baudrate->currentIndex(), 3);
    }

    void status_and_keyboard_fields()
    {
        BuiltForm form;
        QCOMPARE(form.ui.pte_status_message->toPlainText(), QStringLiteral("\nWelcome to Kelvane"));
        // The leading newline splits the text into an empty first block and the welcome line.
        QCOMPARE(form.ui.pte_status_message->document()->blockCount(), 2);
        QVERIFY(form.ui.pte_status_message->document()->firstBlock().text().isEmpty());

        QTextDocument *keyboard = form.ui.te_keyboard->document();
        QVERIFY(form.ui.te_keyboard->toPlainText().isEmpty());
        // Despite the rich-text source, the keyboard field holds a single empty block with no
        // margins or indent, and its character format carries the body font.
        QCOMPARE(keyboard->blockCount(), 1);
        const QTextBlock block = keyboard->firstBlock();
        QCOMPARE(block.blockFormat().topMargin(), 0.0);
        QCOMPARE(block.blockFormat().leftMargin(), 0.0);
        QCOMPARE(block.blockFormat().indent(), 0);
        const QFont body = block.charFormat().font();
        QCOMPARE(body.family(), QStringLiteral("Calibri"));
        QCOMPARE(body.pointSize(), 12);
        QCOMPARE(body.weight(), int(QFont::Normal));
        QVERIFY(!body.italic());
    }

    void readout_labels_by_name()
    {
        BuiltForm form;
        const QStringList expected{QStringLiteral("l_file_name_csv"), QStringLiteral("l_fc_img"),
                                   QStringLiteral("l_fc_v"),          QStringLiteral("l_fc_a"),
                                   QStringLiteral("l_fc_w"),          QStringLiteral("l_energy"),
                                   QStringLiteral("l_fct1"),          QStringLiteral("l_fan"),
                                   QStringLiteral("l_battery_img"),   QStringLiteral("l_i_set"),
                                   QStringLiteral("l_v_set"),         QStringLiteral("l_ucb_v"),
                                   QStringLiteral("l_stasis_v1"),     QStringLiteral("l_hydrogen_img"),
                                   QStringLiteral("l_h2p2"),          QStringLiteral("l_tank_p"),
                                   QStringLiteral("l_h2p1"),          QStringLiteral("l_time"),
                                   QStringLiteral("l_date"),          QStringLiteral("l_stasis_img")};
        for (const QString &name : expected) {
            // Each name must belong to exactly one QLabel.
            const QList<QLabel *> found = form.window.findChildren<QLabel *>(name);
            QCOMPARE(found.size(), 1);
        }
        QStringList prefixed;
        // Every descendant object whose name begins with "l_" is collected, whatever its type. The
        // comparison below therefore checks both that no other "l_" names exist and that
        // findChildren reports them in the listed order.
        for (const QObject *object : form.window.findChildren<QObject *>())
            if (object->objectName().startsWith(QLatin1String("l_")))
                prefixed << object->objectName();
        QCOMPARE(prefixed, expected);
    }

    void resource_collection_is_empty()
    {
        // Each listed path must be absent from the resource system, and a failure names the path.
        for (const char *image :
             {":/logo/kelvane_log.jpeg", ":/logo/Fc.png", ":/logo/Dc.png", ":/logo/H2.png",
              ":/logo/stasis.png", ":/logo/Img_Lights_On.png", ":/logo/Img_Lights_off.png"})
            QVERIFY2(!QFile::exists(QString::fromUtf8(image)), image);
        // The :/logo directory must list nothing, hidden entries included, and the resource root
        // must have no entry named logo.
        QVERIFY(QDir(QStringLiteral(":/logo")).entryList(QDir::AllEntries | QDir::Hidden).isEmpty());
        QVERIFY(QDir(QStringLiteral(":/")).entryList(QStringList{QStringLiteral("logo")}).isEmpty());
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestFormTexts)
#include "test_form_texts.moc"
