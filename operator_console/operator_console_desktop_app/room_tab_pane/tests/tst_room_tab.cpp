/*
 * Checks a room's tab from the model to the pixels: texts, tag of new messages, typing dots,
 * buttons, menu and colours. TabFixture logs in, creates the rooms and makes room 100 current;
 * tests then change rooms, messages or settings and look at what the tab's parts made of it. Some
 * tests read the parts' texts and states from a bare RoomTab, others put tabs in a ShownList,
 * because visibility, layout and painting need a shown window. The order of setup matters: the
 * message watcher exists before the rooms and tabs, and settings reach the tabs after a pass of
 * the event loop.
 */
#include "console_room_actions.h"

#include "impl/accept_call_button.h"
#include "impl/leave_room_button.h"
#include "impl/new_messages_indicator.h"
#include "impl/room_tab.h"
#include "impl/room_tab_context_menu.h"
#include "impl/room_tab_labels.h"
#include "impl/rooms_incoming_messages_watcher.h"
#include "impl/typing_indicator_widget.h"

#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "graphics/color_filter.h"
#include "internationalization/tr.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "small_widgets/typing_indicator.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace room_tab_pane_impl;

namespace {

constexpr qint64 mySessionId = 10;
constexpr qint64 firstRoomId = 100;
constexpr qint64 secondRoomId = 200;
// Fixed in UTC, so the messages have the same moment on every machine; shortTimeOf turns it into
// local time for the comparison.
const QDateTime lunchTime(QDate(2026, 12, 16), QTime(12, 34), Qt::UTC);

// A message at lunch time plus `minutes`, with its own text.
TextMessage messageAt(qint64 textMessageId, qint64 senderSessionId, TextMessageType type,
                      int minutes, qint64 roomId = firstRoomId)
{
    // The sender's session decides whether a message counts as the operator's own. messageAt(2,
    // 10, Operator, 5) reads "message 2" and lies 300 seconds after lunch time.
    return TextMessage(textMessageId, roomId, 7,
                       lunchTime.addSecs(minutes * 60).toMSecsSinceEpoch(), 0, senderSessionId,
                       "Sender", 0, QStringLiteral("message %1").arg(textMessageId), QString(),
                       type, 1);
}

// Goes through the machine's own time zone and locale, so the expected text holds wherever the
// test runs. Five minutes means 12:39 UTC, shown as local time.
QString shortTimeOf(int minutes)
{
    return QLocale().toString(lunchTime.addSecs(minutes * 60).toLocalTime().time(),
                              QLocale::ShortFormat);
}

// Logged in as session 10 with rooms 100 (current: the first room is made
// current) and 200; the console's own room actions answer when asked for.
struct TabFixture
{
    explicit TabFixture(bool consoleRoomActions = false)
    {
        ViewContext* context = views.context();
        // Without this the context hands out TestRoomActions, and
        // leaveButtonTriggersTheRoomsLeaveAction relies on that for its cast.
        if (consoleRoomActions)
            useConsoleRoomActions(context, views.window());
        // Made before any tab, as the main window makes it.
        watcher =
            std::make_unique<main_window_impl::RoomsIncomingMessagesWatcher>(context, nullptr);
        views.logIn(mySessionId);
        views.createRoom(firstRoomId);
        views.createRoom(secondRoomId);
        QCoreApplication::processEvents();
        // Set after the pass of the event loop, so that a room the context picks during that pass
        // can't replace it.
        views.context()->setCurrentRoomId(firstRoomId);
    }

    Model* model() const { return views.context()->model(); }
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }
    void addMessage(const TextMessage& message)
    {
        // The message names its own room, and that room must exist already: the lookup is not
        // checked.
        room(message.roomId())->textMessagePool()->addTextMessage(message);
    }
    // Works on the stored config and saves it whole, so options that `change` leaves alone keep
    // their values.
    void setTabConfig(const std::function<void(RoomTabPaneConfig&)>& change)
    {
        RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(views.profile());
        change(config);
        config.saveTo(views.profile());
        // profileUpdated follows on the next pass of the event loop.
        QCoreApplication::processEvents();
    }

    // Declared before the watcher and so destroyed after it: the watcher holds on to a context
    // that is still alive.
    ViewContextFixture views;
    std::unique_ptr<main_window_impl::RoomsIncomingMessagesWatcher> watcher;
};

// Tabs in a list as the pane lays them out, shown on the offscreen screen.
struct ShownList
{
    // The context has to outlive the window and its tabs, so tests declare the list after the
    // fixture.
    ShownList(const QList<qint64>& roomIds, ViewContext* context, MPalette* palette = nullptr)
    {
        // A fixed width gives long texts a known edge to be elided at.
        window.setFixedWidth(280);
        // The window owns the watcher. It is made before the tabs, so the palette is in place when
        // they are built.
        if (palette)
            new MPaletteWatcher(palette, &window);
        auto* layout = new QVBoxLayout(&window);
        // With no margins and no spacing the tabs touch, and a tab's bottom hairline is the one
        // line between it and the next.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (qint64 roomId : roomIds) {
            // The window owns the tabs; the list just points to them.
            tabs.append(new RoomTab(roomId, context, &window));
            layout->addWidget(tabs.last());
        }
        window.show();
        window.resize(window.sizeHint());
        // Delivers the layout requests still waiting, so that sizes and pixels are final when a
        // test reads them.
        QCoreApplication::sendPostedEvents();
    }

    QWidget window;
    QList<RoomTab*> tabs;
};

QColor pixelOf(QWidget* widget, QPoint point)
{
    // The point is in widget coordinates but the image is in device pixels: at a ratio of 2, the
    // point (2, 40) is read at (4, 80).
    return widget->grab().toImage().pixelColor(point * widget->devicePixelRatioF());
}

// The colour of the most opaque pixel of what a widget paints (its text or
// its dots), on a transparent ground.
QColor inkOf(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the widget's ground out; with it, the fill
    // could be taken for the ink.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // If nothing is painted this stays transparent, and its rgb() reads as black, because rgb()
    // leaves the alpha out.
    QColor ink(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Smoothed edges are partly transparent, so the most opaque pixel comes closest to the
            // true colour. Among equals the first one found stays.
            if (colour.alpha() > ink.alpha())
                ink = colour;
        }
    }
    return ink;
}

// Compares each channel by itself: white with a tolerance of 10 accepts values from 245 to 255.
bool containsColour(const QImage& image, QRgb rgb, int tolerance)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels that are not fully opaque are passed over, since smoothed edges could match
            // by chance.
            if (c.alpha() == 255 && qAbs(c.red() - qRed(rgb)) <= tolerance &&
                qAbs(c.green() - qGreen(rgb)) <= tolerance &&
                qAbs(c.blue() - qBlue(rgb)) <= tolerance)
                return true;
        }
    }
    return false;
}

} // namespace

// Tests work on fixtures of their own, so rooms and settings don't leak between them. The display
// language belongs to the whole process, and the test that changes it puts it back.
class RoomTabTest : public QObject
{
    Q_OBJECT

private slots:
    void lastMessageLabels_data()
    {
        QTest::addColumn<QList<TextMessage>>("messages");
        // -1: none deleted.
        QTest::addColumn<qint64>("deletedId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time");
        // What a tab built afterwards shows, when that differs.
        QTest::addColumn<QString>("laterText");
        using T = TextMessageType;
        QTest::newRow("own session")
            << QList{messageAt(1, 99, T::Visitor, 0), messageAt(2, mySessionId, T::Operator, 5)}
            << qint64(-1) << QStringLiteral("You: message 2") << shortTimeOf(5) << QString();
        // The type is Operator, but session 11 is not the console's session 10, so there is no
        // "You: " in front.
        QTest::newRow("same operator, another session")
            << QList{messageAt(1, mySessionId + 1, T::Operator, 5)} << qint64(-1)
            << QStringLiteral("message 1") << shortTimeOf(5) << QString();
        // The system messages at minutes 9 and 12 are newer, yet neither their text nor their time
        // may replace the visitor's from minute 3.
        QTest::newRow("only system messages since")
            << QList{messageAt(1, 99, T::Visitor, 3), messageAt(2, 0, T::System, 9),
                     messageAt(3, 0, T::System, 12)}
            << qint64(-1) << QStringLiteral("message 1") << shortTimeOf(3) << QString();
        QTest::newRow("only system messages") << QList{messageAt(1, 0, T::System, 9)} << qint64(-1)
                                              << QString() << QString() << QString();
        // Both labels must fall back to message 1; a time still reading minute 7 would belong to
        // the deleted one.
        QTest::newRow("last message deleted")
            << QList{messageAt(1, 99, T::Visitor, 3), messageAt(2, 99, T::Visitor, 7)} << qint64(2)
            << QStringLiteral("message 1") << shortTimeOf(3) << QString();
        // The open tab keeps the text it had, while a tab built later finds no message and stays
        // empty. The literal "" is empty but not null, which the test tells apart from QString().
        QTest::newRow("only message deleted: kept")
            << QList{messageAt(1, 99, T::Visitor, 3)} << qint64(1) << QStringLiteral("message 1")
            << shortTimeOf(3) << QStringLiteral("");
    }
    void lastMessageLabels()
    {
        QFETCH(QList<TextMessage>, messages);
        QFETCH(qint64, deletedId);
        QFETCH(QString, text);
        QFETCH(QString, time);
        QFETCH(QString, laterText);
        TabFixture f;
        // Built while the room has no messages, so the texts checked first come from updates and
        // not from the constructor.
        RoomTab tab(firstRoomId, f.views.context(), nullptr);
        for (const TextMessage& message : messages)
            f.addMessage(message);
        if (deletedId >= 0)
            f.room(firstRoomId)->textMessagePool()->removeTextMessageByTextMessageId(deletedId);
        QCOMPARE(tab.lastMessageTextLabel()->text(), text);
        QCOMPARE(tab.lastMessageTimeLabel()->text(), time);
        // A tab built afterwards reads the same from the model.
        RoomTab later(firstRoomId, f.views.context(), nullptr);
        // Null means that the later tab reads the same; an empty but non-null text is an
        // expectation of its own.
        if (laterText.isNull()) {
            QCOMPARE(later.lastMessageTextLabel()->text(), text);
            QCOMPARE(later.lastMessageTimeLabel()->text(), time);
        } else {
            QCOMPARE(later.lastMessageTextLabel()->text(), laterText);
        }
    }

    void ownLastMessageIsMarkedInTheDisplayLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << int(Tr::English) << "Hi"
                                 << "You: Hi";
        QTest::newRow("German") << int(Tr::German) << "Hallo"
                                << "Sie: Hallo";
        // Colon and spacing are part of each translation: a wide colon without a space here, a
        // space before the colon in French.
        QTest::newRow("Chinese") << int(Tr::Chinese) << "你好"
                                 << "您：你好";
        // A "%1" in the message is the operator's text, not a place to fill.
        QTest::newRow("marker in the message") << int(Tr::French) << "%1 %2"
                                               << "Vous : %1 %2";
    }
    void ownLastMessageIsMarkedInTheDisplayLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        // Runs on an early return too, so a failed comparison can't leave later tests, which
        // expect "You: ", in another language. Being declared before the fixture, it acts after
        // the tab is gone.
        const auto english = qScopeGuard([] { Tr::setCurrentLanguageId(Tr::English); });
        TabFixture f;
        RoomTab tab(firstRoomId, f.views.context(), nullptr);
        f.addMessage(TextMessage(1, firstRoomId, 7, lunchTime.toMSecsSinceEpoch(), 0, mySessionId,
                                 "Sender", 0, message, QString(), TextMessageType::Operator, 1));
        QCOMPARE(tab.lastMessageTextLabel()->text(), shown);
    }

    void editedLastMessageShowsItsNewText()
    {
        TabFixture f;
        RoomTab tab(firstRoomId, f.views.context(), nullptr);
        f.addMessage(messageAt(1, 99, TextMessageType::Visitor, 0));
        // Has the id of the message above, so it replaces that one instead of adding a second.
        TextMessage edited(1, firstRoomId, 7, lunchTime.toMSecsSinceEpoch(), 1, 99, "Sender", 0,
                           QStringLiteral("better words"), QString(), TextMessageType::Visitor, 2);
        f.room(firstRoomId)->textMessagePool()->updateTextMessage(edited);
        QCOMPARE(tab.lastMessageTextLabel()->text(), QStringLiteral("better words"));
    }

    // A visitor's megabytes in one message: the tab shows its start, as much
    // as a line can hold, and never lays out the rest.
    void longLastMessageShowsItsStart_data()
    {
        QTest::addColumn<qint64>("senderSessionId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const qsizetype bound = LastMessageTextLabel::maxShownLength;
        // Five characters 200000 times make a million, far more than a line can hold.
        const QString words = QStringLiteral("word ").repeated(200000);
        QTest::newRow("a visitor's") << qint64(99) << words << words.left(bound) + "...";
        // The prefix doesn't count towards the bound: the message gets its full length after it.
        QTest::newRow("own, after the prefix")
            << mySessionId << words << "You: " + words.left(bound) + "...";
        // Exactly at the bound nothing is cut, so no dots may follow.
        QTest::newRow("just short enough") << qint64(99) << words.left(bound) << words.left(bound);
        // Half an emoji would show as a box.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The emoji takes two UTF-16 units, the first at index bound - 1 and the second at bound.
        // Cutting at the bound would split it, so the cut moves back by one unit and leaves the
        // letters alone.
        const QString pairAtTheBound = QString(bound - 1, u'a') + emoji + words;
        QTest::newRow("a pair across the bound")
            << qint64(99) << pairAtTheBound << QString(bound - 1, u'a') + "...";
    }
    void longLastMessageShowsItsStart()
    {
        QFETCH(qint64, senderSessionId);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TabFixture f;
        // The tab is shown in a window of limited width, or there would be no edge to measure the
        // label against.
        ShownList list({firstRoomId}, f.views.context());
        f.addMessage(TextMessage(1, firstRoomId, 7, lunchTime.toMSecsSinceEpoch(), 0,
                                 senderSessionId, "Sender", 0, text, QString(),
                                 senderSessionId == mySessionId ? TextMessageType::Operator
                                                                : TextMessageType::Visitor,
                                 1));
        const RoomTab* tab = list.tabs.first();
        QCOMPARE(tab->lastMessageTextLabel()->text(), shown);
        // One line, elided at the tab's edge.
        QVERIFY(tab->lastMessageTextLabel()->width() < list.window.width());
    }

    void nameFollowsTheRoom()
    {
        TabFixture f;
        RoomTab tab(firstRoomId, f.views.context(), nullptr);
        // The name the fixture gave the room; it proves the tab read the model before the change
        // below.
        QCOMPARE(tab.nameLabel()->text(), QStringLiteral("Room 100"));
        f.room(firstRoomId)->setDisplayData(QStringLiteral("Greta"));
        QCOMPARE(tab.nameLabel()->text(), QStringLiteral("Greta"));
    }

    // A visitor's override must not turn "gnp.exe" into "exe.png" on the tab.
    void overridesInTheRoomsTextsKeepTheLettersInOrder()
    {
        TabFixture f;
        RoomTab tab(firstRoomId, f.views.context(), nullptr);
        // U+202E makes the letters after it run from right to left, so "gnp.exe" would be drawn as
        // "exe.png".
        f.room(firstRoomId)->setDisplayData(QStringLiteral("Ann \u202Egnp.exe"));
        f.addMessage(TextMessage(1, firstRoomId, 7, lunchTime.toMSecsSinceEpoch(), 0, 99, "Ann", 0,
                                 QStringLiteral("see \u202Egnp.exe"), QString(),
                                 TextMessageType::Visitor, 1));
        // The casts bring two label classes to their common base, which the braced list needs.
        for (const MLabel* label : {static_cast<const MLabel*>(tab.nameLabel()),
                                    static_cast<const MLabel*>(tab.lastMessageTextLabel())}) {
            const QString text = label->text();
            // Lays out the label's own text in its own font and then asks where the letters land,
            // so the test doesn't depend on how the label tames the override.
            QTextLayout layout(text, label->font());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Wide enough that nothing wraps: positions can be compared within one line only.
            line.setLineWidth(1e6);
            layout.endLayout();
            const int name = int(text.indexOf(QStringLiteral("gnp.exe")));
            // Other text stands in front, so a right index is above 0; -1 would mean that the name
            // was changed or lost.
            QVERIFY(name > 0);
            // Compares the left edges of the seven letters in six pairs. Under a working override
            // the positions would fall instead of rise.
            for (int i = name; i < name + 6; ++i)
                QVERIFY2(line.cursorToX(i) < line.cursorToX(i + 1), qPrintable(text));
        }
    }

    void missingRoomShowsItsId()
    {
        TabFixture f;
        // Must be announced before the tab is built, because the message comes from the
        // constructor.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(ModelUtil::roomNotFoundMessage(999)));
        RoomTab tab(999, f.views.context(), nullptr);
        // For an unknown room the tab stops before it makes its parts, so the accessor gives null
        // and there is no layout.
        QVERIFY(!tab.nameLabel());
        QVERIFY(!tab.layout());
        // Built by themselves the labels still have to show something, and fall back to the room's
        // id.
        RoomNameLabel name(999, f.views.context(), nullptr);
        LastMessageTextLabel text(999, f.views.context(), nullptr);
        LastMessageTimeLabel time(999, f.views.context(), nullptr);
        QCOMPARE(name.text(), QStringLiteral("999"));
        QCOMPARE(text.text(), QStringLiteral("999"));
        QCOMPARE(time.text(), QStringLiteral("999"));
        NewMessagesIndicator tag(999, f.views.context(), nullptr);
        QVERIFY(tag.isHidden());
    }

    void tagCountsNewIncomingMessagesUntilTheRoomIsSeen_data()
    {
        // Whether the room becomes current while another view is shown, and
        // the chats view comes afterwards.
        QTest::addColumn<bool>("chatsViewLast");
        QTest::newRow("room made current in the chats view") << false;
        QTest::newRow("chats view shown on the current room") << true;
    }
    void tagCountsNewIncomingMessagesUntilTheRoomIsSeen()
    {
        QFETCH(bool, chatsViewLast);
        TabFixture f;
        // Messages count as new while their room is not the seen one, so room 200 must not be
        // current here.
        QCOMPARE(f.views.context()->currentRoomId(), firstRoomId);
        ShownList list({secondRoomId}, f.views.context());
        NewMessagesIndicator* tag = list.tabs[0]->newMessagesIndicator();
        QVERIFY(tag->isHidden());
        // Twelve messages give a number of two digits, which the change to one digit below is
        // compared with.
        for (int id = 1; id <= 12; ++id)
            f.addMessage(messageAt(id, 99, TextMessageType::Visitor, id, secondRoomId));
        QCOMPARE(f.room(secondRoomId)->newIncomingMessagesCount(), 12);
        QVERIFY(tag->isVisible());
        const QImage twelve = tag->image();
        // White digits on the darkened orange.
        const QColor orange =
            ColorFilter(0, 0, -15, QColor()).apply(MPalette::forObject(tag)->orange());
        // The flat fill has to match closely. The thin digits get more room, since smoothed
        // strokes may miss pure white.
        QVERIFY(containsColour(twelve, orange.rgb(), 2));
        QVERIFY(containsColour(twelve, qRgb(255, 255, 255), 10));
        // The picture is in device pixels and the widget is not: 48 pixels at a ratio of 2 fill a
        // width of 24.
        QCOMPARE(tag->size(), twelve.size() / twelve.devicePixelRatio());
        // A count of another width is another picture.
        f.room(secondRoomId)->resetNewIncomingMessagesCount();
        // After the reset this is the first new message, so the tag goes from 12 to 1.
        f.addMessage(messageAt(13, 99, TextMessageType::Visitor, 13, secondRoomId));
        QVERIFY(tag->image() != twelve);

        if (chatsViewLast) {
            // In another view a room can become current without being seen, so the count and the
            // tag have to stay.
            f.views.context()->setCurrentViewIndex(CurrentViewIndex::Visitors);
            f.views.context()->setCurrentRoomId(secondRoomId);
            QVERIFY(tag->isVisible());
        }
        // In the first row the change of room below clears the count. In the second the room is
        // current already, and this change of view does it.
        f.views.context()->setCurrentViewIndex(CurrentViewIndex::Chats);
        f.views.context()->setCurrentRoomId(secondRoomId);
        QCOMPARE(f.room(secondRoomId)->newIncomingMessagesCount(), 0);
        QVERIFY(tag->isHidden());
        // At zero the picture is dropped too, not just hidden.
        QVERIFY(tag->image().isNull());
    }

    void tagOptionHidesTheTag()
    {
        TabFixture f;
        ShownList list({secondRoomId}, f.views.context());
        f.addMessage(messageAt(1, 99, TextMessageType::Visitor, 1, secondRoomId));
        NewMessagesIndicator* tag = list.tabs[0]->newMessagesIndicator();
        QVERIFY(tag->isVisible());
        f.setTabConfig([](RoomTabPaneConfig& c) { c.m_showHasNewMessageIcon = false; });
        QVERIFY(tag->isHidden());
        // No new message arrives in between: the room kept its count while the option was off, and
        // the tag comes back from it.
        f.setTabConfig([](RoomTabPaneConfig& c) { c.m_showHasNewMessageIcon = true; });
        QVERIFY(tag->isVisible());
    }

    void monitoredRoomShowsNoTagAndNoLeaveButton()
    {
        TabFixture f(true);
        // The false makes it a room the operator just monitors, as the change to Talker below
        // shows.
        f.views.createRoom(300, false);
        ShownList list({secondRoomId, 300}, f.views.context());
        f.addMessage(messageAt(1, 99, TextMessageType::Visitor, 1, secondRoomId));
        f.addMessage(messageAt(2, 99, TextMessageType::Visitor, 1, 300));
        QVERIFY(list.tabs[0]->newMessagesIndicator()->isVisible());
        QVERIFY(list.tabs[0]->leaveRoomButton()->isVisible());
        QVERIFY(list.tabs[1]->newMessagesIndicator()->isHidden());
        QVERIFY(list.tabs[1]->leaveRoomButton()->isHidden());
        // Joining makes it a chat of the operator's.
        f.room(300)->setRelationType(RoomRelationType::Talker);
        // The message came before joining, so the count was kept all along and just not shown.
        QVERIFY(list.tabs[1]->newMessagesIndicator()->isVisible());
    }

    void leaveButtonTriggersTheRoomsLeaveAction()
    {
        TabFixture f;
        RoomTab tab(secondRoomId, f.views.context(), nullptr);
        // Holds because this fixture is built without the console's own actions; the cast itself
        // checks nothing.
        auto* actions = static_cast<TestRoomActions*>(f.views.context()->roomActions(secondRoomId));
        LeaveRoomButton* button = tab.leaveRoomButton();
        QCOMPARE(button->action(), actions->leaveRoomAction());
        // The button is tied to the action but leaves the action's text out.
        QVERIFY(button->text().isEmpty());
        actions->leaveRoomAction()->setEnabled(false);
        QVERIFY(!button->isEnabled());
        // Needed before the click, because a disabled button ignores it. It also shows that the
        // button follows the action both ways.
        actions->leaveRoomAction()->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(actions->leftRoomIds(), QList<qint64>{secondRoomId});
    }

    void clicksMakeTheRoomCurrent()
    {
        TabFixture f;
        RoomTab tab(secondRoomId, f.views.context(), nullptr);
        // No layout gives this tab a size, so one is set that holds the point (5, 5).
        tab.resize(200, 80);
        // A right press alone must not change the room. With the left button the press is enough,
        // without a release.
        QTest::mousePress(&tab, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(f.views.context()->currentRoomId(), firstRoomId);
        QTest::mousePress(&tab, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.views.context()->currentRoomId(), secondRoomId);
    }

    void contextMenuHoldsTheRoomsActions()
    {
        TabFixture f;
        RoomTab tab(secondRoomId, f.views.context(), nullptr);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(&tab, &event);
        // Asking for the menu does select the room, although the bare right press above does not.
        QCOMPARE(f.views.context()->currentRoomId(), secondRoomId);
        auto* menu = tab.findChild<RoomTabContextMenu*>();
        QVERIFY(menu);
        QMenu reference;
        // Filled from the same source, so the menu must hold the very same action objects in the
        // same order.
        f.views.context()->roomActions(secondRoomId)->addActionsTo(&reference);
        QCOMPARE(menu->actions(), reference.actions());
        // Two empty lists would be equal as well, so the comparison alone is not enough.
        QVERIFY(!menu->actions().isEmpty());
        // Takes the popup away before the tab and the fixture go.
        delete menu;
    }

    void currentTabIsFilledWithTheAccent_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void currentTabIsFilledWithTheAccent()
    {
        QFETCH(bool, dark);
        // Declared before the fixture and the list, so it outlives the widgets that paint with it.
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        TabFixture f;
        f.room(firstRoomId)->setTypingNickNames(QStringLiteral("Greta"));
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        f.addMessage(messageAt(1, 99, TextMessageType::Visitor, 1, firstRoomId));
        f.addMessage(messageAt(2, 99, TextMessageType::Visitor, 1, secondRoomId));
        ShownList list({firstRoomId, secondRoomId}, f.views.context(), &palette);
        RoomTab* current = list.tabs[0];
        RoomTab* other = list.tabs[1];
        // Near the left edge and at half height the point misses the labels and the hairlines, so
        // it reads the plain fill.
        const QPoint inside(2, current->height() / 2);
        QCOMPARE(pixelOf(current, inside).rgba(),
                 palette.stateColor(palette.accent(), true, false, false).rgba());
        QCOMPARE(pixelOf(other, inside).rgba(),
                 palette.stateColor(palette.bg(1), true, false, false).rgba());
        QCOMPARE(inkOf(current->nameLabel()).rgb(), qRgb(255, 255, 255));
        QCOMPARE(inkOf(current->lastMessageTextLabel()).rgb(), qRgb(255, 255, 255));
        QCOMPARE(inkOf(current->lastMessageTimeLabel()).rgb(), qRgb(255, 255, 255));
        // Checked first because the next line dereferences it.
        QVERIFY(current->typingIndicatorWidget()->typingIndicator());
        QCOMPARE(inkOf(current->typingIndicatorWidget()->typingIndicator()).rgb(),
                 qRgb(255, 255, 255));
        QCOMPARE(inkOf(other->nameLabel()).rgb(), palette.text(0).rgb());
        const QColor otherDots = inkOf(other->typingIndicatorWidget()->typingIndicator());
        // On a tab that is not current the dots have the accent colour: as it is in the light
        // palette, and put through the filter in the dark one.
        QCOMPARE(otherDots.rgb(),
                 dark ? ColorFilter(0, 0, 50, QColor()).apply(palette.accent()).rgb()
                      : palette.accent().rgb());

        // Making the other room current swaps the looks.
        f.views.context()->setCurrentRoomId(secondRoomId);
        // The same two tabs are read again without being rebuilt, so each must have repainted
        // itself on the change.
        QCOMPARE(pixelOf(other, inside).rgba(),
                 palette.stateColor(palette.accent(), true, false, false).rgba());
        QCOMPARE(pixelOf(current, inside).rgba(),
                 palette.stateColor(palette.bg(1), true, false, false).rgba());
        QCOMPARE(inkOf(other->nameLabel()).rgb(), qRgb(255, 255, 255));
        QCOMPARE(inkOf(current->nameLabel()).rgb(), palette.text(0).rgb());
    }

    void onlyTheFirstTabHasATopHairline()
    {
        TabFixture f;
        // A third room gives a tab that is neither first nor last.
        f.views.createRoom(300);
        ShownList list({firstRoomId, secondRoomId, 300}, f.views.context());
        for (int i = 0; i < list.tabs.size(); ++i) {
            RoomTab* tab = list.tabs[i];
            const QImage image = tab->grab().toImage();
            // The margin left of the labels.
            const int x = 3;
            // Taken from each tab's own picture, since the current tab is filled differently from
            // the others.
            const QColor fill = image.pixelColor(x, image.height() / 2);
            // The two conditions must agree: a line at the top for index 0, plain fill there for 1
            // and 2. The bottom and right edges differ from the fill on every tab.
            QCOMPARE(image.pixelColor(x, 0) != fill, i == 0);
            QVERIFY(image.pixelColor(x, image.height() - 1) != fill);
            QVERIFY(image.pixelColor(image.width() - 1, image.height() / 2) != fill);
        }
    }

    void typingOptionHidesEveryTabsDotsAtOnce()
    {
        TabFixture f;
        f.room(firstRoomId)->setTypingNickNames(QStringLiteral("Greta"));
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        ShownList list({firstRoomId, secondRoomId}, f.views.context());
        for (RoomTab* tab : list.tabs)
            QVERIFY(tab->typingIndicatorWidget()->typingIndicator());
        f.setTabConfig([](RoomTabPaneConfig& c) { c.m_showPartyTypingIcon = false; });
        for (RoomTab* tab : list.tabs) {
            QVERIFY(tab->typingIndicatorWidget()->isHidden());
            // The inner indicator is gone and not merely hidden along with its widget.
            QVERIFY(!tab->typingIndicatorWidget()->typingIndicator());
        }
        // The names are still set in the rooms, so the dots return without anybody typing anew.
        f.setTabConfig([](RoomTabPaneConfig& c) { c.m_showPartyTypingIcon = true; });
        for (RoomTab* tab : list.tabs)
            QVERIFY(tab->typingIndicatorWidget()->typingIndicator());
    }

    void typingDotsFollowTheTypingNames()
    {
        TabFixture f;
        ShownList list({secondRoomId}, f.views.context());
        TypingIndicatorWidget* dots = list.tabs[0]->typingIndicatorWidget();
        QVERIFY(dots->isHidden());
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        QVERIFY(dots->isVisible());
        QVERIFY(dots->typingIndicator()->isVisible());
        // An empty string means that nobody types any more.
        f.room(secondRoomId)->setTypingNickNames(QString());
        QVERIFY(dots->isHidden());
        QVERIFY(!dots->typingIndicator());
    }

    void typingDotsFollowAPaletteSwitch()
    {
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        TabFixture f;
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        ShownList list({secondRoomId}, f.views.context(), &palette);
        TypingIndicatorWidget* dots = list.tabs[0]->typingIndicatorWidget();
        QCOMPARE(inkOf(dots->typingIndicator()).rgb(), palette.accent().rgb());
        palette.setDarkPalette(QColor(0x808080));
        // palette.accent() is read after the switch, so the expected colour comes from the dark
        // palette. The indicator must follow without being rebuilt by the test.
        QCOMPARE(inkOf(dots->typingIndicator()).rgb(),
                 ColorFilter(0, 0, 50, QColor()).apply(palette.accent()).rgb());
    }

    // Built while somebody types, before the tab is on screen: the dots come
    // with the tab.
    void tabBuiltWhileSomebodyTypesShowsDotsOnceShown()
    {
        TabFixture f;
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        QWidget window;
        auto* tab = new RoomTab(secondRoomId, f.views.context(), &window);
        // The names are set already, but the inner indicator is not made before the tab is on
        // screen.
        QVERIFY(!tab->typingIndicatorWidget()->typingIndicator());
        window.show();
        QVERIFY(tab->typingIndicatorWidget()->typingIndicator());
        QVERIFY(tab->typingIndicatorWidget()->typingIndicator()->isVisible());
    }

    // Pictures for a person to look at: the current tab, a call, a monitored
    // chat, somebody typing and a tag of 12; light and dark, ratio 1 above 2.
    void pictures()
    {
        // Returns an empty text on success and otherwise the reason, which the check below prints.
        // The pictures are not compared with anything.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("room_tabs.png"),
            [] { return lightAndDarkSheet(&tabsPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Static, so it can be handed over as a plain function, and outside the slots, so QTest
    // doesn't run it as a test. Each call builds its own fixture for the palette given.
    static QImage tabsPicture(MPalette* palette)
    {
        TabFixture f(true);
        Model* model = f.model();
        // Created directly in the pool, since this room needs the status of a waiting call.
        model->roomPool()->createOrUpdateRoom(300, RoomRelationType::Talker,
                                              QStringLiteral("Visitor 300"), QString(),
                                              RoomStatus::VisitorCalling, QString(), true);
        f.views.createRoom(400, false);
        f.views.createRoom(500);
        using T = TextMessageType;
        f.addMessage(messageAt(1, mySessionId, T::Operator, 0, firstRoomId));
        f.addMessage(messageAt(2, 99, T::Visitor, 1, secondRoomId));
        f.addMessage(messageAt(3, 99, T::Visitor, 2, 300));
        f.addMessage(messageAt(4, 98, T::Visitor, 3, 400));
        // The ids 5 to 16 make the twelve messages for the tag.
        for (int id = 5; id < 17; ++id)
            f.addMessage(messageAt(id, 99, T::Visitor, id, 500));
        f.room(secondRoomId)->setTypingNickNames(QStringLiteral("Hans"));
        ShownList list({firstRoomId, secondRoomId, 300, 400, 500}, f.views.context(), palette);
        // The image holds its own pixels, so it stays valid when the window and the fixture go on
        // return.
        return list.window.grab().toImage();
    }
};

// The tests paint widgets, so the main function made here has to bring up a QApplication before
// they run.
QTEST_MAIN(RoomTabTest)
#include "tst_room_tab.moc"
