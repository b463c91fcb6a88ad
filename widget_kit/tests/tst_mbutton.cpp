/*
 * Checks a push button that draws its content through a style object and can be bound to an
 * action. Size tests compute the expected hint from a text picture rendered like the button's own,
 * plus fixed margins. Action tests follow a click from the button through the action's cancellable
 * clicked() to triggered(), and changes of the action back to the button. The rest covers
 * ownership of bound actions, keys, the image cache and style connections. Each test makes its own
 * buttons, but the default style is shared by the whole process.
 */
#include "generous_wait.h"
#include "maction/m_action.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "signal_receivers.h"

#include "fonts/typography.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"

#include <QDialog>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Differs from the base style in one answer only, which puts the text below the icon.
class TextUnderIconStyle : public MButtonStyleBase
{
public:
    bool isTextUnderIcon() const override { return true; }
};

// The picture of a text line as a button renders it at ratio 1.
QSize textSize(const QString& text)
{
    // Rendering with the real font makes the expected sizes follow the machine's fonts instead of
    // fixed numbers.
    return ImageUtil::textLineImage(text, Typography::instance().baseButtonFont(), Qt::black, 1.0)
        .size();
}

} // namespace

class MButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyButtonHasTheMinimumSize()
    {
        MButton button;
        QCOMPARE(button.sizeHint(), QSize(48, 28));
        QCOMPARE(button.minimumSizeHint(), QSize(48, 28));
    }

    void textButtonHasMarginsBesideItsText()
    {
        const QString text = QStringLiteral("A rather long button text");
        MButton button(text);
        const QSize textImage = textSize(text);
        // Guards the next check: a short text would be raised to the minimum width of 48, and the
        // margins could not be seen.
        QVERIFY(textImage.width() > 48);
        QCOMPARE(button.sizeHint(), QSize(textImage.width() + 2 * 14, 28));
    }

    void textIsDrawnWithoutShortcutMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mark") << "&Open"
                              << "Open";
        QTest::newRow("literal") << "Sales && Support"
                                 << "Sales & Support";
        // Read from the left, the first two marks make one literal ampersand and the third marks
        // the A, which leaves Q&A.
        QTest::newRow("literal and mark") << "Q&&&A"
                                          << "Q&A";
    }
    void textIsDrawnWithoutShortcutMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Else the width below could not tell the two apart.
        QVERIFY(textSize(text).width() > textSize(shown).width());
        // The 14 px margins on both sides are added to the text as shown, not as written.
        const int width = textSize(shown).width() + 2 * 14;

        MButton button(text);
        QCOMPARE(button.sizeHint().width(), width);

        QWidget window;
        auto* bound = new MButton(&window);
        MAction action(text, nullptr);
        // Text taken over from an action must lose its marks in the same way as text given to the
        // constructor.
        bound->setAction(&action, true);
        QCOMPARE(bound->sizeHint().width(), width);
    }

    void iconAndTextAreApartByHalfTheTextHeight()
    {
        const QString text = QStringLiteral("Search");
        MButton button(Glyphs::search(), text);
        const QSize textImage = textSize(text);
        const int gap = textImage.height() / 2;
        // With a text picture of 60 by 18 the gap is 9, and the width is 14 + 16 + 9 + 60 + 14 =
        // 113.
        QCOMPARE(button.sizeHint().width(), 14 + 16 + gap + textImage.width() + 14);

        TextUnderIconStyle under;
        button.setButtonStyle(&under);
        // Stacked, the same text gives a width of 60 + 28 = 88. The vertical gap is 9 / 4 = 2 in
        // whole numbers, so the height is 2 + 16 + 2 + 18 + 2 = 40. The minimum is applied to
        // width and height separately.
        QCOMPARE(button.sizeHint(), QSize(std::max(textImage.width(), 16) + 28,
                                          2 + 16 + gap / 4 + textImage.height() + 2)
                                        .expandedTo(QSize(48, 28)));
    }

    void iconOnlyButtonCentresItsIcon()
    {
        MButton button(Glyphs::squarePlus());
        button.resize(60, 40);
        const QImage image = button.grab().toImage();
        // The glyph's ink, recoloured to the text colour, lies around the centre.
        int left = 60, right = -1, top = 40, bottom = -1;
        // A centred 16 px icon covers rows 12 to 27, so this pixel in row 2 shows plain
        // background.
        const QColor background = image.pixelColor(30, 2);
        // The outer 4 px are left out, so that the frame is not counted as ink.
        for (int y = 4; y < 36; ++y) {
            for (int x = 4; x < 56; ++x) {
                if (image.pixelColor(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Still -1 if no pixel differed, in which case the centring checks below would mean
        // nothing.
        QVERIFY(right >= 0);
        // Columns run from 0 to 59, so a centred span has ends that add up to 59, such as 22 + 37.
        // Comparing sums avoids halves, and a difference of 2 is a shift of one pixel. Rows work
        // alike with 39.
        QVERIFY(qAbs((left + right) - 59) <= 2);
        QVERIFY(qAbs((top + bottom) - 39) <= 2);
    }

    void cancelledClickDoesNotTrigger()
    {
        MAction action(QStringLiteral("Mute"), nullptr);
        // Checkable, so the test also sees that a cancelled click leaves no toggled state behind
        // on either side.
        action.setCheckable(true);
        MButton button(&action);
        bool cancelNext = true;
        // The receiver answers through the pointer before the action is triggered. The flag is
        // captured by reference, so changing it below lets the second click through.
        connect(&action, &MAction::clicked, this,
                [&cancelNext](bool* cancel) { *cancel = cancelNext; });
        QSignalSpy triggered(&action, &QAction::triggered);
        button.click();
        QCOMPARE(triggered.count(), 0);
        QVERIFY(!button.isChecked());
        QVERIFY(!action.isChecked());

        cancelNext = false;
        button.click();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(action.isChecked());
        QVERIFY(button.isChecked());
    }

    // Closing a page from the click: the button goes, the click ends there.
    void clickReceiverMayDeleteTheButton()
    {
        MAction action(QStringLiteral("Close"), nullptr);
        QWidget page;
        QPointer<MButton> button = new MButton(&action, &page);
        // Runs in the middle of button->click(). After the signal returns, the button's code must
        // not touch its own members any more.
        connect(&action, &MAction::clicked, this, [&button](bool*) { delete button.data(); });
        QSignalSpy triggered(&action, &QAction::triggered);
        button->click();
        QVERIFY(!button);
        // The click ends with the button, even though the receiver never asked for cancellation.
        QCOMPARE(triggered.count(), 0);
    }

    void plainActionIsTriggeredDirectly()
    {
        // A plain QAction has no cancellable clicked() signal, so the click goes straight to
        // triggered().
        QAction action(QStringLiteral("Plain"));
        MButton button;
        button.setAction(&action, true);
        QCOMPARE(button.text(), QStringLiteral("Plain"));
        QSignalSpy triggered(&action, &QAction::triggered);
        button.click();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(button.sizeHint().width(), textSize(QStringLiteral("Plain")).width() + 28);
    }

    void rebindingTriggersTheCurrentActionOnce()
    {
        MButton button;
        // Unique pointers, because a QObject can be neither copied nor moved into a vector.
        std::vector<std::unique_ptr<MAction>> actions;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 20; ++i) {
            actions.push_back(std::make_unique<MAction>(QString::number(i), nullptr));
            spies.push_back(
                std::make_unique<QSignalSpy>(actions.back().get(), &QAction::triggered));
            // Each call must undo the connections to the action before it.
            button.setAction(actions.back().get(), true);
        }
        button.click();
        // The earlier actions are all still alive, so a connection left behind would show up as a
        // count here.
        for (int i = 0; i < 19; ++i)
            QCOMPARE(spies[i]->count(), 0);
        QCOMPARE(spies.back()->count(), 1);
        QCOMPARE(button.text(), QStringLiteral("19"));
    }

    void buttonMirrorsTheAction()
    {
        QWidget window;
        auto* button = new MButton(&window);
        MAction action(QStringLiteral("First"), nullptr);
        action.setCheckable(true);
        action.setChecked(true);
        action.setToolTip(QStringLiteral("Tip"));
        button->setAction(&action, true);
        QVERIFY(button->isCheckable());
        QVERIFY(button->isChecked());
        QCOMPARE(button->toolTip(), QStringLiteral("Tip"));
        action.setEnabled(false);
        QVERIFY(!button->isEnabled());
        action.setText(QStringLiteral("Second"));
        QCOMPARE(button->text(), QStringLiteral("Second"));
        action.setChecked(false);
        QVERIFY(!button->isChecked());
        action.setVisible(false);
        // The window is never shown, so isVisible() would be false in any case. isHidden() tells
        // that the button itself was hidden.
        QVERIFY(button->isHidden());
    }

    void unparentedButtonDoesNotPopUp()
    {
        MAction action(QStringLiteral("Visible"), nullptr);
        MButton button(&action);
        // A widget without a parent becomes a window of its own when shown, so a visible action
        // must not show this button.
        QVERIFY(!button.isVisible());
        action.setVisible(false);
        // Hiding does carry over, since it cannot open a window.
        QVERIFY(button.isHidden());
    }

    void hidingBlocksAnOwnedAction()
    {
        QWidget window;
        auto* button = new MButton(&window);
        // Being the action's parent is what makes the button its owner.
        auto* owned = new MAction(QStringLiteral("Owned"), button);
        button->setAction(owned, false);
        window.show();
        // The button must really be on screen, or the hide and show below would not reach it as
        // events.
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));
        QVERIFY(!owned->signalsBlocked());
        button->hide();
        QVERIFY(owned->signalsBlocked());
        button->show();
        QVERIFY(!owned->signalsBlocked());

        // An action without the button as parent may serve other places too, so hiding this button
        // must not silence it.
        MAction foreign(QStringLiteral("Foreign"), nullptr);
        button->setAction(&foreign, false);
        button->hide();
        QVERIFY(!foreign.signalsBlocked());
    }

    void detachingDeletesAnOwnedActionLater()
    {
        MButton button;
        QPointer<MAction> owned = new MAction(QStringLiteral("Owned"), &button);
        button.setAction(owned, false);
        button.detachAction();
        QVERIFY(!button.action());
        // Detached but not yet deleted: a caller still inside one of the action's signals would
        // otherwise return into a dead object.
        QVERIFY(owned);
        // Waiting here runs the event loop, which carries out the deferred deletion.
        QTRY_VERIFY(!owned);
    }

    void deletedActionLeavesTheButton()
    {
        MButton button;
        auto* action = new MAction(QStringLiteral("Gone soon"), nullptr);
        button.setAction(action, true);
        delete action;
        QVERIFY(!button.action());
        // The text is the button's own copy and outlives the action, and clicks go on working
        // without one.
        QCOMPARE(button.text(), QStringLiteral("Gone soon"));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        button.click();
        QCOMPARE(clicked.count(), 1);
    }

    void matchingWithoutActionIsLogged()
    {
        MButton button(QStringLiteral("Text"));
        QTest::ignoreMessage(QtCriticalMsg, "m_action == nullptr");
        // Calling by name reaches the method through the meta-object whatever its access. The
        // result is false if no such method exists, hence the check around it.
        QVERIFY(QMetaObject::invokeMethod(&button, "matchToAction"));
        QCOMPARE(button.text(), QStringLiteral("Text"));
    }

    void clickOnPress()
    {
        QWidget window;
        auto* button = new MButton(QStringLiteral("Press"), &window);
        button->setClickOnPress(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton);
        // The press alone has clicked already.
        QCOMPARE(clicked.count(), 1);
        // If the button stayed down, the release would count as a second click.
        QVERIFY(!button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void returnClicksOnce_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        // Plain ints, because a data row must match its column's type exactly and an enum value
        // would not.
        const int Return = Qt::Key_Return;
        const int Enter = Qt::Key_Enter;
        QTest::newRow("return") << false << Return << int(Qt::NoModifier) << 1;
        QTest::newRow("keypad enter") << false << Enter << int(Qt::KeypadModifier) << 1;
        // Outside a dialog auto-default is off, so the button's own rule decides alone: Return
        // without modifiers, or Enter from the keypad.
        QTest::newRow("enter without keypad") << false << Enter << int(Qt::NoModifier) << 0;
        QTest::newRow("shift return") << false << Return << int(Qt::ShiftModifier) << 0;
        // In a dialog the push button's own auto-default handling also acts,
        // but never together with the button's rule or the default button.
        QTest::newRow("dialog: return") << true << Return << int(Qt::NoModifier) << 1;
        QTest::newRow("dialog: keypad enter") << true << Enter << int(Qt::KeypadModifier) << 1;
        QTest::newRow("dialog: enter without keypad") << true << Enter << int(Qt::NoModifier) << 1;
        QTest::newRow("dialog: shift return") << true << Return << int(Qt::ShiftModifier) << 1;
    }

    void returnClicksOnce()
    {
        QFETCH(bool, inDialog);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto* layout = new QHBoxLayout(window.get());
        auto* button = new MButton(QStringLiteral("Mine"));
        auto* defaultButton = new QPushButton(QStringLiteral("Default"));
        layout->addWidget(button);
        layout->addWidget(defaultButton);
        // A rival for the key: if Return also travelled on to the dialog, this button would be
        // clicked as well.
        defaultButton->setDefault(true);
        window->show();
        window->activateWindow();
        // Focus is only given within an active window, and the key needs the focus on the right
        // button.
        QVERIFY(QTest::qWaitForWindowActive(window.get(), generousWaitMs));
        button->setFocus();
        QVERIFY(button->hasFocus());

        QSignalSpy mine(button, &QAbstractButton::clicked);
        QSignalSpy other(defaultButton, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(mine.count(), clicks);
        QCOMPARE(other.count(), 0);
        if (inDialog)
            QVERIFY(window->isVisible());
    }

    void alikeLooksShareACachedImage()
    {
        MButton button(QStringLiteral("Look"));
        button.setCheckable(true);
        // Called for its side effect: working out the size renders the content and puts its
        // picture into the cache.
        button.sizeHint();
        QCOMPARE(button.cachedImageCount(), 1);
        // Checked and pressed change the background, not the content.
        button.setChecked(true);
        button.setDown(true);
        // Asks for the picture again in the new state, since a state change alone need not render
        // anything.
        button.sizeHint();
        QCOMPARE(button.cachedImageCount(), 1);
        // Hover darkens the text.
        button.setAttribute(Qt::WA_UnderMouse, true);
        button.sizeHint();
        // The hover attribute is set by hand, as no real pointer is over the button. The darker
        // text needs a second picture, and the first is kept.
        QCOMPARE(button.cachedImageCount(), 2);
        button.setText(QStringLiteral("Other"));
        button.sizeHint();
        // A new text empties the cache, so only the picture just rendered remains.
        QCOMPARE(button.cachedImageCount(), 1);
    }

    // A button given a style of its own leaves nothing on the default style
    // that every button starts with, and follows its own: a new button's
    // cost does not grow with the buttons made before it.
    void restyledButtonsLeaveTheDefaultStyleAlone()
    {
        MButtonStyleBase* shared = MButtonStyleBase::defaultStyle();
        // Counted beforehand, because the shared style may already have receivers from elsewhere.
        // The test compares with this number rather than with zero.
        const int before = SignalReceivers::of(shared, SIGNAL(changed()));
        const int beforeColours = SignalReceivers::of(shared, SIGNAL(colorsChanged()));
        // Declared before the buttons, so it is destroyed after them.
        TextUnderIconStyle own;
        std::vector<std::unique_ptr<MButton>> buttons;
        for (int i = 0; i < 20; ++i) {
            buttons.push_back(std::make_unique<MButton>(QStringLiteral("OK")));
            // A new button begins on the default style, and this call has to take its connections
            // along to the new one.
            buttons.back()->setButtonStyle(&own);
        }
        QCOMPARE(SignalReceivers::of(shared, SIGNAL(changed())), before);
        QCOMPARE(SignalReceivers::of(shared, SIGNAL(colorsChanged())), beforeColours);
        // One connection per button; a higher count would mean doubled updates for each change.
        QCOMPARE(SignalReceivers::of(&own, SIGNAL(changed())), 20);
    }

    void framelessButtonShowsAPointingHand()
    {
        // A frame width of 0 is what makes a button frameless here; no separate flag is set.
        class Frameless : public MButtonStyleBase
        {
        public:
            double frameWidth() const override { return 0; }
        } style;
        MButton button(QStringLiteral("Link-like"));
        button.setButtonStyle(&style);
        // Enter and leave are sent by hand, so the result does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);

        // The counter-check: with the default style the same event leaves the arrow in place.
        MButton framed(QStringLiteral("Framed"));
        QCoreApplication::sendEvent(&framed, &enter);
        QCOMPARE(framed.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(MButtonTest)
#include "tst_mbutton.moc"
