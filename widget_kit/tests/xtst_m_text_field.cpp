/*
 * Drives an MTextField in a shown window and checks what its overlay reports or paints: the
 * required mark, the frame colour, the message label and the height. Each test builds its own
 * Form, then sets up the field through its validator, text, focus, info text or visibility. Where
 * the outcome depends on focus, the test first waits for the window to become active, and it calls
 * settle() before reading the message or the height. The data-driven tests repeat their checks
 * under a light and a dark palette.
 */
#include "generous_wait.h"
#include "info_button/info_button.h"
#include "mtext_field/m_text_field.h"
#include "mtext_field/m_text_field_overlay.h"
#include "mtext_field/m_text_field_support_bar.h"

#include "graphics/color_util.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "validation/abstract_input_validator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The first three members are the input, the last three the expected overlay state. Rows are
// brace-initialised by position, so swapping two of the bools still compiles and silently changes
// the expectation.
struct FieldRow
{
    int minLength;
    QString text;
    bool focused;
    bool asterisk;
    bool frame;
    bool message;
};

// A window with a text field above a second, plain editor to move focus to.
struct Form
{
    QWidget window;
    MPalette palette;
    // Both widgets are children of window, which deletes them; Form must not.
    MTextField* field;
    QLineEdit* other;

    explicit Form(bool dark)
    {
        if (dark)
            palette.setDarkPalette(QColor(0x0a73ff));
        else
            palette.setLightPalette(QColor(0x0a73ff));
        // Attached before the field is created, so the field never exists in this window without a
        // palette.
        MPalettePointer::attach(&palette, &window);
        auto* layout = new QVBoxLayout(&window);
        field = new MTextField(&window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(320, 200);
        window.show();
        // This only asks for activation, so tests that rely on focus still have to wait for it.
        window.activateWindow();
    }
};

// The label's presence stands for the message being shown, and null means there is none. Look it
// up again after each change of state instead of keeping the pointer.
QLabel* messageLabel(MTextField* field)
{
    return field->overlay()->supportBar()->findChild<QLabel*>();
}

// Lets the zero-delay height notice and the re-layout run.
void settle()
{
    // The second pass gives work queued during the first a chance to run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

// QTest::addColumn and QFETCH need FieldRow as a metatype. The macro has to stand at global scope,
// outside the unnamed namespace, and ahead of the first use.
Q_DECLARE_METATYPE(FieldRow)

class MTextFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void validationStateShows_data()
    {
        QTest::addColumn<FieldRow>("row");
        QTest::addColumn<bool>("dark");
        // Enters each case twice, once per palette, so the five cases below give ten rows.
        const auto add = [](const char* name, FieldRow row) {
            QTest::newRow(qPrintable(QStringLiteral("%1, light").arg(QLatin1String(name))))
                << row << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, dark").arg(QLatin1String(name))))
                << row << true;
        };
        add("minimum 0, empty", {0, QString(), true, false, false, false});
        // An empty required field gets the mark alone, with neither frame nor message even while
        // focused.
        add("minimum 1, empty, focused", {1, QString(), true, true, false, false});
        add("minimum 3, too short, focused", {3, QStringLiteral("ab"), true, false, true, true});
        // Same input as the row above except for focus: the frame stays and only the message goes.
        add("minimum 3, too short, unfocused",
            {3, QStringLiteral("ab"), false, false, true, false});
        // Three characters against a minimum of 3 pass, which pins the limit as inclusive.
        add("minimum 3, long enough", {3, QStringLiteral("abc"), true, false, false, false});
    }

    void validationStateShows()
    {
        QFETCH(FieldRow, row);
        QFETCH(bool, dark);
        Form form(dark);
        // Qt gives a widget keyboard focus only in the active window, so without this wait the
        // focused rows could be checked in the unfocused state.
        QVERIFY(QTest::qWaitForWindowActive(&form.window, generousWaitMs));
        // No row's text comes near the maximum of 10, so the minimum alone decides the outcome.
        form.field->setValidator(new AbstractInputValidator(row.minLength, 10, nullptr));
        form.field->setText(row.text);
        if (row.focused)
            form.field->editor()->setFocus();
        else
            form.other->setFocus();
        settle();

        MTextFieldOverlay* overlay = form.field->overlay();
        QCOMPARE(overlay->isRequiredMarkVisible(), row.asterisk);
        QCOMPARE(overlay->frameColor().isValid(), row.frame);
        if (row.frame) {
            // Alpha 64 of 255 is about a quarter red over the palette's own background, so the
            // expected colour follows the palette instead of being fixed.
            QColor translucent(0xff0000);
            translucent.setAlpha(64);
            QCOMPARE(overlay->frameColor(),
                     ColorUtil::blend({form.palette.bg(dark ? 1 : 0), translucent}));
        }
        QLabel* message = messageLabel(form.field);
        QCOMPARE(message != nullptr, row.message);
        if (row.message) {
            // Full red is already at maximum brightness, so lighter(120) lowers its saturation
            // instead and gives #ff3333, while darker(120) divides the brightness by 1.2.
            const QColor shown =
                dark ? QColor(0xff0000).lighter(120) : QColor(0xff0000).darker(120);
            QVERIFY(message->text().startsWith(
                QStringLiteral("<span style=\"color: %1\">").arg(shown.name())));
            // The literal 3 fits because the only case that expects a message has a minimum of 3.
            QVERIFY(message->text().contains(QStringLiteral("Must be min 3 character(s) long")));
            // Without a message the overlay is exactly 4 pixels taller than the editor, so
            // anything beyond that is room made for the message.
            QVERIFY(overlay->height() > form.field->editor()->height() + 4);
        } else {
            QCOMPARE(overlay->height(), form.field->editor()->height() + 4);
        }
    }

    void asteriskIsRedInTheEditorsRightEnd_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void asteriskIsRedInTheEditorsRightEnd()
    {
        QFETCH(bool, dark);
        Form form(dark);
        // A minimum of 1 with no text brings up the mark without a frame, so the mark is all there
        // is to find in the image.
        form.field->setValidator(new AbstractInputValidator(1, 10, nullptr));
        settle();
        QWidget* overlay = form.field->overlay();
        QImage image(overlay->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Leaving out DrawWindowBackground keeps the image transparent wherever the overlay paints
        // nothing; a filled background would stretch the content rectangle over the whole image.
        overlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect mark = ImageUtil::contentRect(image);
        QVERIFY(!mark.isNull());
        QVERIFY(mark.left() > overlay->width() / 2);
        // The most opaque pixel carries the tint.
        QColor strongest(Qt::transparent);
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x)
                if (image.pixelColor(x, y).alpha() > strongest.alpha())
                    strongest = image.pixelColor(x, y);
        QVERIFY(strongest.alpha() > 200);
        // The tolerance of 2 absorbs rounding from premultiplied alpha: in the light palette, a
        // red of 158 to 162 passes.
        const QColor tint = dark ? QColor(0xff0000) : QColor(0xa00000);
        QVERIFY2(qAbs(strongest.red() - tint.red()) <= 2 && strongest.green() <= 2 &&
                     strongest.blue() <= 2,
                 qPrintable(strongest.name()));
    }

    void focusOutHidesTheMessageButKeepsTheFrame()
    {
        Form form(false);
        QVERIFY(QTest::qWaitForWindowActive(&form.window, generousWaitMs));
        form.field->setValidator(new AbstractInputValidator(3, 10, nullptr));
        form.field->editor()->setFocus();
        QTest::keyClicks(form.field->editor(), QStringLiteral("a"));
        settle();
        QVERIFY(messageLabel(form.field));
        form.other->setFocus();
        settle();
        QVERIFY(!messageLabel(form.field));
        QVERIFY(form.field->overlay()->frameColor().isValid());
    }

    void textChangedSeesTheNewState()
    {
        Form form(false);
        form.field->setValidator(new AbstractInputValidator(1, 10, nullptr));
        // Starts as true so that the test also fails if the slot never runs.
        bool markWhenTold = true;
        connect(form.field, &MTextField::textChanged, &form.window,
                [&] { markWhenTold = form.field->overlay()->isRequiredMarkVisible(); });
        QSignalSpy spy(form.field, &MTextField::textChanged);
        form.field->setText(QStringLiteral("x"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!markWhenTold);
        QVERIFY(form.field->isInputValid());
    }

    void infoTextAfterValidatorLeavesOneButton()
    {
        Form form(false);
        form.field->setValidator(new AbstractInputValidator(2, 8, nullptr));
        QCOMPARE(form.field->infoButton()->infoText(),
                 QStringLiteral("The field must be from 2 to 8 characters long."));
        form.field->setInfoText(QStringLiteral("Your name as visitors see it."));
        // processEvents() does not deliver deferred deletes here, so they are flushed by hand;
        // otherwise a replaced button still awaiting deletion would be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<InfoButton*> buttons = form.field->findChildren<InfoButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->infoText(), QStringLiteral("Your name as visitors see it."));
    }

    void withoutValidatorEverythingIsValid()
    {
        Form form(false);
        QVERIFY(form.field->isInputValid());
        QVERIFY(!form.field->overlay()->isRequiredMarkVisible());
    }

    void removingTheValidatorClearsItsVerdict()
    {
        Form form(false);
        form.field->setValidator(new AbstractInputValidator(3, 10, nullptr));
        form.field->setText(QStringLiteral("a"));
        // Read without settle(), so the frame has to be up to date as soon as setText() returns,
        // and likewise after the validator is removed.
        QVERIFY(form.field->overlay()->frameColor().isValid());
        form.field->setValidator(nullptr);
        QVERIFY(!form.field->overlay()->frameColor().isValid());
        QVERIFY(form.field->isInputValid());
    }

    void hidingTheFieldHidesItsOverlay()
    {
        Form form(false);
        form.field->setVisible(false);
        QVERIFY(form.field->overlay()->isHidden());
        form.field->setVisible(true);
        // isVisible() also requires visible ancestors, which holds because Form has shown the
        // window.
        QVERIFY(form.field->overlay()->isVisible());
    }
};

QTEST_MAIN(MTextFieldTest)
#include "xtst_m_text_field.moc"
