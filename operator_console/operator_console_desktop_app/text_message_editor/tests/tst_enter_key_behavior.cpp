/*
 * Tests the Enter-key mode and the widget that edits it. The boxes are private to the widget, so
 * the helpers find them by caption and boil their state down to a six-letter string, which the
 * tests compare with the one expected for a mode. Modes 0 to 2 send by Enter and differ in their
 * new-line keys; modes 3 to 6 start a new line by Enter and differ in their send keys. The last
 * test saves pictures instead of comparing them.
 */
#include "enter_key_behavior.h"
#include "enter_key_behavior_widget.h"
#include "mcheck_box/m_check_box.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "text_message_editor_texts.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The pointers belong to the widget the boxes were found in and are good only while it lives.
struct Boxes
{
    MCheckBox* sendByEnter;
    MCheckBox* newLineByEnter;
    MCheckBox* newLineByCtrlEnter;
    MCheckBox* newLineByShiftEnter;
    MCheckBox* sendByCtrlEnter;
    MCheckBox* sendByShiftEnter;
};

// Compares captions in the current display language; null when no box reads like that. The callers
// use the result unchecked, so every caption asked for must be present.
MCheckBox* boxReading(const QWidget& widget, const QString& text)
{
    for (MCheckBox* box : widget.findChildren<MCheckBox*>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

Boxes boxesOf(const QWidget& widget)
{
    // The order must follow the fields of Boxes, since the values are assigned by position.
    return {boxReading(widget, TextMessageEditorTexts::sendByEnter()),
            boxReading(widget, TextMessageEditorTexts::newLineByEnter()),
            boxReading(widget, TextMessageEditorTexts::newLineByCtrlEnter()),
            boxReading(widget, TextMessageEditorTexts::newLineByShiftEnter()),
            boxReading(widget, TextMessageEditorTexts::sendByCtrlEnter()),
            boxReading(widget, TextMessageEditorTexts::sendByShiftEnter())};
}

// One letter per box in layout order, upper case when checked, "-" when hidden.
QString look(const QWidget& widget)
{
    const Boxes b = boxesOf(widget);
    QString result;
    // Both Ctrl boxes use c and both Shift boxes h; the place in the string tells them apart. Mode
    // 1 reads SnCh-- and mode 4 reads sN--Ch.
    const QList<QPair<MCheckBox*, QChar>> named{
        {b.sendByEnter, u's'},         {b.newLineByEnter, u'n'},  {b.newLineByCtrlEnter, u'c'},
        {b.newLineByShiftEnter, u'h'}, {b.sendByCtrlEnter, u'c'}, {b.sendByShiftEnter, u'h'}};
    // isHidden() asks for the box's own hidden state. isVisible() would be false for every box
    // here, as most tests never show the widget.
    for (const auto& [box, letter] : named)
        result += box->isHidden() ? QChar(u'-') : box->isChecked() ? letter.toUpper() : letter;
    return result;
}

// Renders one widget in the given mode and palette; the widget itself is gone on return.
QImage widgetImage(int mode, MPalette* palette)
{
    EnterKeyBehaviorWidget widget;
    widget.setEnterKeyBehavior(EnterKeyBehavior(mode));
    new MPaletteWatcher(palette, &widget);
    widget.setAutoFillBackground(true);
    widget.resize(260, widget.sizeHint().height());
    widget.show();
    // Handles the pending layout requests now, so that the picture shows the boxes in their final
    // places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image = widget.grab().toImage();
    // Changes no pixels, only makes the logical size equal the pixel size: at ratio 2 the 260 wide
    // widget gives an image 520 wide.
    image.setDevicePixelRatio(1.0);
    return image;
}

// Modes 0, 1 and 6 one above the other, light beside dark.
QImage sheet()
{
    QImage result;
    for (int mode : {0, 1, 6}) {
        const QImage row =
            lightAndDarkSheet([mode](MPalette* palette) { return widgetImage(mode, palette); });
        // The first row has nothing to go under, so it becomes the result itself.
        result = result.isNull() ? row : oneAboveTheOther(result, row);
    }
    return result;
}

} // namespace

class EnterKeyBehaviorTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, so that their widgets are created under this style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void fromInt_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        for (int value = 0; value <= 6; ++value)
            QTest::addRow("%d", value) << value << value;
        // The nearest values on either side of the range 0 to 6 both fall back to mode 0.
        QTest::newRow("7") << 7 << 0;
        QTest::newRow("-1") << -1 << 0;
    }
    void fromInt()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        // Only a value that gets replaced is reported. The expected message must be announced
        // before the call, and the test fails if it does not come.
        if (value != expected)
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable(QStringLiteral("Unexpected value: %1").arg(value)));
        QCOMPARE(EnterKeyBehavior::fromInt(value).toInt(), expected);
    }

    void newWidgetIsModeZero()
    {
        EnterKeyBehaviorWidget widget;
        QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
        // Gives a signal or a change that was only queued the chance to arrive before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(widget.enterKeyBehavior().toInt(), 0);
        QCOMPARE(look(widget), "SnCH--");
        QCOMPARE(changed.size(), 0);
    }

    // Every mode after every other on one widget, as an options page reloads it.
    void everyPairOfModes()
    {
        EnterKeyBehaviorWidget widget;
        QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);
        // 49 pairs, among them each mode followed by itself, which must emit changed() too.
        for (int first = 0; first <= 6; ++first) {
            for (int second = 0; second <= 6; ++second) {
                widget.setEnterKeyBehavior(EnterKeyBehavior(first));
                QCOMPARE(widget.enterKeyBehavior().toInt(), first);
                // Drops the signal of the first mode, so that the count below belongs to the
                // second alone.
                changed.clear();
                widget.setEnterKeyBehavior(EnterKeyBehavior(second));
                QCOMPARE(widget.enterKeyBehavior().toInt(), second);
                QCOMPARE(changed.size(), 1);
            }
        }
    }

    void modeShowsItsBoxes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("look");
        // Send by Enter with both new-line keys on; the two send boxes are hidden.
        QTest::newRow("0") << 0 << "SnCH--";
        QTest::newRow("1") << 1 << "SnCh--";
        QTest::newRow("2") << 2 << "SncH--";
        QTest::newRow("3") << 3 << "sN--CH";
        QTest::newRow("4") << 4 << "sN--Ch";
        QTest::newRow("5") << 5 << "sN--cH";
        QTest::newRow("6") << 6 << "sN--ch";
    }
    void modeShowsItsBoxes()
    {
        QFETCH(int, mode);
        QFETCH(QString, look);
        EnterKeyBehaviorWidget widget;
        widget.setEnterKeyBehavior(EnterKeyBehavior(mode));
        // The local variable look hides the function of that name, hence the leading colons.
        QCOMPARE(::look(widget), look);
    }

    void valueOutsideTheTable_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // Mode 1 sends by Enter. The value 7 keeps that choice and turns both new-line keys on,
        // which is mode 0.
        QTest::newRow("7 after 1") << 1 << 7 << 0;
        QTest::newRow("-1 after 2") << 2 << -1 << 0;
        // Mode 3 starts a new line by Enter. The value 7 keeps that and turns both send keys off,
        // which is mode 6, not the 0 that fromInt() would give.
        QTest::newRow("7 after 3") << 3 << 7 << 6;
        QTest::newRow("-1 after 5") << 5 << -1 << 6;
    }
    void valueOutsideTheTable()
    {
        QFETCH(int, before);
        QFETCH(int, value);
        QFETCH(int, expected);
        EnterKeyBehaviorWidget widget;
        widget.setEnterKeyBehavior(EnterKeyBehavior(before));
        widget.setEnterKeyBehavior(EnterKeyBehavior(value));
        const Boxes boxes = boxesOf(widget);
        // The same four states are expected in every row, hidden boxes included; only the radio
        // choice depends on the mode before.
        QVERIFY(!boxes.sendByCtrlEnter->isChecked());
        QVERIFY(!boxes.sendByShiftEnter->isChecked());
        QVERIFY(boxes.newLineByCtrlEnter->isChecked());
        QVERIFY(boxes.newLineByShiftEnter->isChecked());
        QCOMPARE(widget.enterKeyBehavior().toInt(), expected);
    }

    void lastNewLineKeyStaysOn()
    {
        EnterKeyBehaviorWidget widget;
        widget.show();
        const Boxes boxes = boxesOf(widget);
        QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);

        // With Shift off, Ctrl is the last new-line key: mode 1, its box checked and locked.
        boxes.newLineByShiftEnter->toggle();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(widget.enterKeyBehavior().toInt(), 1);
        QVERIFY(boxes.newLineByCtrlEnter->isChecked());
        QVERIFY(!boxes.newLineByCtrlEnter->isEnabled());
        QVERIFY(boxes.newLineByShiftEnter->isEnabled());

        // A disabled box does not give in to a click either.
        QTest::mouseClick(boxes.newLineByCtrlEnter, Qt::LeftButton);
        QVERIFY(boxes.newLineByCtrlEnter->isChecked());

        // With Shift back on, neither key is the last one and both boxes are free again.
        boxes.newLineByShiftEnter->toggle();
        QCOMPARE(widget.enterKeyBehavior().toInt(), 0);
        QVERIFY(boxes.newLineByCtrlEnter->isEnabled());
        QVERIFY(boxes.newLineByShiftEnter->isEnabled());

        // The same rule the other way round: with Ctrl off, Shift is the one locked.
        boxes.newLineByCtrlEnter->toggle();
        QCOMPARE(widget.enterKeyBehavior().toInt(), 2);
        QVERIFY(!boxes.newLineByShiftEnter->isEnabled());
    }

    void newLineByEnterShowsTheSendKeys()
    {
        EnterKeyBehaviorWidget widget;
        widget.setEnterKeyBehavior(EnterKeyBehavior(4));
        const Boxes boxes = boxesOf(widget);
        QSignalSpy changed(&widget, &EnterKeyBehaviorWidget::changed);

        boxes.sendByEnter->toggle();
        // The radio pair changes two boxes, so only a lower bound on the signals is checked.
        QVERIFY(changed.size() >= 1);
        QCOMPARE(look(widget), "SnCH--");
        // A checked radio box is not unchecked directly.
        boxes.sendByEnter->toggle();
        QCOMPARE(look(widget), "SnCH--");

        // The send keys of mode 4 outlived the time their boxes were hidden.
        boxes.newLineByEnter->toggle();
        QCOMPARE(look(widget), "sN--Ch");
        QCOMPARE(widget.enterKeyBehavior().toInt(), 4);

        // Shift joins Ctrl, which gives mode 3.
        boxes.sendByShiftEnter->toggle();
        QCOMPARE(widget.enterKeyBehavior().toInt(), 3);
        // Unlike the new-line keys, both send keys may be off; that is mode 6.
        boxes.sendByCtrlEnter->toggle();
        boxes.sendByShiftEnter->toggle();
        QCOMPARE(look(widget), "sN--ch");
        QCOMPARE(widget.enterKeyBehavior().toInt(), 6);
    }

    // Pictures for a person to look at: modes 0, 1 and 6, light and dark,
    // ratio 1 above ratio 2.
    void pictures()
    {
        // An empty string means success; otherwise it is the reason shown for the failure.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("enter_key_behavior_widget.png"), &sheet);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(EnterKeyBehaviorTest)

#include "tst_enter_key_behavior.moc"
