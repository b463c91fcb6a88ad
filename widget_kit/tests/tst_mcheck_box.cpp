/*
 * Checks the check box in its different modes: when it emits toggled, which input it accepts,
 * where it puts its figure and label, and how boxes exclude each other. Exclusion is tested both
 * between radio buttons with the same parent and inside an explicit group. Because the order of
 * signals across several boxes matters there, one shared log collects them. Input is sent straight
 * to the widgets and handled before the call returns, so results can be checked on the next line.
 */
#include "mcheck_box/impl/abstract_switch_figure.h"
#include "mcheck_box/m_check_box.h"
#include "mcheck_box/m_check_boxes_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace mcheck_box_impl;

namespace {

// Every toggled signal of the boxes, in order, as "name:state".
class ToggleLog : public QObject
{
public:
    // The name is copied into the lambda, and the log itself is the context object, so the
    // connection ends when either the box or the log is destroyed. Boxes have to be watched after
    // their starting state is set, or that setup lands in the log.
    void watch(MCheckBox* box, const QString& name)
    {
        connect(box, &MCheckBox::toggled, this, [this, name](bool checked) {
            entries.append(name + (checked ? QStringLiteral(":on") : QStringLiteral(":off")));
        });
    }
    QStringList entries;
};

// Presses and releases at the centre of the box, so the box needs its final size before this is
// called.
void click(MCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}

// Builds the event by hand so that the auto-repeat flag can be set. sendEvent delivers it at once,
// so the event may live on the stack.
void pressSpace(MCheckBox* box, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                    autoRepeat);
    QCoreApplication::sendEvent(box, &event);
    // A key event starts out accepted and the default QWidget handler ignores it, so this shows
    // that the box handled the key itself.
    QVERIFY(event.isAccepted());
}

} // namespace

class MCheckBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // A new box is unchecked, so setChecked(false) changes nothing, and of the two
    // setChecked(true) calls only the first one emits.
    void settingTheCurrentStateEmitsNothing()
    {
        MCheckBox box(QStringLiteral("Remember me"));
        QSignalSpy spy(&box, &MCheckBox::toggled);
        box.setChecked(false);
        QCOMPARE(spy.count(), 0);
        box.setChecked(true);
        box.setChecked(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
    }

    // Exclusion reaches only radio buttons under the same parent: a plain check box beside them
    // and a radio button under another parent both stay checked.
    void checkingARadioUnchecksItsSiblingsAfterItsOwnSignal()
    {
        QWidget parent;
        auto* first = new MCheckBox(MCheckBox::RadioButtonMode, QStringLiteral("HTTP"), &parent);
        auto* second = new MCheckBox(MCheckBox::RadioButtonMode, QStringLiteral("SOCKS"), &parent);
        auto* plain = new MCheckBox(MCheckBox::CheckBoxMode, QStringLiteral("Plain"), &parent);
        QWidget other;
        auto* elsewhere = new MCheckBox(MCheckBox::RadioButtonMode, QStringLiteral("X"), &other);
        first->setChecked(true);
        plain->setChecked(true);
        elsewhere->setChecked(true);

        ToggleLog log;
        log.watch(first, QStringLiteral("first"));
        log.watch(second, QStringLiteral("second"));
        log.watch(plain, QStringLiteral("plain"));
        log.watch(elsewhere, QStringLiteral("elsewhere"));
        second->setChecked(true);
        // The box being checked reports first and the one it replaces second, so a listener hears
        // "second:on" before "first:off".
        QCOMPARE(log.entries,
                 QStringList({QStringLiteral("second:on"), QStringLiteral("first:off")}));
        QVERIFY(!first->isChecked());
        QVERIFY(plain->isChecked());
        QVERIFY(elsewhere->isChecked());
    }

    // A checked radio button can only be switched off by checking another one. Click, space,
    // setChecked(false) and toggle() are each tried and must leave both the state and the signal
    // count alone.
    void checkedRadioIgnoresClicksSpaceAndUnchecking()
    {
        QWidget parent;
        parent.resize(200, 40);
        auto* radio = new MCheckBox(MCheckBox::RadioButtonMode, QStringLiteral("Only"), &parent);
        radio->resize(200, 40);
        parent.show();
        radio->setChecked(true);
        QSignalSpy spy(radio, &MCheckBox::toggled);
        click(radio);
        // The helper also checks that the key was accepted, so the radio button consumes the space
        // even though nothing changes.
        pressSpace(radio);
        radio->setChecked(false);
        radio->toggle();
        QVERIFY(radio->isChecked());
        QCOMPARE(spy.count(), 0);
    }

    // The click switches the box on and the space switches it off again, which makes two signals.
    void clickAndSpaceToggleACheckBox()
    {
        QWidget parent;
        auto* box = new MCheckBox(QStringLiteral("Sound"), &parent);
        box->resize(200, 40);
        parent.show();
        QSignalSpy spy(box, &MCheckBox::toggled);
        click(box);
        QVERIFY(box->isChecked());
        pressSpace(box);
        QVERIFY(!box->isChecked());
        QCOMPARE(spy.count(), 2);
    }

    // Without this rule, holding the space bar down would keep flipping the box.
    void autoRepeatedSpaceIsAcceptedAndChangesNothing()
    {
        MCheckBox box(QStringLiteral("Sound"));
        QSignalSpy spy(&box, &MCheckBox::toggled);
        pressSpace(&box, true);
        QVERIFY(!box.isChecked());
        QCOMPARE(spy.count(), 0);
    }

    // The mode travels as an int, which needs no metatype for the enum, and is cast back in the
    // test.
    void figureSitsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("figureOnTheRight");
        QTest::newRow("check box") << int(MCheckBox::CheckBoxMode) << false;
        QTest::newRow("radio button") << int(MCheckBox::RadioButtonMode) << false;
        QTest::newRow("toggle switch") << int(MCheckBox::ToggleSwitchMode) << true;
        QTest::newRow("rotary switch") << int(MCheckBox::RotarySwitchMode) << false;
        QTest::newRow("up/down switch") << int(MCheckBox::UpDownSwitchMode) << true;
    }

    void figureSitsByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, figureOnTheRight);
        MCheckBox box(MCheckBox::Mode(mode), QStringLiteral("Label"));
        box.resize(300, 40);
        // Showing the box makes its layout run, so that the geometries read below are final.
        box.show();
        QVERIFY(box.label());
        const QRect figure = box.figure()->geometry();
        const QRect label = box.label()->geometry();
        QCOMPARE(figure.left() > label.left(), figureOnTheRight);
        // QRect::right() is the last pixel inside the rectangle. In a box 300 wide that is 299 at
        // most, and the margin of 3 puts the right edge of the figure at 296; on the left the same
        // margin gives 3.
        if (figureOnTheRight)
            QCOMPARE(figure.right(), 300 - 1 - 3);
        else
            QCOMPARE(figure.left(), 3);
    }

    // Changing the mode swaps the figure for another class. The new one must start in the checked
    // position, 1.0, straight away, and no toggled signal may be sent.
    void modeChangeKeepsTheState()
    {
        MCheckBox box(QStringLiteral("Label"));
        box.setChecked(true);
        QSignalSpy spy(&box, &MCheckBox::toggled);
        box.setMode(MCheckBox::ToggleSwitchMode);
        QVERIFY(qobject_cast<ToggleSwitchFigure*>(box.figure()));
        QVERIFY(box.isChecked());
        QCOMPARE(static_cast<ToggleSwitchFigure*>(box.figure())->position(), 1.0);
        QCOMPARE(spy.count(), 0);
    }

    // An empty literal is not a null QString, so it still creates a label, while a
    // default-constructed box has none. Setting a text later creates the label on demand.
    void labelOnlyForNonNullText()
    {
        MCheckBox empty(MCheckBox::CheckBoxMode, QStringLiteral(""));
        QVERIFY(empty.label());
        MCheckBox none;
        QVERIFY(!none.label());
        QCOMPARE(none.text(), QString());
        none.setText(QStringLiteral("Now"));
        QVERIFY(none.label());
        QCOMPARE(none.text(), QStringLiteral("Now"));
        none.setText(QStringLiteral("Again"));
        QCOMPARE(none.text(), QStringLiteral("Again"));
    }

    // The box must notice that a label given to it was deleted elsewhere. It then reports an empty
    // text, and the next setText makes a new label instead of writing to the old pointer.
    void deletedLabelIsForgotten()
    {
        QWidget parent;
        // Declared after its parent and so destroyed before it; otherwise the parent would try to
        // delete an object on the stack.
        MCheckBox box(QStringLiteral("Old"), &parent);
        auto* label = new QLabel(QStringLiteral("Own"));
        box.setLabel(label);
        delete label;
        QCOMPARE(box.text(), QString());
        box.setText(QStringLiteral("New"));
        QCOMPARE(box.text(), QStringLiteral("New"));
        QVERIFY(box.label());
    }

    // A new group is exclusive without any setting. The boxes have the plain check box mode, so it
    // is the group that links them and not their shared parent.
    void exclusiveGroupKeepsOneChecked()
    {
        QWidget parent;
        MCheckBoxesGroup group;
        auto* a = new MCheckBox(QStringLiteral("A"), &parent);
        auto* b = new MCheckBox(QStringLiteral("B"), &parent);
        group.addCheckBox(a);
        group.addCheckBox(b);
        QCOMPARE(a->group(), &group);
        ToggleLog log;
        log.watch(a, QStringLiteral("a"));
        log.watch(b, QStringLiteral("b"));
        QSignalSpy clicked(&group, &MCheckBoxesGroup::checkBoxClicked);

        a->setChecked(true);
        b->setChecked(true);
        a->setChecked(false); // an exclusive group cannot be emptied
        // As with radio buttons, the newly checked box reports before the one it replaces. The
        // last setChecked adds no entry, as a is already off by then.
        QCOMPARE(log.entries, QStringList({QStringLiteral("a:on"), QStringLiteral("b:on"),
                                           QStringLiteral("a:off")}));
        group.onCheckBoxClicked(b); // the checked member stays checked
        QVERIFY(b->isChecked());
        // One signal in the whole test: the setChecked calls above do not count as clicks.
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(MCheckBoxTest)
#include "tst_mcheck_box.moc"
