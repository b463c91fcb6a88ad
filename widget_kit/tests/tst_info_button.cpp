/*
 * Checks an info button's bubble from sizing to deletion. The sizing tests call the static ratio
 * search on a label or measure a finished bubble against its label's font. The placement tests
 * build the bubble on the stack and compare its rectangle with the button's. The click test
 * instead lets the button create the bubble, finds it as a child of the window and ends it with a
 * mouse press that the grab routes to it.
 */
#include "generous_wait.h"
#include "info_button/info_button.h"
#include "info_button/info_button_overlay.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTest>

namespace {

// Word wrap is what gives a QLabel a height that depends on its width, which the sizing needs. The
// parent owns the label.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

const QString longText = QStringLiteral(
    "The name under which this profile is listed in the profile manager and shown in the "
    "title of its window. It must be unique among your profiles and may be changed at any "
    "time without losing the settings of the profile.");

} // namespace

class InfoButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void longTextComesOutAboutTwiceAsWideAsHigh()
    {
        QWidget parent;
        const QSize size =
            InfoButtonOverlay::sizeForAspectRatio(2.0, wrappedLabel(longText, &parent));
        QVERIFY(size.isValid());
        // Without the cast, 300 by 160 would divide to 1 instead of 1.875. The label's height
        // changes by whole lines, so a band around 2.0 is accepted.
        const double ratio = double(size.width()) / size.height();
        QVERIFY2(ratio > 1.6 && ratio < 2.5, qPrintable(QString::number(ratio)));
    }

    void targetWithoutHeightForWidthIsRefused()
    {
        QWidget parent;
        auto* label = new QLabel(longText, &parent); // no word wrap
        // Must come before the call that logs. The test also fails if this exact message never
        // arrives.
        QTest::ignoreMessage(QtCriticalMsg, "The target must implement QWidget::hasHeightForWidth");
        QCOMPARE(InfoButtonOverlay::sizeForAspectRatio(2.0, label), QSize(-1, -1));
    }

    void oneWordBubbleIsAsWideAsTheWord()
    {
        QWidget window;
        window.resize(600, 400);
        auto* button = new InfoButton(QStringLiteral("Incomprehensibilities"), &window);
        button->move(400, 300);
        InfoButtonOverlay overlay(button);
        auto* label = overlay.findChild<QLabel*>();
        const int word = label->fontMetrics().horizontalAdvance(label->text());
        const QMargins margins = overlay.layout()->contentsMargins();
        const int inner = overlay.width() - margins.left() - margins.right();
        // Narrower than the word would cut it off; the two spare pixels allow for rounding.
        QVERIFY2(inner >= word && inner <= word + 2,
                 qPrintable(QStringLiteral("%1 for %2").arg(inner).arg(word)));
        QCOMPARE(overlay.height() - margins.top() - margins.bottom(), label->heightForWidth(inner));
    }

    void bubbleEndsOneThirdIntoTheButton_data()
    {
        QTest::addColumn<QPoint>("buttonPos");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("free") << QPoint(400, 300) << false;
        QTest::newRow("near the top-left corner") << QPoint(6, 6) << true;
    }

    void bubbleEndsOneThirdIntoTheButton()
    {
        QFETCH(QPoint, buttonPos);
        QFETCH(bool, clamped);
        QWidget window;
        window.resize(600, 400);
        auto* button = new InfoButton(longText, &window);
        button->setGeometry(QRect(buttonPos, QSize(20, 20)));
        window.show();
        InfoButtonOverlay overlay(button);
        overlay.place();
        const QSize fixed = overlay.size();
        if (clamped) {
            // A bubble ending at the button near (6, 6) would start at negative coordinates, so it
            // is held 4 px from both edges.
            QCOMPARE(overlay.geometry(), QRect(QPoint(4, 4), fixed));
        } else {
            // A third of 20 px rounds to 7, so the bubble ends at 407, 307. QRect::bottomRight()
            // names the last pixel inside, here 406, 306, hence the subtracted 1.
            QCOMPARE(overlay.geometry().bottomRight(), buttonPos + QPoint(7, 7) - QPoint(1, 1));
        }

        // The bubble must follow without another place() call: 7 - 1 + 30 = 36 across and 7 - 1 +
        // 20 = 26 down, with its size unchanged.
        button->move(buttonPos + QPoint(30, 20));
        QCOMPARE(overlay.size(), fixed);
        if (!clamped)
            QCOMPARE(overlay.geometry().bottomRight(), buttonPos + QPoint(36, 26));
    }

    void clickOpensBubbleAndAnyPressClosesIt_data()
    {
        QTest::addColumn<bool>("insideBubble");
        QTest::newRow("outside") << false;
        QTest::newRow("inside") << true;
    }

    void clickOpensBubbleAndAnyPressClosesIt()
    {
        QFETCH(bool, insideBubble);
        QWidget window;
        window.resize(600, 400);
        auto* button = new InfoButton(longText, &window);
        button->move(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));

        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<InfoButtonOverlay> overlay;
        // The inner parentheses hold an assignment that is repeated until the bubble is found. The
        // QPointer then turns null when the bubble is deleted.
        QTRY_VERIFY((overlay = window.findChild<InfoButtonOverlay*>()));
        QVERIFY(overlay->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), overlay.data());
        QCOMPARE(overlay->findChild<QLabel*>()->text(), longText);

        // The bubble ends a third into the button at 400, 300, so 590, 10 lies outside it.
        const QPoint at = insideBubble ? overlay->geometry().center() : QPoint(590, 10);
        // Through the window system, where the grab decides the receiver.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!overlay);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        // Completes the click, so that no button stays pressed for the next data row.
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
    }

    void deletingTheButtonDeletesTheBubble()
    {
        QWidget window;
        window.resize(600, 400);
        auto* button = new InfoButton(longText, &window);
        button->move(400, 300);
        // On the heap, because the bubble is expected to delete itself.
        QPointer<InfoButtonOverlay> overlay = new InfoButtonOverlay(button);
        overlay->show();
        delete button;
        // The bubble hides at once but is deleted later; this line needs the object still alive.
        QVERIFY(overlay->isHidden());
        QTRY_VERIFY(!overlay);
    }

    void openBubbleKeepsItsText()
    {
        QWidget window;
        auto* button = new InfoButton(QStringLiteral("First"), &window);
        InfoButtonOverlay overlay(button);
        button->setInfoText(QStringLiteral("Second"));
        QCOMPARE(button->infoText(), QStringLiteral("Second"));
        QCOMPARE(overlay.findChild<QLabel*>()->text(), QStringLiteral("First"));
    }
};

QTEST_MAIN(InfoButtonTest)
#include "tst_info_button.moc"
