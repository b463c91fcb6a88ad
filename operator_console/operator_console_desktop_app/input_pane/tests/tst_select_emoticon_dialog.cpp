/*
 * Drives the emoticon dialog with synthetic mouse events and checks which cell it reports as
 * hovered, and what a release on that cell does. The helpers send events straight to the dialog in
 * its own coordinates, so the real mouse pointer plays no part. The grid has 6 rows of 10 cells,
 * and a cell's emoticon index is row * 10 + column. The last test goes through a whole input pane
 * to see the chosen emoticon arrive in the text.
 */
#include "input_pane_test_fixture.h"

#include "impl/select_emoticon_dialog.h"

#include "emoticon.h"
#include "emoticon_list.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace input_pane_impl;
using namespace input_pane_test;

namespace grid_test {

void moveTo(SelectEmoticonDialog* dialog, const QPointF& position)
{
    QMouseEvent move(QEvent::MouseMove, position, dialog->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &move);
}

void releaseAt(SelectEmoticonDialog* dialog, const QPointF& position)
{
    // The move comes first, as with a real mouse, so the dialog already has a hovered cell when
    // the release arrives.
    moveTo(dialog, position);
    // The released button is named as the cause, but the set of buttons still held is empty.
    QMouseEvent release(QEvent::MouseButtonRelease, position, dialog->mapToGlobal(position),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &release);
}

// The centre of a cell of the 305 x 205 grid.
QPointF cellCentre(int row, int column)
{
    // A cell is 30.5 wide and about 34.17 high, so cell (2, 3) has its centre near (106.75, 85.4).
    // Dividing 205.0 rather than 205 keeps the fraction.
    return QPointF((column + 0.5) * 30.5, (row + 0.5) * (205.0 / 6));
}

} // namespace grid_test

class SelectEmoticonDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cellUnderTheMouse_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("top left corner") << QPointF(0, 0) << 0 << 0;
        // 305 / 30.5 is exactly 10, one past the last column, yet the far edges still count as
        // part of the last cell.
        QTest::newRow("right and bottom edges") << QPointF(305, 205) << 5 << 9;
        QTest::newRow("just inside the second cell") << QPointF(30.5, 34.2) << 1 << 1;
        QTest::newRow("last pixel of the first cell") << QPointF(30.4, 34.1) << 0 << 0;
        QTest::newRow("middle") << QPointF(152.6, 102.6) << 3 << 5;
        QTest::newRow("right of the grid") << QPointF(305.5, 10) << -1 << -1;
        QTest::newRow("below the grid") << QPointF(10, 206) << -1 << -1;
        QTest::newRow("left of the grid") << QPointF(-1, 10) << -1 << -1;
    }
    void cellUnderTheMouse()
    {
        QFETCH(QPointF, position);
        QFETCH(int, row);
        QFETCH(int, column);
        SelectEmoticonDialog dialog(QPoint(0, 0), nullptr);
        // Cell (5, 9) has index 59, which is beyond the emoticon list. QTest fails a test whose
        // expected message does not come, so it is announced for this row alone.
        if (row == 5 && column == 9)
            QTest::ignoreMessage(QtCriticalMsg, "Emoticon index is invalid.");
        grid_test::moveTo(&dialog, position);
        QCOMPARE(dialog.hoveredRow(), row);
        QCOMPARE(dialog.hoveredColumn(), column);
    }

    void leavingForgetsTheCell()
    {
        SelectEmoticonDialog dialog(QPoint(0, 0), nullptr);
        grid_test::moveTo(&dialog, grid_test::cellCentre(2, 3));
        QCOMPARE(dialog.hoveredRow(), 2);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&dialog, &leave);
        QCOMPARE(dialog.hoveredRow(), -1);
        QCOMPARE(dialog.hoveredColumn(), -1);
    }

    void emptyCellChoosesNothingAndStaysOpen()
    {
        const QList<const Emoticon*>& emoticons = EmoticonList::instance()->legacyEmoticons();
        // With 60 or more emoticons there would be no empty cell to try.
        QVERIFY(emoticons.size() < 60);
        auto* dialog = new SelectEmoticonDialog(QPoint(0, 0), nullptr);
        QPointer<SelectEmoticonDialog> alive(dialog);
        QSignalSpy chosen(dialog, &SelectEmoticonDialog::emoticonSelected);
        // The list's size is the first index without an emoticon: 42 emoticons would give row 4,
        // column 2.
        const int empty = int(emoticons.size());
        // Once when hovered, once when released.
        QTest::ignoreMessage(QtCriticalMsg, "Emoticon index is invalid.");
        QTest::ignoreMessage(QtCriticalMsg, "Emoticon index is invalid.");
        grid_test::releaseAt(dialog, grid_test::cellCentre(empty / 10, empty % 10));
        // No event loop runs here, so a deleteLater() has to be carried out by hand before
        // checking whether the dialog survived.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(chosen.size(), 0);
        QVERIFY(alive);
        QVERIFY(dialog->isVisible());
        delete dialog;
    }

    void filledCellInsertsAtTheCursorAndCloses()
    {
        PaneFixture f;
        f.addRoom(roomA);
        InputPaneImpl* pane = f.makePane(roomA, true);
        pane->insertText(QStringLiteral("ab"));
        // Moves the cursor between "a" and "b", so that inserting at the end would give a
        // different text.
        QTest::keyClick(pane->textMessageEditor()->findChild<QTextEdit*>(), Qt::Key_Left);
        ToolBarButton* button = pane->toolBar()->buttons()[5];
        button->click();
        QPointer<SelectEmoticonDialog> dialog = button->findChild<SelectEmoticonDialog*>();
        QVERIFY(dialog);
        const Emoticon* third = EmoticonList::instance()->legacyEmoticons()[2];
        // Row 0, column 2 is index 2, the emoticon fetched above.
        grid_test::releaseAt(dialog, grid_test::cellCentre(0, 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        const QString text = editorText(pane);
        // Between the two letters, as the editor writes emoticons: by default
        // in their typed form.
        QCOMPARE(text, QStringLiteral("a") + third->legacy.codes.first() + QStringLiteral("b"));
    }
};

QTEST_MAIN(SelectEmoticonDialogTest)
#include "tst_select_emoticon_dialog.moc"
