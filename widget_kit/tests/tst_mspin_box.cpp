/*
 * Drives the spin box through its public calls, through synthetic key, mouse and wheel events, and
 * through the timers of its private object, then checks the value, the shown text and the
 * valueChanged signals. Stepping goes from a press to a first-delay timer and on to a repeat
 * timer; the cases call the timeout handlers directly, so none has to wait for real time. Typing
 * goes to the text view, which holds the digits as an edit until they are committed or dropped,
 * and the value must not change before that.
 */
#include "mbutton/m_button.h"
#include "mspinbox/impl/m_spin_box_private.h"
#include "mspinbox/impl/m_spin_box_text_view.h"
#include "mspinbox/m_spin_box.h"

#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

using mspinbox_impl::MSpinBoxTextView;

namespace {

// QTest::ignoreMessage compares the whole text, and a case fails when the announced message does
// not come, so this has to match the warning letter for letter.
const char outOfRange[] =
    "Setting MSpinbox out of range value -  value will be bounded to [min, max] range";

// Turns the recorded signals into the list of values they carried, so that one comparison checks
// their number, order and content.
QList<int> spinValues(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& arguments : spy)
        result.append(arguments.at(0).toInt());
    return result;
}

// Delivers the key directly to the widget, which therefore needs no focus. The defaults describe a
// first press; autoRepeat and type are there for the system's repeats and for releases.
void sendKey(QWidget* widget, int key, const QString& text = QString(), bool autoRepeat = false,
             QEvent::Type type = QEvent::KeyPress)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(widget, &event);
}

// Qt counts the angle in eighths of a degree, and 120 is one notch of a common wheel. A positive
// deltaY turns away from the user, which steps up.
void wheel(QWidget* widget, int deltaY)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// A spin box typed into, with a line edit after it to take the focus.
struct Form
{
    // The order of the members matters: box and next are created as children of window, and view
    // is looked up inside box. The window deletes its children, so the three pointers own nothing.
    QWidget window;
    MSpinBox* box = new MSpinBox(&window);
    QLineEdit* next = new QLineEdit(&window);
    MSpinBoxTextView* view = box->findChild<MSpinBoxTextView*>();

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
    }
};

} // namespace

class MSpinBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void outOfRangeValueIsBoundedAndLogged()
    {
        MSpinBox box;
        QCOMPARE(box.value(), 0);
        QSignalSpy spy(&box, &MSpinBox::valueChanged);
        QTest::ignoreMessage(QtWarningMsg, outOfRange);
        box.setValue(150);
        QCOMPARE(box.value(), 99);
        QCOMPARE(box.findChild<MSpinBoxTextView*>()->text(), QStringLiteral("99"));
        // One signal with the bounded value; 150 itself must not be announced on the way.
        QCOMPARE(spinValues(spy), QList<int>{99});
    }

    void invertedRangeIsRefused()
    {
        MSpinBox box;
        QSignalSpy spy(&box, &MSpinBox::valueChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             "MSpinBox range minimum must be less or equal to maximum");
        box.setRange(10, 5);
        QCOMPARE(box.minimum(), 0);
        QCOMPARE(box.maximum(), 99);
        // A valid range that leaves out the current value moves the value to the nearest bound,
        // here from 0 to 10, and says so once.
        box.setRange(10, 20);
        QCOMPARE(box.value(), 10);
        QCOMPARE(spinValues(spy), QList<int>{10});
    }

    void steppingPastABound_data()
    {
        QTest::addColumn<bool>("wrapping");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::newRow("up, wrapping") << true << true << 1;
        QTest::newRow("up, stopping") << false << true << 12;
        QTest::newRow("down, wrapping") << true << false << 12;
        QTest::newRow("down, stopping") << false << false << 1;
    }

    void steppingPastABound()
    {
        QFETCH(bool, wrapping);
        QFETCH(bool, up);
        QFETCH(int, result);
        MSpinBox box;
        box.setRange(1, 12);
        box.setValue(up ? 12 : 1);
        box.setWrapping(wrapping);
        QSignalSpy spy(&box, &MSpinBox::valueChanged);
        up ? box.stepUp() : box.stepDown();
        QCOMPARE(box.value(), result);
        // Stopping at a bound leaves the value as it was, so no signal may come; wrapping changes
        // it once.
        QCOMPARE(spy.count(), wrapping ? 1 : 0);
    }

    void heldButtonRepeatsAfterTheFirstDelay()
    {
        QWidget window;
        auto* box = new MSpinBox(&window);
        window.show();
        auto* d = box->findChild<MSpinBoxPrivate*>();
        QSignalSpy spy(box, &MSpinBox::valueChanged);
        QTest::mousePress(d->plusButton, Qt::LeftButton);
        QVERIFY(d->firstDelayTimer->isActive());
        QCOMPARE(d->firstDelayTimer->interval(), 500);
        // The press alone does not step. The first step comes from the first-delay timeout or, in
        // a short click, from the release.
        QCOMPARE(spy.count(), 0);
        d->onFirstDelayTimeout(); // 500 ms
        QVERIFY(d->repeatTimer->isActive());
        QCOMPARE(d->repeatTimer->interval(), 80);
        // Timeouts at 580, 660, 740, 820, 900 and 980 ms make six steps. With the one at 500 ms
        // that is seven, and the release after a repeat must not add an eighth.
        for (int elapsed = 580; elapsed <= 1000; elapsed += 80)
            d->onRepeatTimeout();
        QTest::mouseRelease(d->plusButton, Qt::LeftButton);
        QCOMPARE(box->value(), 7);
        QCOMPARE(spy.count(), 7);
        QVERIFY(!d->firstDelayTimer->isActive());
        QVERIFY(!d->repeatTimer->isActive());

        // Pressed and released before the first delay ends, the button steps exactly once, from 7
        // to 6.
        QTest::mouseClick(d->minusButton, Qt::LeftButton);
        QCOMPARE(box->value(), 6);
    }

    // A listener that disables the box on a value stops the repeat: it must
    // not start again once the step that disabled it returns.
    void disablingListenerStopsTheRepeat()
    {
        QWidget window;
        auto* box = new MSpinBox(&window);
        box->setRange(0, 100);
        window.show();
        auto* d = box->findChild<MSpinBoxPrivate*>();
        // The slot runs inside the step, while the timeout handler is still on the stack. That is
        // why the timer is checked after the handler has returned.
        connect(box, &MSpinBox::valueChanged, box, [box](int value) {
            if (value == 2)
                box->setEnabled(false);
        });
        QTest::mousePress(d->plusButton, Qt::LeftButton);
        QCOMPARE(box->value(), 0);
        d->onFirstDelayTimeout(); // 1
        QVERIFY(d->repeatTimer->isActive());
        d->onRepeatTimeout(); // 2, disabled
        QVERIFY(!box->isEnabled());
        QVERIFY(!d->repeatTimer->isActive());

        box->setEnabled(true);
        box->setValue(0);
        // Now the box is disabled one step earlier, inside the first-delay timeout, which is the
        // handler that otherwise starts the repeat timer. The first listener is still connected
        // but waits for 2, which is not reached.
        connect(box, &MSpinBox::valueChanged, box, [box](int value) {
            if (value == 1)
                box->setEnabled(false);
        });
        QTest::mousePress(d->plusButton, Qt::LeftButton);
        d->onFirstDelayTimeout(); // 1, disabled
        QVERIFY(!box->isEnabled());
        QVERIFY(!d->firstDelayTimer->isActive());
        QVERIFY(!d->repeatTimer->isActive());
        QCOMPARE(box->value(), 1);
    }

    void typedDigitsStopAtTheLongestBound()
    {
        Form form;
        form.box->setRange(1, 12);
        form.box->setTextEditable(true);
        form.view->setFocus();
        QSignalSpy spy(form.box, &MSpinBox::valueChanged);
        sendKey(form.view, Qt::Key_1, QStringLiteral("1"));
        sendKey(form.view, Qt::Key_2, QStringLiteral("2"));
        // The longest bound, 12, has two digits, so a third one is dropped instead of making 123.
        // Nothing is announced until Return commits the text.
        sendKey(form.view, Qt::Key_3, QStringLiteral("3"));
        QCOMPARE(form.view->text(), QStringLiteral("12"));
        QCOMPARE(spy.count(), 0);
        // The event is built here and not in sendKey so that its accepted flag can be read
        // afterwards. A key that is not accepted goes on to the parent widgets.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form.view, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(form.box->value(), 12);
        QCOMPARE(spinValues(spy), QList<int>{12});
        QVERIFY(!form.view->isEditing());
        // Committing with Return passes the focus on. The window's own focusWidget is asked
        // because it answers even when the window is not active.
        QCOMPARE(form.window.focusWidget(), form.next);
    }

    void escapeRestoresTheValue()
    {
        Form form;
        form.box->setValue(5);
        form.box->setTextEditable(true);
        sendKey(form.view, Qt::Key_7, QStringLiteral("7"));
        QVERIFY(form.view->isEditing());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(form.view, &escape);
        QVERIFY(escape.isAccepted());
        QCOMPARE(form.view->text(), QStringLiteral("5"));
        QCOMPARE(form.box->value(), 5);
    }

    void minusSignCannotBeTyped()
    {
        Form form;
        form.box->setRange(-50, 50);
        form.box->setTextEditable(true);
        // The range allows negative values, yet the key is refused, and a refused key must not
        // start an edit either.
        sendKey(form.view, Qt::Key_Minus, QStringLiteral("-"));
        QVERIFY(!form.view->isEditing());
        QCOMPARE(form.view->text(), QStringLiteral("0"));
    }

    void notANumberGivesBackTheSavedValue()
    {
        Form form;
        form.box->setValue(8);
        form.box->setTextEditable(true);
        // Backspace empties the field and counts as the start of an edit. Committing an empty text
        // cannot give a number, so the value from before the edit comes back.
        sendKey(form.view, Qt::Key_Backspace);
        QVERIFY(form.view->isEditing());
        QCOMPARE(form.view->text(), QString());
        form.view->commitEdit();
        QCOMPARE(form.box->value(), 8);
        QCOMPARE(form.view->text(), QStringLiteral("8"));
    }

    void wheelNotchStepsOnceUnlessTyping()
    {
        Form form;
        QSignalSpy spy(form.box, &MSpinBox::valueChanged);
        wheel(form.box, 120);
        QCOMPARE(spinValues(spy), QList<int>{1});
        // Two notches down from 1 would be -1, and the default minimum stops that at 0.
        wheel(form.box, -240);
        QCOMPARE(form.box->value(), 0);

        form.box->setTextEditable(true);
        sendKey(form.view, Qt::Key_4, QStringLiteral("4"));
        // While an edit is open, neither the wheel nor an arrow key may step, as that would
        // overwrite the digits being typed.
        wheel(form.box, 120);
        sendKey(form.view, Qt::Key_Up);
        QVERIFY(form.view->isEditing());
        QCOMPARE(form.box->value(), 0);
    }

    void arrowKeysStepAndRepeatOnTheTimers()
    {
        Form form;
        auto* d = form.box->findChild<MSpinBoxPrivate*>();
        // Unlike a mouse press, a key press steps at once and then starts the same first-delay
        // timer.
        sendKey(form.view, Qt::Key_Up); // reaches the box through the view
        QCOMPARE(form.box->value(), 1);
        QVERIFY(d->firstDelayTimer->isActive());
        sendKey(form.view, Qt::Key_Up, QString(), true); // the system's repeat is ignored
        QCOMPARE(form.box->value(), 1);
        d->onFirstDelayTimeout();
        QCOMPARE(form.box->value(), 2);
        sendKey(form.view, Qt::Key_Up, QString(), false, QEvent::KeyRelease);
        QVERIFY(!d->repeatTimer->isActive());
    }

    void orientationSwapsTheButtonOrder()
    {
        MSpinBox box;
        auto* d = box.findChild<MSpinBoxPrivate*>();
        box.resize(box.sizeHint());
        // The box is not shown, so its layout has to be activated by hand before the button
        // positions mean anything.
        box.layout()->activate();
        QVERIFY(d->minusButton->x() < d->plusButton->x());
        box.setOrientation(Qt::Vertical);
        box.resize(box.sizeHint());
        box.layout()->activate();
        QVERIFY(d->plusButton->y() < d->minusButton->y());
    }
};

QTEST_MAIN(MSpinBoxTest)
#include "tst_mspin_box.moc"
