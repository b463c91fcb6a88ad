/*
 * Qt Test checks of a room's whole pane: rows made from the messages of the room's pool, nickname
 * lines, scrolling, the typing line, fonts, text direction and large messages. A test changes the
 * PaneFixture's rooms or profile, and the pane follows by itself; ShownPane gives access to the
 * parts to look at. Rows exist as soon as a message is added, but sizes and scroll ranges follow
 * on posted events, so settle() comes before geometry is read. Large messages need still more
 * turns, which laidOutContent() waits for. Removed widgets are hidden first and destroyed once
 * deferred deletions are delivered.
 */
#include "impl/scroll_area_stick_to_bottom_watcher.h"
#include "impl/text_message_content_widget.h"
#include "impl/text_message_edited_time_widget.h"
#include "impl/text_message_pane_impl.h"
#include "impl/text_message_user_nickname_widget.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "impl/text_message_widgets_selection_engine.h"
#include "impl/typing_indicator_widget.h"
#include "text_message_pane.h"

#include "message_pane_test_fixture.h"

#include "profile.h"
#include "regional_config.h"
#include "text_message_pane_config.h"

#include "graphics/dpi_info.h"
#include "mlabel/m_label.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "small_widgets/typing_indicator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <functional>
#include <memory>

using namespace text_message_pane_impl;
using namespace message_pane_test;

namespace pane_test {

// A room's pane alone in a shown window.
struct ShownPane
{
    ShownPane(ViewContext* context, qint64 roomId = roomA, QSize size = QSize(400, 300))
    {
        window.resize(size);
        // The cast relies on create() making a TextMessagePaneImpl. The window has no layout, so
        // the pane is sized by hand here, and tests that want another width have to resize the
        // pane itself.
        pane = static_cast<TextMessagePaneImpl*>(TextMessagePane::create(roomId, context, &window));
        pane->resize(size);
        window.show();
        settle();
    }

    TextMessageWidgets* list() const { return pane->scrollArea()->textMessageWidgets(); }
    QScrollBar* bar() const { return pane->scrollArea()->verticalScrollBar(); }
    // One entry per row in list order, true where the row shows its sender's nickname.
    QList<bool> nicknameLines() const
    {
        QList<bool> lines;
        for (TextMessageWidget* widget : list()->textMessageWidgets())
            lines << widget->isNicknameVisible();
        return lines;
    }
    // Layouts and scroll ranges follow on posted events.
    static void settle()
    {
        // Handling one event may post the next, as when a new row height changes the list, then
        // the scroll range, then the scroll position. One pass could stop halfway.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QWidget window;
    // Owned by `window` as its child.
    TextMessagePaneImpl* pane;
};

void setPaneConfig(Profile* profile, const std::function<void(TextMessagePaneConfig&)>& change)
{
    // Starts from the stored configuration, so settings the caller does not touch keep their
    // values. Events are processed after saving, so that the pane has had its turn to react when
    // this returns.
    TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(profile);
    change(config);
    config.saveTo(profile);
    QCoreApplication::processEvents();
}

void setRightToLeft(Profile* profile, bool on)
{
    RegionalConfig config = RegionalConfig::getFrom(profile);
    config.m_bUseRTL = on;
    config.saveTo(profile);
    QCoreApplication::processEvents();
}

// The items of a layout and of the layouts nested in it.
qsizetype layoutItemsOf(QLayout* layout)
{
    // An item that holds a widget has no layout, so the recursion ends here with 0. A layout of
    // two items, one of them a layout of three, counts 2 + 3 = 5.
    if (!layout)
        return 0;
    qsizetype items = layout->count();
    for (int i = 0; i < layout->count(); ++i)
        items += layoutItemsOf(layout->itemAt(i)->layout());
    return items;
}

// A sentence of ordinary words, longer than any pane is wide.
QString longSentence(const QString& word = QStringLiteral("lamp"))
{
    // The words are numbered from 0 to 119, and the stem can be chosen so that several long
    // messages in one test differ.
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words << word + QString::number(i);
    return words.join(QLatin1Char(' '));
}

// What an operator sees of each message: every part of it inside the list,
// the list as wide as its area.
void verifyEveryMessageFits(const ShownPane& shown)
{
    // A failed check in a helper returns from the helper alone; the test goes on to its next line
    // but is still reported as failed.
    const int listWidth = shown.list()->width();
    QCOMPARE(listWidth, shown.pane->scrollArea()->width());
    for (TextMessageWidget* message : shown.list()->textMessageWidgets()) {
        const QString what = message->text().left(20);
        // QRect::right() is the last pixel inside, so "less than the width" means that the row
        // ends within the list. The first 20 characters name the message in a failure.
        QVERIFY2(shown.list()->rowRect(message).right() < listWidth, qPrintable(what));
        QVERIFY2(message->bubbleRect().right() < message->width(), qPrintable(what));
        if (message->isNicknameVisible())
            QVERIFY2(message->nicknameWidget()->geometry().right() < message->width(),
                     qPrintable(what));
        // A message that was not edited has no such widget. Where there is one, it has to lie
        // within the bubble and not merely within the row.
        if (const QWidget* edited = message->editedTimeWidget()) {
            QVERIFY2(edited->isVisible(), qPrintable(what));
            QVERIFY2(message->bubbleRect().contains(edited->geometry()), qPrintable(what));
        }
    }
}

// Rows one below the other in message order, each as tall as it asks at
// the list's width, none overlapping the next, all inside the list.
void verifyRowsFollowEachOther(const ShownPane& shown)
{
    const QList<TextMessageWidget*> rows = shown.list()->textMessageWidgets();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TextMessageWidget* row = rows[i];
        // rowRect() gives a position in the list. The row's own geometry would not do, since rows
        // can sit in group widgets between them and the list.
        const QRect rect = shown.list()->rowRect(row);
        const QString what = row->text().left(20);
        QVERIFY2(row->width() <= shown.list()->width(), qPrintable(what));
        // Neither stretched nor squeezed: a row has the height that its own hint asks for.
        QCOMPARE(row->height(), row->sizeHint().height());
        QVERIFY2(rect.bottom() < shown.list()->height(), qPrintable(what));
        if (i == 0)
            continue;
        const QRect above = shown.list()->rowRect(rows[i - 1]);
        // bottom() is the last pixel inside, so rows may touch: one from 0 to 49 may be followed
        // by one starting at 50.
        QVERIFY2(rect.top() > above.bottom(), qPrintable(what));
        // Rows of different widths may start at different places, so the left edge is compared
        // just between equals.
        if (above.width() == rect.width())
            QCOMPARE(rect.left(), above.left());
    }
}

// Ordinary words in one paragraph, `length` characters at least.
QString wordsOf(int length)
{
    // Ends with a blank and may run a few characters past `length`, since whole words are added.
    // The blank lets a test append a link that stands as a word of its own.
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    return text;
}

// The first place where two long texts differ, for a failure's message.
QByteArray firstDifference(const QString& actual, const QString& expected)
{
    // Counts the common beginning, then shows 30 characters of each text from 10 before the
    // difference. With a difference at 25 the extract starts at 15; at 4 it starts at 0, which
    // std::max sees to.
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
        ++i;
    return QStringLiteral("lengths %1 and %2, first difference at %3: \"%4\" against \"%5\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(i)
        .arg(actual.mid(std::max<qsizetype>(0, i - 10), 30),
             expected.mid(std::max<qsizetype>(0, i - 10), 30))
        .toUtf8();
}

// The large message's content once it is laid out whole.
TextMessageContentWidget* laidOutContent(const ShownPane& shown, qint64 id)
{
    TextMessageContentWidget* content = shown.list()->findTextMessageWidget(id)->contentWidget();
    // Waiting processes events, which is what lets the steps of the layout run. Null means that
    // the time ran out, so callers check the result before using it.
    if (!QTest::qWaitFor([content] { return content->isLaidOut(); }, generousWaitMs))
        return nullptr;
    // The last step changes the content's height; rows, list and scroll bar follow on events
    // posted after it.
    ShownPane::settle();
    return content;
}

// One message of a nickname test: who sent it and how long after the fixture's base time. Ids are
// given out by the test in the order of the list.
struct Sent
{
    qint64 sender;
    qint64 afterMillis;
};

} // namespace pane_test

// QTest keeps the values of data columns in QVariant, which needs the type declared. The macro has
// to stand outside the namespace.
Q_DECLARE_METATYPE(QList<pane_test::Sent>)

class TextMessagePaneTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyRoomThenFirstMessageWithItsNickname()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        QVERIFY(shown.list()->textMessageWidgets().isEmpty());
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "hi"));
        // Read without settle(): the row and its nickname line are there as soon as add() returns.
        QCOMPARE(shown.nicknameLines(), QList<bool>{true});
    }

    void nicknameLines_data()
    {
        using pane_test::Sent;
        // A nickname line is left out when the row above has the same sender and lies no more than
        // a minute back. So 60000 ms hides it and 60001 ms shows it.
        QTest::addColumn<QList<Sent>>("messages");
        QTest::addColumn<QList<bool>>("lines");
        QTest::newRow("same operator a minute apart")
            << QList<Sent>{{colleagueNumber, 0}, {colleagueNumber, 60000}}
            << QList<bool>{true, false};
        QTest::newRow("same operator a minute and a millisecond apart")
            << QList<Sent>{{colleagueNumber, 0}, {colleagueNumber, 60001}}
            << QList<bool>{true, true};
        // The colleague's two messages are just 2 seconds apart, but the line depends on the row
        // directly above, not on the sender's last message.
        QTest::newRow("a visitor between")
            << QList<Sent>{{colleagueNumber, 0}, {strangerNumber, 1000}, {colleagueNumber, 2000}}
            << QList<bool>{true, true, true};
        // The second message bears a time 5 seconds before the first; such a backward step still
        // counts as within the minute.
        QTest::newRow("an older message of the same sender")
            << QList<Sent>{{myNumber, 5000}, {myNumber, 0}} << QList<bool>{true, false};
    }
    void nicknameLines()
    {
        QFETCH(QList<pane_test::Sent>, messages);
        QFETCH(QList<bool>, lines);
        PaneFixture f;
        qint64 id = 0;
        for (const pane_test::Sent& sent : messages)
            f.add(messageOf(++id,
                            sent.sender == strangerNumber ? TextMessageType::Visitor
                                                          : TextMessageType::Operator,
                            sent.sender, "text", sent.afterMillis));
        // Made after the messages, so this tests the lines of a list filled at once. Messages that
        // come one by one are the matter of the other tests.
        pane_test::ShownPane shown(f.context());
        QCOMPARE(shown.nicknameLines(), lines);
    }

    void deletionRecomputesTheFollowersLine()
    {
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Operator, colleagueNumber, "one"));
        f.add(messageOf(2, TextMessageType::Visitor, strangerNumber, "two", 1000));
        f.add(messageOf(3, TextMessageType::Operator, colleagueNumber, "three", 2000));
        pane_test::ShownPane shown(f.context());
        QCOMPARE(shown.nicknameLines(), (QList<bool>{true, true, true}));
        QPointer<TextMessageWidget> gone = shown.list()->findTextMessageWidget(2);
        // With 2 gone, 3 follows 1: same sender, 2 seconds apart, so its line has to go although
        // message 3 itself did not change.
        f.room()->textMessagePool()->removeTextMessageByTextMessageId(2);
        QCOMPARE(shown.nicknameLines(), (QList<bool>{true, false}));
        // The removed row is hidden at once but destroyed later, so a handler still at work on it
        // does not lose it. The QPointer shows both stages.
        QVERIFY(gone && gone->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

    void updateKeepsThePlace()
    {
        PaneFixture f;
        for (qint64 id = 1; id <= 3; ++id)
            f.add(messageOf(id, TextMessageType::Visitor, strangerNumber, "before", id * 1000));
        pane_test::ShownPane shown(f.context());
        const QList<TextMessageWidget*> before = shown.list()->textMessageWidgets();
        f.room()->textMessagePool()->updateTextMessage(
            messageOf(2, TextMessageType::Visitor, strangerNumber, "after", 2000, roomA, {}, noon));
        const QList<TextMessageWidget*> after = shown.list()->textMessageWidgets();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[2], before[2]);
        // An update puts a new widget in the old one's place, so pointers to an updated row must
        // be looked up again. The neighbours keep their widgets.
        QVERIFY(after[1] != before[1]);
        QCOMPARE(after[1]->text(), "after");
        QCOMPARE(after[1]->data().m_editedUtcMillis, noon);
    }

    void eventsOfAnotherRoomChangeNothing()
    {
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "here"));
        f.add(messageOf(2, TextMessageType::Visitor, strangerNumber, "there", 0, roomB));
        f.add(messageOf(3, TextMessageType::Visitor, strangerNumber, "there too", 0, roomB));
        pane_test::ShownPane shown(f.context());
        const QList<TextMessageWidget*> before = shown.list()->textMessageWidgets();
        QCOMPARE(before.size(), 1);
        // All three kinds of change are made in the other room: a new message, an update and a
        // removal. The list must keep the very same widget, not just one with an equal text.
        f.add(messageOf(4, TextMessageType::Visitor, strangerNumber, "new there", 0, roomB));
        f.room(roomB)->textMessagePool()->updateTextMessage(
            messageOf(2, TextMessageType::Visitor, strangerNumber, "changed", 0, roomB));
        f.room(roomB)->textMessagePool()->removeTextMessageByTextMessageId(3);
        QCOMPARE(shown.list()->textMessageWidgets(), before);
        QCOMPARE(before[0]->text(), "here");
    }

    void stickingToTheBottom_data()
    {
        QTest::addColumn<bool>("scrolledUp");
        QTest::addColumn<bool>("sliderHeld");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<bool>("atBottomAfter");
        // New messages scroll the pane when it stands at its end. An own message in this room does
        // so from anywhere, while one in another room does not, and holding the slider suspends it
        // even at the end.
        QTest::newRow("at the bottom, a visitor's message")
            << false << false << strangerNumber << roomA << true;
        QTest::newRow("scrolled up, a visitor's message")
            << true << false << strangerNumber << roomA << false;
        QTest::newRow("scrolled up, an own message") << true << false << myNumber << roomA << true;
        QTest::newRow("slider held at the bottom")
            << false << true << strangerNumber << roomA << false;
        QTest::newRow("scrolled up, an own message in another room")
            << true << false << myNumber << roomB << false;
    }
    void stickingToTheBottom()
    {
        QFETCH(bool, scrolledUp);
        QFETCH(bool, sliderHeld);
        QFETCH(qint64, sender);
        QFETCH(qint64, roomId);
        QFETCH(bool, atBottomAfter);
        PaneFixture f;
        for (qint64 id = 1; id <= 30; ++id)
            f.add(messageOf(id, TextMessageType::Visitor, strangerNumber, "filler", id));
        pane_test::ShownPane shown(f.context());
        QScrollBar* bar = shown.bar();
        // Without a range to scroll in, the comparisons below would hold whatever the pane did.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        if (scrolledUp)
            bar->setValue(bar->maximum() / 2);
        bar->setSliderDown(sliderHeld);
        // Taken after the slider is held and before anything is added, as this is the place that
        // has to be kept when the pane must not scroll.
        const int valueBefore = bar->value();
        const int maximumBefore = bar->maximum();
        const TextMessageType type =
            sender == myNumber ? TextMessageType::Operator : TextMessageType::Visitor;
        // In the other room the pane's own room grows too, so it has a range to keep.
        if (roomId != roomA)
            f.add(messageOf(40, TextMessageType::Visitor, strangerNumber, "grow", 40));
        f.add(messageOf(50, type, sender, "new", 50, roomId));
        pane_test::ShownPane::settle();
        // Makes sure that the end has moved. With an unchanged range, staying in place and
        // following the end could not be told apart.
        QVERIFY(bar->maximum() > maximumBefore);
        if (atBottomAfter)
            QCOMPARE(bar->value(), bar->maximum());
        else
            QCOMPARE(bar->value(), valueBefore);
    }

    void typingLine_data()
    {
        QTest::addColumn<qint64>("roomId");
        QTest::addColumn<QString>("nickNames");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one name") << roomA << "Ann"
                                  << "Ann is typing...";
        QTest::newRow("two names") << roomA << "Ann, Bob"
                                   << "Ann, Bob are typing...";
        QTest::newRow("nobody") << roomA << ""
                                << "";
        // The fixture's current room is room A, so a pane for room B is one in the background: it
        // shows no line although somebody types there.
        QTest::newRow("not the current room") << roomB << "Ann"
                                              << "";
    }
    void typingLine()
    {
        QFETCH(qint64, roomId);
        QFETCH(QString, nickNames);
        QFETCH(QString, shown);
        PaneFixture f;
        // Set before the pane exists and changed afterwards, so the row with nobody checks that a
        // line goes away, and the others that its text is replaced.
        f.room(roomId)->setTypingNickNames("Somebody");
        pane_test::ShownPane pane(f.context(), roomId);
        TypingIndicatorWidget* line = pane.pane->typingIndicatorWidget();
        f.room(roomId)->setTypingNickNames(nickNames);
        QCOMPARE(line->isVisible(), !shown.isEmpty());
        // The label and the dots exist just while the line shows; they are null otherwise, so
        // callers must test them before use.
        QCOMPARE(bool(line->label()), !shown.isEmpty());
        QCOMPARE(bool(line->dots()), !shown.isEmpty());
        if (!shown.isEmpty()) {
            QCOMPARE(line->label()->text(), shown);
            // The label is exactly as wide as its text, with nothing added at the sides.
            QCOMPARE(line->label()->width(),
                     QFontMetrics(line->label()->font()).boundingRect(shown).width());
        }
    }

    // Somebody typing in a room in the background shows as soon as the operator
    // turns to that room, and hides again when the operator turns away.
    void typingLineFollowsTheCurrentRoom()
    {
        PaneFixture f;
        pane_test::ShownPane pane(f.context(), roomB);
        TypingIndicatorWidget* line = pane.pane->typingIndicatorWidget();
        f.room(roomB)->setTypingNickNames("Ann");
        QVERIFY(!line->isVisible());
        // The names were set earlier, while the line was hidden; the switch alone has to bring
        // them up, without a new typing event.
        f.context()->setCurrentRoomId(roomB);
        QVERIFY(line->isVisible());
        QCOMPARE(line->label()->text(), "Ann is typing...");
        f.context()->setCurrentRoomId(roomA);
        QVERIFY(!line->isVisible());
    }

    void typingLineStaysBottomLeft()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        f.room()->setTypingNickNames("Ann");
        TypingIndicatorWidget* line = shown.pane->typingIndicatorWidget();
        // Larger first, then smaller than at the start, so the line must move both ways. It is
        // read straight after the resize, hence has to be placed by the resize itself.
        for (const QSize& size : {QSize(400, 300), QSize(520, 410), QSize(300, 180)}) {
            shown.window.resize(size);
            shown.pane->resize(size);
            QCOMPARE(line->geometry().left(), 0);
            // bottom() is the last pixel inside: at a height of 300 it is 299.
            QCOMPARE(line->geometry().bottom() + 1, size.height());
        }
        QVERIFY(line->dots()->geometry().right() < line->label()->geometry().left());
    }

    void fontFollowsZoomAndFamily_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("100 %") << 100 << 14;
        QTest::newRow("150 %") << 150 << 21;
    }
    void fontFollowsZoomAndFamily()
    {
        QFETCH(int, zoom);
        QFETCH(int, pixelSize);
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "hi", 0, roomA, {}, noon));
        pane_test::ShownPane shown(f.context());
        // The expected sizes of 14 and 21 hold at 96 DPI, so another DPI must fail here and not
        // look like a wrong font size.
        QCOMPARE(DpiInfo(shown.pane).logicalDpiY(), 96);
        pane_test::setPaneConfig(f.views.profile(), [zoom](TextMessagePaneConfig& c) {
            c.m_zoomPercent = zoom;
            c.m_fontFamily = "DejaVu Serif";
        });
        QCOMPARE(shown.pane->font().pixelSize(), pixelSize);
        QCOMPARE(shown.pane->font().family(), "DejaVu Serif");
        const TextMessageWidget* message = shown.list()->textMessageWidgets().first();
        QCOMPARE(message->contentWidget()->font().pixelSize(), pixelSize);
        // The edited time is set smaller: 14 * 0.85 = 11.9 gives 12, and 21 * 0.85 = 17.85 gives
        // 18.
        QCOMPARE(message->editedTimeWidget()->font().pixelSize(), qRound(pixelSize * 0.85));
        QCOMPARE(message->editedTimeWidget()->font().family(), "DejaVu Serif");
    }

    void fontPixelSizeAtOtherDpi_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("96 DPI, 100 %") << 96 << 100 << 14;
        QTest::newRow("96 DPI, 150 %") << 96 << 150 << 21;
        QTest::newRow("120 DPI, 110 %") << 120 << 110 << 19;
    }
    void fontPixelSizeAtOtherDpi()
    {
        QFETCH(int, dpi);
        QFETCH(int, zoom);
        QFETCH(int, pixelSize);
        // The DPI is passed in directly, so this needs no pane and no screen of that kind.
        QCOMPARE(TextMessagePaneImpl::fontPixelSize(DpiInfo(dpi, dpi, 1.0).scaled(14), zoom),
                 pixelSize);
    }

    void rightToLeftViewportMargin()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        pane_test::setRightToLeft(f.views.profile(), true);
        QCOMPARE(shown.pane->layoutDirection(), Qt::RightToLeft);
        TextMessageWidgetsScrollArea* area = shown.pane->scrollArea();
        // As long as there is nothing to scroll, no margin may be set; one left in place would
        // shift the rows for no bar.
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(area->viewportMargins(), QMargins());
        for (qint64 id = 1; id <= 30; ++id)
            f.add(messageOf(id, TextMessageType::Visitor, strangerNumber, "filler", id));
        pane_test::ShownPane::settle();
        QVERIFY(area->verticalScrollBar()->isVisible());
        const int bar = area->verticalScrollBar()->width();
        // A negative margin widens the viewport under the bar. With a bar 10 pixels wide in an
        // area of 400, the viewport would be 390 wide, and -10 brings it back to 400, which the
        // next check compares with the whole area.
        QCOMPARE(area->viewportMargins(), QMargins(-bar, 0, 0, 0));
        QCOMPARE(area->viewport()->geometry(), area->rect());
        // Left to right the bar lies over the viewport's right edge instead.
        pane_test::setRightToLeft(f.views.profile(), false);
        QCOMPARE(shown.pane->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(area->viewportMargins(), QMargins(0, 0, -bar, 0));
        QCOMPARE(area->viewport()->geometry(), area->rect());
    }

    // Every message stays in the room's list for the whole run: appending,
    // replacing and deleting messages, resizing the pane and switching the
    // palette leave each message with the same objects and layout items.
    void rebuildsLeaveEachMessageItsOwnObjectsOnly()
    {
        PaneFixture f;
        MPalette palette;
        palette.setLightPalette(QColor(0x6080A0));
        for (qint64 id = 1; id <= 3; ++id)
            f.add(messageOf(id, TextMessageType::Visitor, strangerNumber, "first", id * 1000));
        pane_test::ShownPane shown(f.context());
        new MPaletteWatcher(&palette, &shown.window);
        // The first number is the item count of the list's layout; after it come two for each
        // message, its child objects and its layout items. A single leftover in any row changes
        // the result.
        const auto counts = [&shown] {
            QList<qsizetype> perMessage{shown.list()->layout()->count()};
            for (TextMessageWidget* widget : shown.list()->textMessageWidgets())
                perMessage << widget->findChildren<QObject*>().size()
                           << pane_test::layoutItemsOf(widget->layout());
            return perMessage;
        };
        const QList<qsizetype> before = counts();

        // A round adds a message and removes it again, and updates message 2 with the same text,
        // so the room ends as it began. Five rounds leave the window 40 pixels wider and the
        // palette dark, yet the counts must be equal.
        for (int round = 0; round < 5; ++round) {
            f.add(messageOf(10 + round, TextMessageType::Visitor, strangerNumber, "more",
                            10000 + round));
            f.room()->textMessagePool()->updateTextMessage(messageOf(
                2, TextMessageType::Visitor, strangerNumber, "first", 2000, roomA, {}, 0));
            f.room()->textMessagePool()->removeTextMessageByTextMessageId(10 + round);
            shown.window.resize(shown.window.size() + QSize(round % 2 ? -40 : 40, 0));
            if (round % 2)
                palette.setLightPalette(QColor(0x6080A0));
            else
                palette.setDarkPalette(QColor(0x6080A0));
            pane_test::ShownPane::settle();
            // settle() is not relied on for deferred deletions, so they are delivered here;
            // otherwise replaced widgets would pile up over the rounds.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(counts(), before);
    }

    // Long texts and nicknames wrap at the pane's width, whether they come
    // before the pane is shown or while it shows, and after it grows.
    void longMessagesWrapAtThePanesWidth_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("growBy");
        // 600 letters without a blank: the nickname has to be broken inside the word to fit. The
        // row with a nickname of words covers the ordinary breaks.
        const QString longNickname = QString(600, u'n');
        QTest::newRow("own sentence") << QString() << myNumber << false << 0;
        QTest::newRow("visitor's sentence") << QString() << strangerNumber << false << 0;
        QTest::newRow("long nickname") << longNickname << strangerNumber << false << 0;
        QTest::newRow("nickname of words")
            << pane_test::longSentence(QStringLiteral("Eve")) << strangerNumber << false << 0;
        QTest::newRow("edited sentence") << QString() << myNumber << true << 0;
        QTest::newRow("pane grows") << longNickname << strangerNumber << true << 300;
    }
    void longMessagesWrapAtThePanesWidth()
    {
        QFETCH(QString, nickname);
        QFETCH(qint64, sender);
        QFETCH(bool, edited);
        QFETCH(int, growBy);
        PaneFixture f;
        const TextMessageType type =
            sender == strangerNumber ? TextMessageType::Visitor : TextMessageType::Operator;
        // Builds a message of the row's sender. messageOf() takes no nickname, so a row that gives
        // one needs the full constructor, with the same time and text as in the other branch.
        const auto sent = [&](qint64 id, const QString& text, qint64 editedMillis = 0) {
            TextMessage message =
                messageOf(id, type, sender, text, id * 1000, roomA, {}, editedMillis);
            if (!nickname.isEmpty())
                message = TextMessage(id, roomA, sender, noon + id * 1000, editedMillis,
                                      sender * 10, nickname, 0, text, QString(), type, 1);
            return message;
        };
        // In the list before the pane is made, so it is laid out with the first fill; the messages
        // below arrive in a visible pane.
        f.add(sent(1, pane_test::longSentence()));
        pane_test::ShownPane shown(f.context());
        pane_test::verifyEveryMessageFits(shown);

        // The same once the pane shows: a new message, another sender's
        // after it, and an edit that makes a short message long.
        f.add(sent(2, QStringLiteral("short")));
        // Another sender between 2 and 4 makes message 4 show its nickname line again, so a long
        // nickname is checked on a row that arrives late as well.
        f.add(messageOf(3, TextMessageType::Operator, colleagueNumber, pane_test::longSentence(),
                        3000));
        f.add(sent(4, pane_test::longSentence(QStringLiteral("shade"))));
        if (edited)
            f.room()->textMessagePool()->updateTextMessage(
                sent(2, pane_test::longSentence(QStringLiteral("bulb")), noon + 9000));
        pane_test::ShownPane::settle();
        // The pane grows after all changes, so every row was first laid out for the smaller width
        // and has to be laid out again.
        if (growBy != 0) {
            shown.pane->resize(shown.pane->size() + QSize(growBy, 0));
            pane_test::ShownPane::settle();
        }
        // A picture for looking at by eye; the result of saving is not checked. The tag becomes
        // part of the name: "visitor's sentence" gives long_messages_visitors_sentence.png.
        shown.pane->grab().save(QStringLiteral("long_messages_%1.png")
                                    .arg(QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('_'))
                                             .remove(QLatin1Char('\''))));
        pane_test::verifyEveryMessageFits(shown);
        QCOMPARE(shown.list()->textMessageWidgets().size(), 4);
        const TextMessageWidget* changed = shown.list()->findTextMessageWidget(2);
        // Message 2 is the one that is edited, and just in rows that ask for it; without an edit
        // the widget must not exist.
        QCOMPARE(bool(changed->editedTimeWidget()), edited);
        // Wrapped, not cut: the long text takes several lines.
        const TextMessageWidget* last = shown.list()->textMessageWidgets().last();
        QVERIFY(last->contentWidget()->height() > 3 * last->fontMetrics().height());
    }

    // A row placed alone (a new message) or moved (rows below a changed
    // one) takes the list's current width and its own height, after any
    // earlier change of the width.
    void rowsFollowEachOtherAfterChanges_data()
    {
        QTest::addColumn<int>("growBy");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("deleteMiddle");
        // Each row brings the list into another state before message 7 comes: another width,
        // taller rows or a gap closed in the middle. A position or width remembered from before
        // would then show as a wrong row.
        QTest::newRow("new message") << 0 << 100 << false;
        QTest::newRow("pane narrower, then a new message") << -150 << 100 << false;
        QTest::newRow("pane wider, then a new message") << 200 << 100 << false;
        QTest::newRow("every row taller, then a new message") << 0 << 150 << false;
        QTest::newRow("middle row gone, then a new message") << 0 << 100 << true;
    }
    void rowsFollowEachOtherAfterChanges()
    {
        QFETCH(int, growBy);
        QFETCH(int, zoom);
        QFETCH(bool, deleteMiddle);
        PaneFixture f;
        // Odd ids are a visitor's and even ones a colleague's, 90 seconds apart, so each row has
        // its nickname line. Ids 3 and 6 are short and the rest long, which gives rows of unequal
        // height.
        for (qint64 id = 1; id <= 6; ++id)
            f.add(messageOf(id, id % 2 ? TextMessageType::Visitor : TextMessageType::Operator,
                            id % 2 ? strangerNumber : colleagueNumber,
                            id % 3 ? pane_test::longSentence() : QStringLiteral("short"),
                            id * 90000));
        pane_test::ShownPane shown(f.context());
        // Checked before the change too, so that a failure further down can be put down to the
        // change.
        pane_test::verifyRowsFollowEachOther(shown);
        if (growBy != 0) {
            shown.pane->resize(shown.pane->size() + QSize(growBy, 0));
            pane_test::ShownPane::settle();
        }
        if (zoom != 100)
            pane_test::setPaneConfig(f.views.profile(),
                                     [zoom](TextMessagePaneConfig& c) { c.m_zoomPercent = zoom; });
        if (deleteMiddle)
            f.room()->textMessagePool()->removeTextMessageByTextMessageId(3);
        pane_test::ShownPane::settle();
        pane_test::verifyRowsFollowEachOther(shown);

        // Long on purpose: its height depends on the width it is laid out for, so a stale width
        // shows in its height.
        f.add(messageOf(7, TextMessageType::Visitor, strangerNumber,
                        pane_test::longSentence(QStringLiteral("shade")), 7 * 90000));
        pane_test::ShownPane::settle();
        pane_test::verifyRowsFollowEachOther(shown);
        const TextMessageWidget* added = shown.list()->textMessageWidgets().last();
        QCOMPARE(added->width(), shown.list()->textMessageWidgets().first()->width());
        // Wrapped to the width the pane has now.
        QVERIFY(added->contentWidget()->height() > 3 * added->fontMetrics().height());
        QVERIFY(added->bubbleRect().right() < added->width());
        // The pane started at its end and nobody scrolled, so it must be there still after all the
        // changes of size.
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
    }

    // A room longer than the list holds in one piece: whatever changes, the
    // rows are the room's messages in id order, one below the other, and the
    // widgets of messages still there are the same.
    void aLongRoomStaysInOrderThroughChanges_data()
    {
        QTest::addColumn<QList<qint64>>("added");
        QTest::addColumn<QList<qint64>>("removed");
        QTest::addColumn<QList<qint64>>("updated");
        // The room starts with the ids 10, 20 and so on to 1500, which leaves nine free ids
        // between neighbours for messages placed in the middle. This list covers 701 to 999, where
        // the tens are in the room already.
        QList<qint64> manyInTheMiddle;
        for (qint64 id = 701; id < 1000; ++id)
            manyInTheMiddle << id;
        // Each id is lower than the one added before it, so a message goes above the previous one
        // every time: 9 down to 1 at the top of the room, then 649 down to 641 between 640 and
        // 650.
        QList<qint64> olderNewestFirst;
        for (qint64 id = 9; id > 0; --id)
            olderNewestFirst << id;
        for (qint64 id = 649; id > 640; --id)
            olderNewestFirst << id;
        // Takes 75 of the 150 messages, thinning the room evenly instead of emptying one stretch.
        // It includes 1500, the last row.
        QList<qint64> everyOtherGone;
        for (qint64 id = 20; id <= 1500; id += 20)
            everyOtherGone << id;
        // Takes 149 messages and leaves 10 alone, so the new message 1600 meets a list that has
        // shrunk almost to nothing.
        QList<qint64> allButTheFirst;
        for (qint64 id = 20; id <= 1500; id += 10)
            allButTheFirst << id;
        QTest::newRow("new messages at the end")
            << QList<qint64>{1510, 1520} << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("messages gone in the middle")
            << QList<qint64>{} << QList<qint64>{640, 650, 1280} << QList<qint64>{};
        QTest::newRow("a message updated in the middle")
            << QList<qint64>{} << QList<qint64>{} << QList<qint64>{650};
        QTest::newRow("older messages placed in the middle")
            << QList<qint64>{5, 325, 645, 1005} << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("hundreds placed in the middle")
            << manyInTheMiddle << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("older messages placed above, newest first")
            << olderNewestFirst << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("every other message gone")
            << QList<qint64>{} << everyOtherGone << QList<qint64>{};
        QTest::newRow("all gone but the first, then a new one")
            << QList<qint64>{1600} << allButTheFirst << QList<qint64>{};
    }
    void aLongRoomStaysInOrderThroughChanges()
    {
        QFETCH(QList<qint64>, added);
        QFETCH(QList<qint64>, removed);
        QFETCH(QList<qint64>, updated);
        // Tens alternate between visitor and colleague: 10 gives 1 and is a visitor's, 20 gives 0.
        // Multiples of 70 are long, so heights vary, and for them `text` is not used; an id in
        // `updated` must therefore not be such a multiple.
        auto message = [](qint64 id, const QString& text) {
            const bool visitor = (id / 10) % 2;
            return messageOf(id, visitor ? TextMessageType::Visitor : TextMessageType::Operator,
                             visitor ? strangerNumber : colleagueNumber,
                             id % 70 ? text : pane_test::longSentence(), id * 1000);
        };
        PaneFixture f;
        for (qint64 id = 10; id <= 1500; id += 10)
            f.add(message(id, QStringLiteral("line %1").arg(id)));
        pane_test::ShownPane shown(f.context());
        // Kept from before the changes, to compare addresses afterwards: a row whose message was
        // not touched must not be built anew.
        const TextMessageWidget* first = shown.list()->findTextMessageWidget(10);
        const TextMessageWidget* last = shown.list()->findTextMessageWidget(1500);

        TextMessagePool* pool = f.room()->textMessagePool();
        // Removals come first, then updates, then additions, so new messages are placed into a
        // list that has already been thinned out.
        for (qint64 id : std::as_const(removed))
            pool->removeTextMessageByTextMessageId(id);
        for (qint64 id : std::as_const(updated))
            pool->updateTextMessage(message(id, QStringLiteral("edited %1").arg(id)));
        for (qint64 id : std::as_const(added))
            f.add(message(id, QStringLiteral("line %1").arg(id)));
        pane_test::ShownPane::settle();

        QList<qint64> shownIds;
        for (const TextMessageWidget* widget : shown.list()->textMessageWidgets())
            shownIds << widget->data().m_textMessageId;
        // The pool's own ids are the measure, in its order, so whatever the pool keeps is what the
        // rows must show.
        QCOMPARE(shownIds, pool->textMessageIds());
        // No widget left over on screen outside the rows.
        qsizetype visible = 0;
        // Looks through all descendants and not just through the list's own record of its rows.
        // Removed widgets may still wait for their deletion, but they are hidden and so not
        // counted.
        for (const QWidget* widget : shown.list()->findChildren<QWidget*>())
            visible += dynamic_cast<const TextMessageWidget*>(widget) && widget->isVisible();
        QCOMPARE(visible, shownIds.size());
        // The rows stay grouped: a new row walks one group and the groups,
        // never a group per row.
        qsizetype groups = 0;
        for (const QWidget* group :
             shown.list()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            groups += group->isVisible();
        // The rounding up counts groups of 64: 150 messages give 213 / 64 = 3, so up to 2 * 3 + 2
        // = 8 groups pass. The factor of 2 leaves room for groups split or thinned out by changes.
        QVERIFY2(groups <= 2 * ((shownIds.size() + 63) / 64) + 2,
                 qPrintable(QString::number(groups)));
        QCOMPARE(shown.list()->findTextMessageWidget(10), first);
        // In two rows 1500 is among those removed, so there is no widget to compare.
        if (!removed.contains(1500))
            QCOMPARE(shown.list()->findTextMessageWidget(1500), last);
        for (qint64 id : std::as_const(updated))
            QCOMPARE(shown.list()->findTextMessageWidget(id)->text(),
                     QStringLiteral("edited %1").arg(id));
        pane_test::verifyRowsFollowEachOther(shown);
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
    }

    // A message far longer than a screen shows whole, below the others, the
    // list at its end; its blocks stay short, however long its paragraphs,
    // and it copies as it came.
    void aLargeMessageShowsWholeAndCopiesAsItCame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one paragraph of words") << pane_test::wordsOf(100'000);
        // 102,000 characters with nowhere to break a line at a blank, so lines and blocks have to
        // be cut inside the word.
        QTest::newRow("one paragraph without a blank") << QStringLiteral("QUJDRA").repeated(17'000);
        // The four line endings are used in turn, 375 times each. The text also opens with a
        // break, so it begins with an empty line.
        const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r\n"),
                                  QStringLiteral("\r"), QString(QChar::ParagraphSeparator)};
        QString lines = QStringLiteral("\n");
        for (int i = 0; i < 1'500; ++i)
            lines += QStringLiteral("line %1 ").arg(i).leftJustified(70, u'.') + breaks[i % 4];
        QTest::newRow("lines ended every way") << lines;
        // The opposite of a long paragraph: a block for each of the 40,000 breaks would be far too
        // many.
        QTest::newRow("nothing but line breaks") << QString(40'000, u'\n');
        // Cuts fall between the halves of a pair unless they are kept whole.
        QTest::newRow("emoji without a blank")
            << QString(QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(2))
                   .repeated(8'000);
        // Each round adds about 2,545 characters, so 40 rounds pass 100,000 and the links run from
        // p0 to p39. The override characters have to come back in the copy like the rest.
        QString mixed;
        for (int i = 0; mixed.size() < 100'000; ++i)
            mixed += pane_test::wordsOf(2'500) +
                     QStringLiteral("https://quillmere.example/p%1 :) \u202Eevil\u202C ").arg(i);
        QTest::newRow("links, emoticon codes and overrides") << mixed;
    }
    // The limit on blocks grows with the length and with the line breaks. The first row may take
    // 100,000 / 2048 + 0 + 2 = 50 blocks, and the row of 40,000 bare breaks 19 + 312 + 2 = 333.
    void aLargeMessageShowsWholeAndCopiesAsItCame()
    {
        QFETCH(QString, text);
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Operator, colleagueNumber, QStringLiteral("before")));
        pane_test::ShownPane shown(f.context());
        // Added after the pane is shown and at its end, so the list has to stay at the end while
        // this message grows below the first.
        f.add(messageOf(2, TextMessageType::Visitor, strangerNumber, text, 1000));
        TextMessageContentWidget* content = pane_test::laidOutContent(shown, 2);
        QVERIFY(content);

        // What a plain QTextDocument gives back for the same text is the measure. It turns each
        // kind of line break into "\n", so a copy is compared after that change and not with the
        // raw text.
        QTextDocument reference;
        reference.setPlainText(text);
        const QString expected = reference.toPlainText();
        const QString copied = content->plainText();
        QVERIFY2(copied == expected, pane_test::firstDifference(copied, expected).constData());
        // Few blocks, each a cost the layout takes in one step: short lines
        // share a block.
        QVERIFY2(content->document()->blockCount() <=
                     text.size() / 2048 + text.count(u'\n') / 128 + 2,
                 qPrintable(QString::number(content->document()->blockCount())));
        // Short blocks, none starting with the second half of a pair.
        for (QTextBlock block = content->document()->begin(); block.isValid();
             block = block.next()) {
            // length() also counts the separator that ends the block, so 4097 allows 4096
            // characters of text.
            QVERIFY2(block.length() <= 4097, qPrintable(QString::number(block.length())));
            QVERIFY(block.text().isEmpty() || !block.text().front().isLowSurrogate());
        }
        // The height is rounded up, since a fraction cut off would clip the last line.
        QCOMPARE(content->height(), qCeil(content->document()->size().height()));
        pane_test::verifyRowsFollowEachOther(shown);
        pane_test::verifyEveryMessageFits(shown);
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
        // A rectangle over the whole widget selects everything, which must yield the same text as
        // plainText().
        content->selectInRect(content->rect());
        const QString selected = content->selectedText();
        QVERIFY2(selected == expected, pane_test::firstDifference(selected, expected).constData());
        // Only the row of mixed text has links. The cursor from find() stands at the end of the
        // match, so charFormat() gives the link's last character: the address must be whole there,
        // wherever the text was cut into blocks.
        if (text.contains(QStringLiteral("https://"))) {
            const QTextCursor link =
                content->document()->find(QStringLiteral("quillmere.example/p30"));
            QCOMPARE(link.charFormat().anchorHref(),
                     QStringLiteral("https://quillmere.example/p30"));
        }
    }

    // The window gets its events again before a large message is laid out
    // whole; a new width lays it out anew, and so do a new palette, which
    // colours its links, and a new direction; again in steps.
    void aLargeMessageIsLaidOutInSteps()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        MPalette palette;
        palette.setLightPalette(QColor(0x6080A0));
        new MPaletteWatcher(&palette, &shown.window);
        // The link stands at the very end, so its colour further down shows that a new palette
        // reached the last part of the text as well. The words end with a blank, which sets the
        // link apart.
        const QString text =
            pane_test::wordsOf(200'000) + QStringLiteral("https://quillmere.example/end");
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, text));
        TextMessageContentWidget* content = shown.list()->findTextMessageWidget(1)->contentWidget();
        // Asked before any event is processed: adding a message must not do all the work at once.
        QVERIFY(!content->isLaidOut());
        // Copied before it is all in, it is copied whole.
        QCOMPARE(content->plainText(), text);
        QVERIFY(pane_test::laidOutContent(shown, 1));
        const int wideHeight = content->height();

        shown.pane->resize(shown.pane->width() - 120, shown.pane->height());
        pane_test::ShownPane::settle();
        // Even after the three passes of settle() the work is not finished, which shows that it is
        // spread over many turns.
        QVERIFY(!content->isLaidOut());
        QVERIFY(pane_test::laidOutContent(shown, 1));
        // The pane went from 400 to 280 pixels, so the same text takes more lines.
        QVERIFY(content->height() > wideHeight);
        QCOMPARE(content->height(), qCeil(content->document()->size().height()));
        const int narrowHeight = content->height();
        pane_test::verifyEveryMessageFits(shown);
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
        QCOMPARE(content->plainText(), text);

        palette.setDarkPalette(QColor(0x6080A0));
        // No events were processed since the switch, so the palette change itself must have marked
        // the layout as out of date.
        QVERIFY(!content->isLaidOut());
        QVERIFY(pane_test::laidOutContent(shown, 1));
        // The width is the same as before and just the colours differ, so the height has to come
        // back exactly. The same goes for the new direction below.
        QCOMPARE(content->height(), narrowHeight);
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
        const QTextCursor link = content->document()->find(QStringLiteral("example/end"));
        QCOMPARE(link.charFormat().foreground().color(), palette.link());

        pane_test::setRightToLeft(f.views.profile(), true);
        QVERIFY(!content->isLaidOut());
        QVERIFY(pane_test::laidOutContent(shown, 1));
        QCOMPARE(content->height(), narrowHeight);
        QCOMPARE(shown.bar()->value(), shown.bar()->maximum());
        // The direction is read from the layout of the text, as turning the widgets alone would
        // leave the lines running the old way.
        QCOMPARE(content->document()->firstBlock().layout()->textOption().textDirection(),
                 Qt::RightToLeft);
        shown.pane->grab().save(QStringLiteral("large_message.png"));
    }

    // The turn a large message comes in has its share of work already (the
    // event, the model, the other views): the text is built and laid out in
    // steps from the next turn on, and the width its row offers waits for them.
    void aLargeMessageIsBuiltFromTheTurnAfterItComes()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, pane_test::wordsOf(200'000)));
        // No events may be processed between the message and the checks below, as the first step
        // could run in them and put text into the document.
        TextMessageContentWidget* content = shown.list()->findTextMessageWidget(1)->contentWidget();
        QVERIFY(content->isVisible());
        QVERIFY(content->document()->isEmpty());
        // The row is already visible but takes no height for its content until the first step.
        QCOMPARE(content->sizeHint().height(), 0);
        QVERIFY(pane_test::laidOutContent(shown, 1));
        QCOMPARE(content->height(), qCeil(content->document()->size().height()));
    }

    // A new width while a large message is still laid out waits for its next
    // step when one is due; the row keeps its height meanwhile, not none.
    void aLargeMessageKeepsItsHeightUntilItsNextStep()
    {
        PaneFixture f;
        pane_test::ShownPane shown(f.context());
        // Twice as long as in the other tests of steps, so that the layout is still going on when
        // its first height is seen.
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, pane_test::wordsOf(400'000)));
        TextMessageContentWidget* content = shown.list()->findTextMessageWidget(1)->contentWidget();
        // Waits for the first step that gives the content some height; the check after it makes
        // sure that steps are still to come.
        QVERIFY(QTest::qWaitFor([content] { return content->sizeHint().height() > 0; },
                                generousWaitMs));
        QVERIFY(!content->isLaidOut());
        const int height = content->sizeHint().height();
        shown.pane->resize(shown.pane->width() - 120, shown.pane->height());
        // Delivers just the layout requests, so the row learns its new width while the next step
        // cannot run. Processing all events would let it run and change the height.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(content->sizeHint().height(), height);
        QVERIFY(pane_test::laidOutContent(shown, 1));
        QCOMPARE(content->height(), qCeil(content->document()->size().height()));
    }

    // Everything selected while a large message is still laid out holds the
    // whole of it once it is in: when it comes in, and when a new width lays
    // it out anew.
    void aLargeMessageSelectedWhileLaidOutCopiesWhole_data()
    {
        QTest::addColumn<bool>("newWidth");
        QTest::newRow("coming in") << false;
        QTest::newRow("at a new width") << true;
    }
    void aLargeMessageSelectedWhileLaidOutCopiesWhole()
    {
        QFETCH(bool, newWidth);
        // Short messages stand before and after the large one, so the copy shows both edges of it
        // and the order of all three.
        PaneFixture f;
        f.add(messageOf(1, TextMessageType::Operator, colleagueNumber, QStringLiteral("before")));
        pane_test::ShownPane shown(f.context());
        const QString text = pane_test::wordsOf(300'000);
        f.add(messageOf(2, TextMessageType::Visitor, strangerNumber, text, 1000));
        f.add(messageOf(3, TextMessageType::Operator, colleagueNumber, QStringLiteral("after"),
                        2000));
        TextMessageContentWidget* content = shown.list()->findTextMessageWidget(2)->contentWidget();
        // In this row the text has been laid out once and starts over at the new width; in the
        // other it is still coming in for the first time.
        if (newWidth) {
            QVERIFY(pane_test::laidOutContent(shown, 2));
            shown.pane->resize(shown.pane->width() - 120, shown.pane->height());
        }
        pane_test::ShownPane::settle();
        // The selection below must fall in the middle of the work: some text is in, as the height
        // shows, but not all of it.
        QVERIFY(!content->isLaidOut());
        QVERIFY(content->height() > 0);

        shown.list()->selectionEngine()->selectAll();
        QVERIFY(pane_test::laidOutContent(shown, 2));
        // Overwrites what an earlier row may have left, so a copy that did nothing cannot pass for
        // a good one.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        shown.list()->selectionEngine()->copy();
        const QString copied = QGuiApplication::clipboard()->text();
        // The copy puts a line about the sender before the first text, so the beginning is not the
        // message itself.
        QVERIFY(copied.startsWith(QStringLiteral("Bob ")));
        QVERIFY2(copied.endsWith(QStringLiteral("\r\nafter")), qPrintable(copied.right(40)));
        const QString selected = content->selectedText();
        QVERIFY2(selected == text, pane_test::firstDifference(selected, text).constData());
        // The whole text must stand in the copy, its last blank included, followed by an empty
        // line before the next message. Line ends in the copy are "\r\n".
        QVERIFY(copied.contains(text + QStringLiteral("\r\n\r\n")));
    }

    void listIsExactlyAsWideAsTheArea()
    {
        PaneFixture f;
        // 500 letters without a blank are the hard case: a content that asked for the width of the
        // whole word would push the list beyond its area.
        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, QString(500, u'x')));
        pane_test::ShownPane shown(f.context());
        QCOMPARE(shown.list()->width(), shown.pane->scrollArea()->width());
        const TextMessageWidget* message = shown.list()->textMessageWidgets().first();
        QVERIFY(shown.list()->rowRect(message).right() < shown.list()->width());
    }
};

// The test class is declared in this source file, so the output of moc for it has to be included
// after the class.
QTEST_MAIN(TextMessagePaneTest)
#include "tst_text_message_pane.moc"
