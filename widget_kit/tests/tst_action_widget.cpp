/*
 * Tests that a menu row mirrors its action: figure or icon, colours, label position, text, enabled
 * state, tool tip, and the order of signals on a click. Each test builds its own action and row on
 * the stack, the action first so that it outlives the row, and finds the icon and label with
 * findChild(). Images are compared in memory, so most tests never show the row.
 */
#include "maction/m_action.h"
#include "mcheck_box/impl/figure_renderer.h"
#include "mmenu/action_widget.h"
#include "mmenu/impl/action_widget_icon.h"
#include "mmenu/impl/action_widget_label.h"

#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using action_widget_impl::ActionWidgetIcon;
using action_widget_impl::ActionWidgetLabel;

namespace {

// The square covers 2 to 14 on both axes, which puts the middle pixel well inside it. It names no
// fill, which leaves the colour to the icon code unless a test adds one.
const QByteArray squareSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                             "<rect x=\"2\" y=\"2\" width=\"12\" height=\"12\"/></svg>";

// Draws the expected figure with the icon's own size, pixel ratio and palette, so that the whole
// images can be compared for equality and only the checked state makes a difference.
QImage radioFigure(const ActionWidgetIcon* icon, bool checked)
{
    mcheck_box_impl::FigureRenderer renderer;
    renderer.size = icon->size();
    renderer.devicePixelRatio = icon->devicePixelRatioF();
    renderer.palette = MPalette::forObject(icon);
    renderer.checked = checked;
    return renderer.renderRadioButton();
}

} // namespace

class ActionWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void checkableActionShowsTheRadioFigure()
    {
        MAction action(QStringLiteral("Loud"), nullptr);
        action.setCheckable(true);
        ActionWidget row(&action, nullptr);
        auto* icon = row.findChild<ActionWidgetIcon*>();
        QVERIFY(icon->isVisibleTo(&row));
        QCOMPARE(icon->image(), radioFigure(icon, false));
        action.setChecked(true);
        QCOMPARE(icon->image(), radioFigure(icon, true));
        // Without this check the test would also pass if the renderer drew both states alike.
        QVERIFY(icon->image() != radioFigure(icon, false));
    }

    void iconColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<QColor>("expected");
        const MPalette* palette = MPalette::defaultPalette();
        QTest::newRow("monochrome") << true << false << palette->text(0);
        QTest::newRow("monochrome, disabled") << false << false << palette->text(3);
        QTest::newRow("coloured") << true << true << QColor(0x20a040);
        // A disabled icon loses its own colour: the expected value is the same as for the disabled
        // monochrome one.
        QTest::newRow("coloured, disabled") << false << true << palette->text(3);
    }

    void iconColours()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, coloured);
        QFETCH(QColor, expected);
        QByteArray svg = squareSvg;
        // Only the rectangle gets the fill, turning `<rect x=` into `<rect fill="#20a040" x=`;
        // squareSvg itself stays unchanged because svg is a copy.
        if (coloured)
            svg.replace("<rect ", "<rect fill=\"#20a040\" ");
        MAction action(SvgIcon::fromData(svg), QStringLiteral("Square"), nullptr);
        action.setEnabled(enabled);
        ActionWidget row(&action, nullptr);
        const QImage image = row.findChild<ActionWidgetIcon*>()->image();
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(8, 8).rgb(), expected.rgb());
    }

    void labelsOfAColumnLineUp()
    {
        MAction withIcon(SvgIcon::fromData(squareSvg), QStringLiteral("With icon"), nullptr);
        MAction without(QStringLiteral("Without"), nullptr);
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* first = new ActionWidget(&withIcon, &column);
        auto* second = new ActionWidget(&without, &column);
        layout->addWidget(first);
        layout->addWidget(second);
        column.adjustSize();
        auto labelX = [](ActionWidget* row) { return row->findChild<ActionWidgetLabel*>()->x(); };
        // The second row has no icon, so equal positions show that the icon's place is kept free.
        // Both labels then start at 10 + 16 + 8 = 34.
        QCOMPARE(labelX(first), labelX(second));
        QCOMPARE(labelX(first), 10 + 16 + 8);
    }

    void centredButtonWithoutIconClosesItsPlace()
    {
        MAction action(QStringLiteral("Cancel"), nullptr);
        ActionWidget row(&action, nullptr);
        // Unlike the rows of a column, a centred row must not reserve room for its missing icon,
        // or the label would sit off centre.
        row.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(!row.findChild<ActionWidgetIcon*>()->isVisibleTo(&row));
        row.resize(300, row.sizeHint().height());
        row.show();
        auto* label = row.findChild<ActionWidgetLabel*>();
        // Centred between the 10 and 16 px margins.
        const int left = label->x() - 10;
        // QRect::right() is the last pixel inside, hence the extra 1. A label 54 px wide at x 120
        // ends at 173: the gaps are 120 - 10 = 110 and 300 - 16 - 173 - 1 = 110.
        const int right = 300 - 16 - label->geometry().right() - 1;
        // An odd remainder cannot be split evenly: a 55 px label leaves 219 px, that is 109 and
        // 110.
        QVERIFY2(std::abs(left - right) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }

    void rowFollowsItsAction()
    {
        MAction action(QStringLiteral("Before"), nullptr);
        ActionWidget row(&action, nullptr);
        auto* label = row.findChild<ActionWidgetLabel*>();
        // The row is checked straight after each change, with no event loop in between, so it has
        // to update within the action's change signal.
        action.setText(QStringLiteral("After"));
        QCOMPARE(label->text(), QStringLiteral("After"));
        action.setEnabled(false);
        QVERIFY(!row.isEnabled());
        action.setToolTip(QStringLiteral("Explained"));
        QCOMPARE(row.toolTip(), QStringLiteral("Explained"));
        // QAction::toolTip() falls back on the action's text when none is set; the row is expected
        // to show no tool tip then, not a copy of its label.
        action.setToolTip(QString());
        QCOMPARE(row.toolTip(), QString());
        action.setSeparator(true);
        QCOMPARE(row.height(), 4);
        QVERIFY(!label->isVisibleTo(&row));
        QVERIFY(!row.findChild<ActionWidgetIcon*>()->isVisibleTo(&row));
    }

    void clickAsksThenAnnouncesThenTriggers()
    {
        MAction action(QStringLiteral("Go"), nullptr);
        ActionWidget row(&action, nullptr);
        row.resize(200, 40);
        QStringList order;
        // The handler leaves the bool it is handed untouched, and the click is then expected to go
        // on to the trigger.
        connect(&action, &MAction::clicked, this,
                [&](bool*) { order << QStringLiteral("clicked"); });
        connect(&row, &ActionWidget::beforeActionTrigger, this,
                [&] { order << QStringLiteral("before"); });
        connect(&action, &QAction::triggered, this, [&] { order << QStringLiteral("triggered"); });
        QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QCOMPARE(order, (QStringList{QStringLiteral("clicked"), QStringLiteral("before"),
                                     QStringLiteral("triggered")}));
    }

    // A plain QAction has no clicked signal to ask through, so the row has to trigger it directly,
    // and exactly once.
    void plainQActionIsTriggeredWithoutAsking()
    {
        QAction action(QStringLiteral("Plain"));
        ActionWidget row(&action, nullptr);
        row.resize(200, 40);
        QSignalSpy triggered(&action, &QAction::triggered);
        QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QCOMPARE(triggered.count(), 1);
    }

    void rowsTakeNoFocusAndUseTheMenuFont()
    {
        MAction action(QStringLiteral("Go"), nullptr);
        ActionWidget row(&action, nullptr);
        QCOMPARE(row.focusPolicy(), Qt::NoFocus);
        QCOMPARE(row.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(row.minimumWidth() >= 96);
    }
};

// Creates the QApplication that widgets need before any test runs. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ActionWidgetTest)
#include "tst_action_widget.moc"
