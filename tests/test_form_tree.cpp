/*
 * Checks the widget tree that BuiltForm builds from Ui_MainWindow against a table of every
 * expected widget. The table gives each widget's member, class, parent name, geometry and
 * size-policy kind. One BuiltForm is made in initTestCase and shared by every slot. The
 * data-driven widget() test walks the table row by row, checking name, class, parent, position
 * among siblings, geometry and size policy. Other slots check that a blank Ui_MainWindow starts
 * with null members, that no widget outside the table exists, and the main window's own
 * properties.
 */
#include "Gui/Ui_Feature_V3.h"
#include "support/form_support.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace {

// None means the widget keeps its class's default size policy; Expanding and Fixed mean both
// directions take that policy with zero stretch.
enum class Policy { None, Expanding, Fixed };

// One expected widget, as widget() checks it against the built form.
struct WidgetRow {
    // Serves both as the Ui_MainWindow member name and as the expected objectName.
    const char *member;
    // Reads the member's pointer from whichever Ui_MainWindow it is given, so the same row works
    // on a blank Ui and on the built one.
    std::function<QWidget *(const Ui_MainWindow &)> get;
    const char *class_name;
    // objectName of the expected parent widget; rows with equal parent strings are siblings, which
    // the stacking-order check relies on.
    const char *parent;
    // widget() compares geometry only when this rectangle is not null.
    QRect geometry; // null where the form sets none
    Policy policy;
};

// Stringizes the member token, so one token yields the accessor lambda and the expected
// objectName, and stringizes the class for the className compare. The lambda captures nothing.
#define ROW(member, cls, parent, x, y, w, h, policy)                                                         \
    WidgetRow                                                                                                \
    {                                                                                                        \
#member, [](const Ui_MainWindow &ui) -> QWidget * { return ui.member; }, #cls, parent,               \
                                                                              QRect(x, y, w, h),             \
                                                                              Policy::policy                 \
    }
// QRect() is null, so widget() skips geometry. Policy::None makes it expect the class's default
// size policy.
#define ROW_NO_GEOMETRY(member, cls, parent)                                                                 \
    WidgetRow                                                                                                \
    {                                                                                                        \
#member, [](const Ui_MainWindow &ui) -> QWidget * { return ui.member; }, #cls, parent, QRect(),      \
                                                                              Policy::None                   \
    }

// Every widget of the form, in creation order.
const std::vector<WidgetRow> &widget_table()
{
    // Static local, built once on first use, so widget_data() and widget() index the same rows.
    // Row order is significant: widget() derives each widget's sibling index from the rows above
    // it.
    static const std::vector<WidgetRow> table{
        ROW_NO_GEOMETRY(centralwidget, QWidget, "MainWindow"),
        ROW(pte_status_message, QPlainTextEdit, "centralwidget", 411, 122, 530, 351, Expanding),
        ROW(label, QLabel, "centralwidget", 410, 83, 532, 40, Expanding),
        ROW(pb_save, QPushButton, "centralwidget", 410, 530, 120, 120, Expanding),
        ROW(pb_start_stop, QPushButton, "centralwidget", 540, 530, 121, 121, Expanding),
        ROW(label_34, QLabel, "centralwidget", 675, 534, 131, 31, Expanding),
        ROW(label_35, QLabel, "centralwidget", 675, 574, 131, 31, Expanding),
        ROW(te_keyboard, QTextEdit, "centralwidget", 411, 473, 530, 40, Expanding),
        ROW(l_file_name_csv, QLabel, "centralwidget", 675, 623, 271, 21, Expanding),
        ROW(frame_8, QFrame, "centralwidget", 825, 533, 101, 25, Expanding),
        ROW(cb_com_port, QComboBox, "frame_8", 0, 0, 101, 25, Expanding),
        ROW(frame_9, QFrame, "centralwidget", 825, 573, 101, 25, Expanding),
        ROW(cb_baudrate, QComboBox, "frame_9", 0, 0, 101, 25, Expanding),
        ROW(line_3, QFrame, "centralwidget", 30, 290, 350, 1, Fixed),
        ROW(pb_start, QPushButton, "centralwidget", 969, 80, 250, 100, Fixed),
        ROW(pb_company, QPushButton, "centralwidget", 30, 10, 261, 61, Expanding),
        ROW(l_fc_img, QLabel, "centralwidget", 30, 163, 81, 31, Expanding),
        ROW(label_38, QLabel, "centralwidget", 340, 103, 41, 21, Expanding),
        ROW(l_fc_v, QLabel, "centralwidget", 260, 103, 71, 21, Expanding),
        ROW(label_37, QLabel, "centralwidget", 130, 103, 121, 21, Expanding),
        ROW(label_43, QLabel, "centralwidget", 340, 223, 41, 21, Expanding),
        ROW(l_fc_a, QLabel, "centralwidget", 260, 133, 71, 21, Expanding),
        ROW(label_3, QLabel, "centralwidget", 130, 253, 121, 21, Expanding),
        ROW(label_40, QLabel, "centralwidget", 340, 253, 41, 21, Expanding),
        ROW(l_fc_w, QLabel, "centralwidget", 260, 163, 71, 21, Expanding),
        ROW(label_44, QLabel, "centralwidget", 340, 193, 41, 21, Expanding),
        ROW(label_5, QLabel, "centralwidget", 130, 163, 121, 21, Expanding),
        ROW(l_energy, QLabel, "centralwidget", 260, 253, 71, 21, Expanding),
        ROW(l_fct1, QLabel, "centralwidget", 260, 193, 71, 21, Expanding),
        ROW(label_12, QLabel, "centralwidget", 130, 223, 121, 21, Expanding),
        ROW(label_41, QLabel, "centralwidget", 340, 163, 41, 21, Expanding),
        ROW(label_16, QLabel, "centralwidget", 130, 193, 121, 21, Expanding),
        ROW(label_4, QLabel, "centralwidget", 130, 133, 121, 21, Expanding),
        ROW(l_fan, QLabel, "centralwidget", 260, 223, 71, 21, Expanding),
        ROW(label_39, QLabel, "centralwidget", 340, 133, 41, 21, Expanding),
        ROW(l_battery_img, QLabel, "centralwidget", 40, 315, 51, 41, Expanding),
        ROW(label_27, QLabel, "centralwidget", 130, 340, 121, 21, Expanding),
        ROW(label_33, QLabel, "centralwidget", 130, 310, 121, 21, Expanding),
        ROW(l_i_set, QLabel, "centralwidget", 260, 340, 71, 21, Expanding),
        ROW(label_53, QLabel, "centralwidget", 340, 340, 41, 21, Expanding),
        ROW(l_v_set, QLabel, "centralwidget", 260, 310, 71, 21, Expanding),
        ROW(label_52, QLabel, "centralwidget", 340, 310, 41, 21, Expanding),
        ROW(line_4, QFrame, "centralwidget", 30, 380, 350, 1, Fixed),
        ROW(pb_stasis_select, QPushButton, "centralwidget", 129, 400, 251, 30, None),
        ROW(l_ucb_v, QLabel, "centralwidget", 260, 450, 71, 21, Expanding),
        ROW(label_6, QLabel, "centralwidget", 130, 480, 121, 21, Expanding),
        ROW(label_42, QLabel, "centralwidget", 340, 480, 41, 21, Expanding),
        ROW(l_stasis_v1, QLabel, "centralwidget", 260, 480, 71, 21, Expanding),
        ROW(label_50, QLabel, "centralwidget", 340, 450, 41, 21, Expanding),
        ROW(label_31, QLabel, "centralwidget", 130, 450, 121, 21, Expanding),
        ROW(line_5, QFrame, "centralwidget", 30, 520, 350, 1, Fixed),
        ROW(l_hydrogen_img, QLabel, "centralwidget", 40, 560, 61, 31, Expanding),
        ROW(label_47, QLabel, "centralwidget", 340, 600, 41, 21, Expanding),
        ROW(l_h2p2, QLabel, "centralwidget", 260, 570, 71, 21, Expanding),
        ROW(label_20, QLabel, "centralwidget", 130, 570, 121, 21, Expanding),
        ROW(label_49, QLabel, "centralwidget", 340, 570, 41, 21, Expanding),
        ROW(label_21, QLabel, "centralwidget", 130, 600, 121, 21, Expanding),
        ROW(label_23, QLabel, "centralwidget", 130, 540, 121, 21, Expanding),
        ROW(l_tank_p, QLabel, "centralwidget", 260, 600, 71, 21, Expanding),
        ROW(l_h2p1, QLabel, "centralwidget", 260, 540, 71, 21, Expanding),
        ROW(label_48, QLabel, "centralwidget", 340, 540, 41, 21, Expanding),
        ROW(l_time, QLabel, "centralwidget", 1000, 20, 201, 51, Fixed),
        ROW(l_date, QLabel, "centralwidget", 700, 40, 291, 31, Fixed),
        ROW(label_2, QLabel, "centralwidget", 300, 50, 321, 16, Expanding),
        ROW(pb_purge, QPushButton, "centralwidget", 969, 191, 120, 80, Fixed),
        ROW(pb_fan_auto, QPushButton, "centralwidget", 1100, 191, 120, 80, Fixed),
        ROW(pb_quit, QPushButton, "centralwidget", 1200, 0, 51, 30, Fixed),
        ROW(pb_fan_speed_increase_5, QPushButton, "centralwidget", 969, 281, 120, 80, Fixed),
        ROW(pb_fan_speed_decrease_5, QPushButton, "centralwidget", 1100, 281, 120, 80, Fixed),
        ROW(pb_fan_speed_decrease_1, QPushButton, "centralwidget", 1100, 371, 121, 80, Fixed),
        ROW(pb_fan_speed_increase_1, QPushButton, "centralwidget", 969, 371, 120, 80, Fixed),
        ROW(pb_end, QPushButton, "centralwidget", 970, 460, 250, 100, Fixed),
        ROW(pb_version, QPushButton, "centralwidget", 969, 570, 120, 80, Fixed),
        ROW(pb_help, QPushButton, "centralwidget", 1100, 570, 120, 80, Fixed),
        ROW(l_stasis_img, QLabel, "centralwidget", 40, 430, 61, 31, None),
        ROW(line_6, QFrame, "centralwidget", 1000, 180, 200, 1, Fixed),
        ROW(line_7, QFrame, "centralwidget", 995, 80, 200, 1, Fixed),
        ROW(line_8, QFrame, "centralwidget", 1000, 560, 200, 1, Fixed),
        ROW(line_9, QFrame, "centralwidget", 1000, 460, 200, 1, Fixed),
        ROW(pb_light_on, QPushButton, "centralwidget", 895, 480, 35, 25, Fixed),
        ROW(pb_light_off, QPushButton, "centralwidget", 850, 480, 35, 25, Fixed),
        ROW(line_10, QFrame, "centralwidget", 30, 640, 350, 1, Fixed),
        ROW(menubar, QMenuBar, "MainWindow", 0, 0, 1249, 26, None),
        ROW_NO_GEOMETRY(statusbar, QStatusBar, "MainWindow"),
    };
    return table;
}

// FindDirectChildrenOnly keeps grandchildren out, so the combo boxes inside frame_8 and frame_9
// are not counted under centralwidget. The list follows the parent's child order, which the
// stacking check compares against.
QList<QWidget *> child_widgets(const QWidget *parent)
{
    return parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestFormTree : public QObject {
    Q_OBJECT

    std::unique_ptr<BuiltForm> form;

private slots:
    // A single form for the whole run; no slot modifies it.
    void initTestCase() { form = std::make_unique<BuiltForm>(); }
    void cleanupTestCase() { form.reset(); }

    // Relies on a default-constructed Ui_MainWindow holding null pointers. QVERIFY2 reports the
    // member name of the first row that is not null.
    void members_start_empty()
    {
        const Ui_MainWindow blank;
        for (const WidgetRow &row : widget_table())
            QVERIFY2(row.get(blank) == nullptr, row.member);
    }

    // Each data row carries only its index into widget_table(), so widget() can also look at
    // earlier rows. Each row is named after its member for readable failures.
    void widget_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(widget_table().size()); ++i)
            QTest::newRow(widget_table()[i].member) << i;
    }
    void widget()
    {
        QFETCH(int, row);
        const WidgetRow &expected = widget_table()[row];
        QWidget *widget = expected.get(form->ui);
        QVERIFY(widget);

        QCOMPARE(widget->objectName(), QString::fromUtf8(expected.member));
        // Compares the exact meta-object class name, so a subclass of the expected class fails
        // here.
        QCOMPARE(QByteArray(widget->metaObject()->className()), QByteArray(expected.class_name));

        QWidget *parent = widget->parentWidget();
        QVERIFY(parent);
        QCOMPARE(parent->objectName(), QString::fromUtf8(expected.parent));
        // The parent must be the main window itself or lie inside it.
        QVERIFY(parent == &form->window || parent->window() == &form->window);

        // Creation order is the stacking order: a widget's place among its siblings.
        int expected_index = 0;
        // Counts earlier rows with the same parent. For example, pb_save has pte_status_message
        // and label before it under centralwidget, so its expected index is 2. cb_com_port is the
        // first row under frame_8, so its index is 0.
        for (int i = 0; i < row; ++i)
            if (QByteArray(widget_table()[i].parent) == expected.parent)
                ++expected_index;
        QCOMPARE(child_widgets(parent).indexOf(widget), expected_index);

        if (!expected.geometry.isNull())
            QCOMPARE(widget->geometry(), expected.geometry);

        // Baseline from the widget fresh_widget returns for the class name. For Policy::None, the
        // built widget must equal this default exactly.
        const std::unique_ptr<QWidget> fresh = fresh_widget(expected.class_name);
        QVERIFY(fresh);
        QSizePolicy expected_policy = fresh->sizePolicy();
        // Builds the policy the table claims: the same policy both ways, stretch 0, and
        // heightForWidth copied from the default so that flag is not part of what the table
        // decides.
        if (expected.policy != Policy::None) {
            const auto policy =
                expected.policy == Policy::Fixed ? QSizePolicy::Fixed : QSizePolicy::Expanding;
            expected_policy = QSizePolicy(policy, policy);
            expected_policy.setHorizontalStretch(0);
            expected_policy.setVerticalStretch(0);
            expected_policy.setHeightForWidth(fresh->sizePolicy().hasHeightForWidth());
        }
        QCOMPARE(widget->sizePolicy(), expected_policy);
        // Control type is checked on its own line so that a mismatch is reported by itself.
        QCOMPARE(widget->sizePolicy().controlType(), expected_policy.controlType());
    }

    // The table has 84 rows: 3 under MainWindow, 2 under the frames, and 79 under centralwidget.
    // Matching these counts means the form holds no widget the table leaves out.
    void every_child_is_a_member()
    {
        QCOMPARE(child_widgets(&form->window).size(), 3);
        QCOMPARE(child_widgets(form->ui.centralwidget).size(), 79);
        // Each frame must hold exactly its one combo box and nothing else.
        QCOMPARE(child_widgets(form->ui.frame_8), QList<QWidget *>{form->ui.cb_com_port});
        QCOMPARE(child_widgets(form->ui.frame_9), QList<QWidget *>{form->ui.cb_baudrate});
    }

    void main_window_frame()
    {
        QCOMPARE(form->window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(form->window.windowTitle(), QStringLiteral("MainWindow"));
        QCOMPARE(form->window.windowModality(), Qt::WindowModal);
        QVERIFY(form->window.isEnabled());
        QCOMPARE(form->window.size(), QSize(1249, 719));
        QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // heightForWidth comes from a default QMainWindow, so only the two Fixed directions are
        // asserted.
        fixed.setHeightForWidth(QMainWindow().sizePolicy().hasHeightForWidth());
        QCOMPARE(form->window.sizePolicy(), fixed);
        QVERIFY(form->window.isAnimated());
        QVERIFY(!form->window.autoFillBackground());

        QCOMPARE(form->window.centralWidget(), form->ui.centralwidget);
        // With no layout, the children sit at the absolute geometries the table lists.
        QVERIFY(form->ui.centralwidget->layout() == nullptr);
        QCOMPARE(form->window.menuBar(), form->ui.menubar);
        QVERIFY(form->ui.menubar->actions().isEmpty());
        QCOMPARE(form->window.statusBar(), form->ui.statusbar);
        QVERIFY(form->ui.statusbar->currentMessage().isEmpty());
    }
};

// QTEST_MAIN provides the QApplication that widget construction needs. The .moc include is
// required because Q_OBJECT classes live in this .cpp.
QTEST_MAIN(TestFormTree)
#include "test_form_tree.moc"
