/*
 * Shows chat messages in real windows and checks what can be seen of them: bubble colours,
 * margins, the edit frame, corners, the nickname line and the order of mixed-direction text. The
 * usual path is a PaneFixture for model and context, an MPalette, then ShownMessages, which builds
 * one widget per message and shows the window, after which geometry and pixels can be read.
 * Fixture and palette are declared before the window, so they outlive the widgets that were given
 * pointers to them. The last test draws a whole pane for a person to judge.
 */
#include "event_counter.h"
#include "impl/text_message_content_widget.h"
#include "impl/text_message_edited_time_widget.h"
#include "impl/text_message_pane_impl.h"
#include "impl/text_message_user_nickname_widget.h"
#include "impl/text_message_user_nickname_widget_context_menu.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "text_message_pane.h"

#include "message_pane_test_fixture.h"

#include "my_operator_permissions.h"

#include "graphics/color_util.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace text_message_pane_impl;
using namespace message_pane_test;

namespace bubble_test {

// Messages as the list lays them out, in a shown window of the palette.
struct ShownMessages
{
    // Palette and direction are set on the window before the message widgets exist, so they are
    // built in their final surroundings. The layout makes the window their parent, so they are
    // deleted with it.
    ShownMessages(ViewContext* context, const QList<TextMessage>& messages, MPalette* palette,
                  Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        new MPaletteWatcher(palette, &window);
        window.setLayoutDirection(direction);
        window.setFixedWidth(360);
        auto* layout = new QVBoxLayout(&window);
        for (const TextMessage& message : messages) {
            widgets.append(new TextMessageWidget(
                roomA, context, TextMessageWidgetData::fromTextMessage(context, message), &window));
            layout->addWidget(widgets.last());
        }
        window.show();
        // Delivers the events that showing the window has queued, so that a test can read geometry
        // right after construction.
        QCoreApplication::processEvents();
    }

    // The point is in the widget's logical coordinates, but the grabbed image counts device
    // pixels: at ratio 2 the point (4, 10) is read at (8, 20). Each call renders the widget anew,
    // so a changed state is seen without waiting for a paint event.
    QColor pixelAt(TextMessageWidget* widget, const QPoint& point)
    {
        const QImage image = widget->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
    }

    QWidget window;
    // In the order of the messages given, so widgets[1] shows the second message. The window owns
    // them, not the list.
    QList<TextMessageWidget*> widgets;
};

// The colour a bubble should have on screen: the base blended with the palette's tint, made
// opaque, then adapted to the mode. darker(200) halves the brightness for a dark palette,
// lighter(110) raises it by a tenth for a light one.
QColor expectedBubble(const QColor& base, const MPalette& palette)
{
    QColor fill = ColorUtil::blend({palette.tint(), base});
    fill.setAlpha(255);
    return palette.isDark() ? fill.darker(200) : fill.lighter(110);
}

// Leaves room for rounding in blending and painting: 208 matches 210 but not 211. Alpha is not
// compared.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

// Logged in and allowed to edit, so the own latest message can be edited.
void allowEditing(PaneFixture& f)
{
    f.model()->myOperatorPermissions()->setEditMessages(true);
}

} // namespace bubble_test

class TextMessageWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void bubbleColourPerLook_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("base");
        for (const bool dark : {false, true}) {
            const char* mode = dark ? "dark" : "light";
            // Own and colleague rows have the same message type, so the sender's number alone has
            // to pick between their two base colours.
            QTest::addRow("own, %s", mode)
                << int(TextMessageType::Operator) << myNumber << dark << QColor(208, 224, 255, 221);
            QTest::addRow("colleague, %s", mode)
                << int(TextMessageType::Operator) << colleagueNumber << dark
                << QColor(255, 245, 189, 221);
            QTest::addRow("visitor, %s", mode) << int(TextMessageType::Visitor) << strangerNumber
                                               << dark << QColor(224, 255, 208, 221);
            // The invalid colour tells the test to take the base from the palette, which does not
            // exist yet while the rows are built. It is shade 4 of the background in the dark and
            // shade 0 in the light.
            QTest::addRow("system, %s", mode)
                << int(TextMessageType::System) << qint64(-1) << dark << QColor();
        }
    }
    void bubbleColourPerLook()
    {
        QFETCH(int, type);
        QFETCH(qint64, sender);
        QFETCH(bool, dark);
        QFETCH(QColor, base);
        PaneFixture f;
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x6080A0));
        else
            palette.setLightPalette(QColor(0x6080A0));
        bubble_test::ShownMessages shown(
            f.context(), {messageOf(1, TextMessageType(type), sender, "Hello there")}, &palette);
        TextMessageWidget* widget = shown.widgets.first();
        if (!base.isValid())
            base = dark ? palette.bg(4) : palette.bg(0);
        // A system bubble has no side margin, so it is sampled 2 pixels below its top edge, within
        // the 6 above the content. The others are sampled 4 pixels from the left, within the 14
        // beside the content.
        const QRect bubble = widget->bubbleRect();
        // Inside the bubble's margin, where no text lies.
        const QPoint sample = type == int(TextMessageType::System)
                                  ? QPoint(bubble.center().x(), bubble.top() + 2)
                                  : QPoint(bubble.left() + 4, bubble.center().y());
        const QColor expected = bubble_test::expectedBubble(base, palette);
        const QColor seen = shown.pixelAt(widget, sample);
        QVERIFY2(bubble_test::near(seen, expected),
                 qPrintable(seen.name() + " instead of " + expected.name()));
    }

    void systemBubbleHasNoSideMargins_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("nickname");
        QTest::newRow("system") << int(TextMessageType::System) << 0 << false;
        QTest::newRow("visitor") << int(TextMessageType::Visitor) << 14 << true;
    }
    void systemBubbleHasNoSideMargins()
    {
        QFETCH(int, type);
        QFETCH(int, left);
        QFETCH(bool, nickname);
        PaneFixture f;
        MPalette palette;
        // Both rows have the same sender and text, so the difference comes from the message type
        // alone.
        bubble_test::ShownMessages shown(
            f.context(), {messageOf(1, TextMessageType(type), strangerNumber, "Hello")}, &palette);
        TextMessageWidget* widget = shown.widgets.first();
        QCOMPARE(bool(widget->nicknameWidget()), nickname);
        const QPoint content = widget->contentWidget()->pos();
        QCOMPARE(content.x(), left);
        const int nicknameHeight = nickname ? widget->nicknameWidget()->height() : 0;
        QCOMPARE(content.y(), nicknameHeight + 6);
        QCOMPARE(widget->bubbleRect().left(), 0);
        QCOMPARE(widget->bubbleRect().top(), nicknameHeight);
        QCOMPARE(widget->bubbleRect().width(), widget->contentWidget()->width() + 2 * left);
    }

    void editedLabelShowsTheEditTime()
    {
        PaneFixture f;
        MPalette palette;
        // Three hours after the message was sent, so a label that showed the sending time would
        // read differently.
        const qint64 edited = noon + 3 * 3600 * 1000;
        bubble_test::ShownMessages shown(
            f.context(),
            {messageOf(1, TextMessageType::Visitor, strangerNumber, "Hello", 0, roomA, {}, edited),
             messageOf(2, TextMessageType::Visitor, strangerNumber, "Hello")},
            &palette);
        TextMessageEditedTimeWidget* label = shown.widgets[0]->editedTimeWidget();
        QVERIFY(label);
        QCOMPARE(label->text(), "edited: " + shortTimeAt(edited));
        QVERIFY(label->isVisible());
        // The label has to lie below the text but still inside the bubble, which therefore must
        // grow with it.
        QVERIFY(label->geometry().top() >= shown.widgets[0]->contentWidget()->geometry().bottom());
        QVERIFY(shown.widgets[0]->bubbleRect().contains(label->geometry()));
        // A message that was not edited has no label at all, rather than an empty or hidden one.
        QVERIFY(!shown.widgets[1]->editedTimeWidget());
        const QString header = shown.widgets[1]->nicknameWidget()->text();
        QVERIFY(header.contains("Visitor"));
        // U+2066 opens a left-to-right isolate, which keeps the time in order beside a
        // right-to-left nickname. It needs no closing mark, as the time ends the line.
        QVERIFY(header.endsWith(" " + QString(QChar(0x2066)) + shortTimeAt(noon)));
    }

    void editFrameFollowsTheCurrentEdit()
    {
        PaneFixture f;
        bubble_test::allowEditing(f);
        f.add(messageOf(1, TextMessageType::Operator, myNumber, "first"));
        f.add(messageOf(2, TextMessageType::Operator, myNumber, "second"));
        MPalette palette;
        bubble_test::ShownMessages shown(f.context(),
                                         {f.room()->textMessagePool()->findTextMessageById(1),
                                          f.room()->textMessagePool()->findTextMessageById(2)},
                                         &palette);
        const QColor frame(0, 150, 255);
        // Reads one pixel in from the bubble's left edge at half its height, away from the
        // corners. The colour must match exactly, since the frame is not blended with the bubble.
        const auto framed = [&](int index) {
            TextMessageWidget* widget = shown.widgets[index];
            const QRect bubble = widget->bubbleRect();
            return shown.pixelAt(widget, QPoint(bubble.left() + 1, bubble.center().y())) == frame;
        };
        QVERIFY(!framed(0) && !framed(1));
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 1));
        QVERIFY(framed(0) && !framed(1));

        // Both the old and the new message repaint, no other.
        EventCounter first(QEvent::Paint), second(QEvent::Paint);
        shown.widgets[0]->installEventFilter(&first);
        shown.widgets[1]->installEventFilter(&second);
        // Paints still pending from the first edit are delivered here and then taken off the
        // counters, so that only the move to message 2 is counted.
        QCoreApplication::processEvents();
        first.count = second.count = 0;
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 2));
        // Paint events arrive through the event loop, so this keeps it running until both counts
        // rise or the time is up. It has to come before the next framed(), because grabbing a
        // widget paints it too and would raise the counts by itself.
        QTRY_VERIFY(first.count > 0 && second.count > 0);
        QVERIFY(!framed(0) && framed(1));
        // A default-made edit stands for no edit at all, so the frame has to go from both
        // messages.
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit());
        QVERIFY(!framed(0) && !framed(1));
    }

    void squareCornerBesideTheNickname_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    // The bubble's colour reaches the outermost corner pixel only where the corner is square; a
    // rounded corner leaves the background there. The square one is at the top on the side where
    // the line starts: left for left to right, right for right to left. Both bottom corners stay
    // round in either direction.
    void squareCornerBesideTheNickname()
    {
        QFETCH(int, direction);
        PaneFixture f;
        MPalette palette;
        bubble_test::ShownMessages shown(
            f.context(), {messageOf(1, TextMessageType::Visitor, strangerNumber, "Hello there")},
            &palette, Qt::LayoutDirection(direction));
        TextMessageWidget* widget = shown.widgets.first();
        // The bubble is measured only once the widget has the window's direction and the events
        // that go with it are handled, since the direction decides which corner is square.
        QTRY_COMPARE(widget->layoutDirection(), Qt::LayoutDirection(direction));
        QCoreApplication::processEvents();
        const QRect bubble = widget->bubbleRect();
        const QColor fill = widget->bubbleColor();
        const QColor topLeft = shown.pixelAt(widget, bubble.topLeft());
        const QColor topRight = shown.pixelAt(widget, bubble.topRight());
        const bool ltr = direction == int(Qt::LeftToRight);
        QCOMPARE(bubble_test::near(topLeft, fill), ltr);
        QCOMPARE(bubble_test::near(topRight, fill), !ltr);
        QVERIFY(!bubble_test::near(shown.pixelAt(widget, bubble.bottomLeft()), fill));
        QVERIFY(!bubble_test::near(shown.pixelAt(widget, bubble.bottomRight()), fill));
    }

    void nicknameMenuCopiesTheNickname()
    {
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Operator, colleagueNumber, "hi"));
        // The menu gets only the room and the message id, so it has to find the sender's nickname
        // through the context. A null parent leaves the menu to this function's scope.
        TextMessageUserNicknameWidgetContextMenu menu(roomA, f.context(), 1, nullptr);
        QAction* copy = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == "Copy Nickname")
                copy = action;
        QVERIFY(copy);
        // Emptied first, so that a text left over on the clipboard cannot pass for the copied
        // nickname.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "Bob");

        // The message went meanwhile: nothing to offer.
        TextMessageUserNicknameWidgetContextMenu gone(roomA, f.context(), 2, nullptr);
        QVERIFY(gone.actions().isEmpty());
    }

    // The line is drawn as a text document of its own would draw it, and is
    // exactly as large, yet no document stays with it: every message of
    // every open room has this line.
    void nicknameLineDrawsItsTextWithoutADocument_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("left to right, light") << int(Qt::LeftToRight) << false << "Visitor";
        QTest::newRow("right to left, dark") << int(Qt::RightToLeft) << true << "Visitor";
        // Every line of a nickname that breaks the line is shown, the time too.
        QTest::newRow("line feed") << int(Qt::LeftToRight) << false << "Eve\nHill";
        QTest::newRow("line separator, right to left")
            << int(Qt::RightToLeft) << false << QStringLiteral("Eve Hill\u2028Ann");
        QTest::newRow("markup stays text") << int(Qt::LeftToRight) << false << "<b>Eve</b>&amp;";
    }
    // Sets up a QTextDocument with the line's own text, font and direction, then compares size and
    // pixels with what the widget gives. A change to how the line is laid out or painted shows up
    // here even if its text stays the same.
    void nicknameLineDrawsItsTextWithoutADocument()
    {
        QFETCH(int, direction);
        QFETCH(bool, dark);
        QFETCH(QString, nickname);
        PaneFixture f;
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x6080A0));
        // Built field by field, since these rows need a nickname of their own.
        const TextMessage message(1, roomA, strangerNumber, noon, 0, strangerNumber * 10, nickname,
                                  0, "Hello", QString(), TextMessageType::Visitor, 1);
        bubble_test::ShownMessages shown(f.context(), {message}, &palette,
                                         Qt::LayoutDirection(direction));
        TextMessageUserNicknameWidget* line = shown.widgets.first()->nicknameWidget();
        QTRY_COMPARE(line->layoutDirection(), Qt::LayoutDirection(direction));
        QVERIFY(line->findChildren<QTextDocument*>().isEmpty());
        // Looks only for what follows the last line feed: "Hill" for "Eve\nHill", and the whole
        // nickname in the rows without one.
        QVERIFY(line->text().contains(nickname.section('\n', -1)));

        QTextDocument document;
        // The default margin of 4 around a document would enlarge the size and shift the text.
        document.setDocumentMargin(0);
        document.setDefaultFont(line->font());
        QTextOption option;
        option.setTextDirection(Qt::LayoutDirection(direction));
        document.setDefaultTextOption(option);
        document.setPlainText(line->text());
        // Right-to-left text needs a width to align in. The ideal width is that of the widest
        // line, so nothing wraps that did not wrap before.
        document.setTextWidth(document.idealWidth());
        const QSize documentSize(qRound(document.size().width()), qRound(document.size().height()));
        QCOMPARE(line->sizeHint(), documentSize);

        // Both pictures start with the same size, format and fill, because the comparison at the
        // end is exact: one differing pixel at the edge of a letter fails it.
        QImage drawn(line->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(palette.bg(0));
        // Without DrawWindowBackground the widget paints only its own content onto the filled
        // picture, as the document does below.
        line->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage expected(drawn.size(), drawn.format());
        expected.fill(palette.bg(0));
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette.palette();
        document.documentLayout()->draw(&painter, context);
        painter.end();
        QCOMPARE(drawn, expected);
    }

    // A visitor's direction overrides show as they would in a text of their
    // own: the time still follows the nickname, the letters after an
    // override keep their order, and copying gives the text as it came.
    void directionOverridesStayInsideTheVisitorsText()
    {
        PaneFixture f;
        MPalette palette;
        const QString nickname = QStringLiteral("Ann \u202Eevil");
        const QString text = QStringLiteral("see [\u202Egnp.exe] now");
        const TextMessage message(1, roomA, strangerNumber, noon, 0, strangerNumber * 10, nickname,
                                  0, text, QString(), TextMessageType::Visitor, 1);
        bubble_test::ShownMessages shown(f.context(), {message}, &palette);
        TextMessageWidget* widget = shown.widgets.first();

        const QString header = widget->nicknameWidget()->text();
        // Lays the header out on one line far too wide to wrap, so that cursorToX() tells where on
        // screen each character of the stored text lands.
        QTextLayout headerLayout(header, widget->nicknameWidget()->font());
        headerLayout.beginLayout();
        QTextLine headerLine = headerLayout.createLine();
        headerLine.setLineWidth(1e6);
        headerLayout.endLayout();
        const qsizetype time = header.indexOf(shortTimeAt(noon));
        // The mark that isolates the time sits at time - 1, so the loop covers the nickname and
        // the blank after it. If the override reached beyond the nickname, the time would be drawn
        // to the left of some of these characters.
        for (qsizetype i = 0; i < time - 1; ++i)
            QVERIFY2(headerLine.cursorToX(int(i)) < headerLine.cursorToX(int(time)),
                     qPrintable(QString::number(i)));

        const QTextBlock block = widget->contentWidget()->document()->firstBlock();
        const QTextLine line = block.layout()->lineForTextPosition(0);
        const int name = int(text.indexOf("gnp.exe"));
        // Each of the seven letters must lie to the right of the one before it. If the override
        // took effect, the name would read "exe.png" and x would fall instead.
        for (int i = name; i < name + 7; ++i)
            QVERIFY2(line.cursorToX(i) < line.cursorToX(i + 1), qPrintable(QString::number(i)));
        // The closing bracket must stay to the left of the words that follow it, so the rest of
        // the sentence keeps its place too.
        QVERIFY(line.cursorToX(name + 7) < line.cursorToX(int(text.indexOf(" now"))));

        QCOMPARE(widget->text(), text);
        // Selecting the whole area stands in for a user who copies the message. The override
        // character must still be in the result.
        widget->contentWidget()->selectInRect(widget->contentWidget()->rect());
        QCOMPARE(widget->contentWidget()->selectedText(), text);

        // Saving a picture does not create its directory, so that is done first. The path is
        // relative to the working directory.
        QVERIFY(QDir().mkpath("pictures"));
        QVERIFY(shown.window.grab().save("pictures/direction_overrides.png"));
    }

    // Pictures for a person to look at: the four looks, an edited message,
    // the edit frame and the typing line; light and dark, ratio 1 above 2.
    void pictures()
    {
        // The sheet gets panePicture as a function, which builds its whole scene anew for the
        // palette it is given. The result is the reason for a failure, so an empty string means
        // that the pictures were saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("text_message_pane.png"),
            [] { return lightAndDarkSheet(&panePicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Goes through TextMessagePane::create() rather than ShownMessages, so that the list and the
    // typing line are in the picture as well. The window is declared after the fixture and so is
    // destroyed before the context its pane uses.
    static QImage panePicture(MPalette* palette)
    {
        PaneFixture f;
        bubble_test::allowEditing(f);
        using T = TextMessageType;
        f.add(messageOf(1, T::System, -1, "<p>Chat started.</p><p>Visitor joined.</p>"));
        f.add(messageOf(
            2, T::Visitor, strangerNumber,
            "Hello! Is the blue lamp www.quillmere.example/lamp in stock? \xF0\x9F\x98\x80", 1000));
        f.add(messageOf(3, T::Operator, colleagueNumber, "Let me check that for you.", 2000));
        f.add(messageOf(4, T::Operator, myNumber, "Yes, it is. Anything else?", 3000, roomA,
                        "Ja, ist es. Sonst noch etwas?"));
        // Sent 200 seconds after noon and edited 60 seconds later, so this one carries the edited
        // label.
        f.add(messageOf(5, T::Visitor, strangerNumber, "Great, thanks!", 200000, roomA, {},
                        noon + 260000));
        f.add(messageOf(6, T::Operator, myNumber, "You are welcome.", 300000));
        // Message 6 is the operator's own and the latest, the kind that allowEditing() opens for
        // editing.
        f.context()->setCurrentTextMessageEdit(CurrentTextMessageEdit(roomA, 6));
        f.room()->setTypingNickNames(QStringLiteral("Visitor"));
        QWidget window;
        new MPaletteWatcher(palette, &window);
        window.resize(420, 560);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(TextMessagePane::create(roomA, f.context(), &window));
        window.show();
        // Handling one batch of events can queue the next, as when a new size leads to another
        // layout, so a single round might grab an unfinished pane.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return window.grab().toImage();
    }
};

QTEST_MAIN(TextMessageWidgetTest)
#include "tst_text_message_widget.moc"
