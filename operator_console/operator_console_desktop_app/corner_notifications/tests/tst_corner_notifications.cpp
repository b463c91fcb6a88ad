/*
 * Exercises the corner pop-ups through a model filled by hand: a case builds a PopupFixture, adds
 * rooms, messages, visitors or operators, and creates pop-ups directly or through
 * CornerNotifications. A new pop-up places itself from a posted event, so placement is checked
 * after posted events are sent, and destruction after the deferred deletions are run by type. The
 * notification area is shared by the whole process, which is why cleanup() empties its four stacks
 * between cases. Time stands on a manual clock, and fades are reached by stepping a stack or a
 * watcher by hand. The last case paints the pop-ups into a sheet of pictures.
 */
#include "corner_notifications.h"
#include "corner_notifications_texts.h"
#include "impl/corner_notification_icons.h"
#include "impl/main_window_foreground_state_watcher.h"
#include "impl/new_call_notification.h"
#include "impl/new_message_notification.h"
#include "impl/new_visitor_notification.h"
#include "impl/notification_widget.h"
#include "impl/operator_presence_changed_notification.h"

#include "child_test_run.h"
#include "config_sections.h"
#include "events_config.h"
#include "fake_network.h"
#include "impl/notification_handler.h"
#include "impl/notification_stack.h"
#include "manual_clock.h"
#include "model.h"
#include "model_fixtures.h"
#include "notification_area.h"
#include "offscreen_window_notes_filter.h"
#include "operator_pool.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include "graphics/dpi_info.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "picture_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace corner_notifications_impl;
using notification_area_impl::NotificationHandler;
using notification_area_impl::NotificationStack;

namespace {

// The room that createRoom() and messageWithText() use by default. Cases that need a second room
// take 200 or 300, and 555 is an id that was not created.
constexpr qint64 popupRoomId = 100;
// The fixture logs in with this value, and the operator lists give the same one to Ann. The
// colleagues the pop-ups are about carry others: 20, 30 or 40.
constexpr qint64 mySessionId = 10;

// A null country code leaves the whole location out. An empty but non-null string would still
// build one, because isNull() is false for "".
VisitorSnapshot locatedVisitor(qint64 visitorId, const QString& countryCode, const QString& city)
{
    const GeoLocationInfo location = countryCode.isNull()
                                         ? GeoLocationInfo()
                                         : GeoLocationInfo(52.5, 13.4, countryCode, QString(), city,
                                                           QString(), 60, 0, QString(), QString());
    return VisitorSnapshot(visitorId, 1, QStringLiteral("session-%1").arg(visitorId), "Agent/1.0",
                           "192.0.2.10", "host.example", QString(), {ModelFixtures::page(1)},
                           VisitorCustomFields(), location, 1000, UserAgentDisplayInfo(),
                           ReferrerDisplayInfo());
}

// The fourth argument grows with the id, 1001 for message 1 and 1002 for message 2, so messages
// added by rising id also rise there.
TextMessage messageWithText(qint64 textMessageId, TextMessageType type, const QString& text,
                            qint64 roomId = popupRoomId)
{
    return TextMessage(textMessageId, roomId, 7, 1000 + textMessageId, 0, 77, "Sender", 0, text,
                       QString(), type, 1);
}

// One logged-in profile whose pop-ups stay 60 s in the bottom-right corner of
// a 1920 × 1040 area, on a manual clock.
struct PopupFixture
{
    PopupFixture()
    {
        // Has to come before setEvents(), which reads the events section back from the profile and
        // needs it to be loaded.
        views.profile()->reload(ConfigSections({new EventsConfig}));
        // With a minute of life and the "not while active" switch off, a pop-up does not fade by
        // itself during a case. When isFading() turns true, the action under test caused it.
        setEvents([](EventsConfig& events) {
            for (EventsConfig::EventConfig* record : events.eventConfigs()) {
                record->notificationDurationInSeconds = 60;
                record->doNotShowNotificationIfActive = false;
            }
            events.m_notificationsCorner = 3;
        });
        views.logIn(mySessionId);
    }

    // Changes a copy and writes it back with saveTo(), so several fields set in one call reach the
    // profile together.
    void setEvents(const std::function<void(EventsConfig&)>& change)
    {
        EventsConfig events = EventsConfig::getFrom(views.profile());
        change(events);
        events.saveTo(views.profile());
    }

    Model* model() const { return views.context()->model(); }

    // The status decides which call pop-up the room gives: VisitorCalling makes a visitor's call
    // with Accept and Deny, Regular an operator's call with a Room button.
    void createRoom(const QString& name, RoomStatus status = RoomStatus::Regular,
                    qint64 roomId = popupRoomId)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, name, QString(),
                                                status, QString(), true);
    }
    // The room must have been created before, since the result of the lookup is used directly.
    void addMessage(const TextMessage& message)
    {
        model()
            ->roomPool()
            ->findRoomById(message.roomId())
            ->textMessagePool()
            ->addTextMessage(message);
    }
    void addVisitor(const VisitorSnapshot& snapshot)
    {
        model()->visitorPool()->setVisitorMonitoringOn();
        model()->visitorPool()->addOrUpdateVisitor(snapshot);
    }

    // Declared before views, so the manual clock is in place before the profile and window are
    // built and outlives them on destruction.
    ManualClock clock;
    ViewContextFixture views;
};

NotificationArea* area()
{
    return NotificationArea::instance();
}

// Sums over the four corners, so a pop-up that landed in the wrong corner is counted too. Cases
// that care about the corner ask for its stack or position.
int popupsInArea()
{
    int count = 0;
    for (int corner = 0; corner < 4; ++corner)
        count += area()->stack(corner)->count();
    return count;
}

// Null when no stack holds the window: it was not placed yet, was abandoned, or has already been
// dropped.
const NotificationHandler* handlerOf(QWidget* popup)
{
    for (int corner = 0; corner < 4; ++corner) {
        for (const NotificationHandler* handler : area()->stack(corner)->handlers()) {
            if (handler->widget() == popup)
                return handler;
        }
    }
    return nullptr;
}

// Also false for a pop-up without a handler, so a negated check says that no fade is running, not
// that the window is on screen.
bool isFading(QWidget* popup)
{
    const NotificationHandler* handler = handlerOf(popup);
    return handler && handler->isHiding();
}

// Lets the pop-up place itself, as the event loop would.
template <typename Popup>
Popup* placed(Popup* popup)
{
    // Without an event type this call delivers the queued placing but leaves deferred deletions
    // waiting, as no event loop is running. Cases that want those ask for QEvent::DeferredDelete
    // by name.
    QCoreApplication::sendPostedEvents();
    return popup;
}

// Looks at the shared parent's children instead of the stacks, so it also finds pop-ups that were
// turned away and wait for their deletion. The list follows the order in which they were attached,
// on which activeWindowHidesOnlyThePopupsThatAskForIt() relies.
QList<NotificationWidget*> livePopups()
{
    QList<NotificationWidget*> popups;
    for (QObject* child : NotificationWidget::sharedParent()->children()) {
        if (auto* popup = dynamic_cast<NotificationWidget*>(child))
            popups.append(popup);
    }
    return popups;
}

// Null tells that the pop-up has no button with this label, which the call cases use to check that
// a choice is not offered.
MButton* button(QWidget* popup, const QString& text)
{
    for (MButton* candidate : popup->findChildren<MButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Pictures (a flag, an emoticon) left out.
QString shownText(const NotificationWidget* popup)
{
    // A text document holds U+FFFC at the place of each picture, so without the removal a flag or
    // an emoticon would break the comparison with plain strings.
    return popup->textBrowser()->toPlainText().remove(QChar::ObjectReplacementCharacter);
}

// A label without a pixmap gives a null image, which is how a case sees that no icon was chosen.
QImage iconImage(const NotificationWidget* popup)
{
    return popup->iconLabel()->pixmap().toImage();
}

// Renders the icon at the pop-up's own pixel density and takes it through QPixmap and back, as the
// label's picture goes, so that both sides of the comparison have the same size and pixel format.
QImage expectedIcon(const NotificationWidget* popup, const SvgIcon& icon)
{
    return QPixmap::fromImage(icon.toImage(QSizeF(36, 36), DpiInfo(popup), Qt::KeepAspectRatio))
        .toImage();
}

// Taken as markup, this would show as a picture and a link with the lone text "z". Shown as
// written, the whole string appears, so finding it in the visible text proves that it was escaped.
QString hostile()
{
    return QStringLiteral("<img src=x><a href=y>z");
}

} // namespace

// Qt Test runs each private slot as a case, once per row when a slot with the same name and
// "_data" supplies rows. init() and cleanup() surround every single row, so rows don't inherit
// pop-ups from each other.
class CornerNotificationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        OffscreenWindowNotesFilter::install();
    }
    void cleanupTestCase() { OffscreenWindowNotesFilter::remove(); }

    void init()
    {
        // A fixed screen whose usable area ends 40 pixels above its bottom edge. Expected
        // positions such as 1918 and 1039 follow from it and not from the machine that runs the
        // tests.
        NotificationArea::setScreenGeometryProviderForTesting([] {
            return NotificationArea::ScreenGeometry{QRect(0, 0, 1920, 1080),
                                                    QRect(0, 0, 1920, 1040)};
        });
    }
    void cleanup()
    {
        if (isChildTestRun())
            return;
        // The stacks outlive the fixture. A pop-up left in one would be counted by popupsInArea()
        // in the next case.
        for (int corner = 0; corner < 4; ++corner)
            area()->stack(corner)->clear();
        // Runs the pending deletions now. Otherwise the next case would still find these windows
        // through livePopups().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NotificationArea::setScreenGeometryProviderForTesting({});
        // The backend of linksOpenOnlyThroughTheOpener() holds a reference to a list local to that
        // case, so it must not stay installed once the case is over.
        LinkOpener::setBackend({});
    }

    void windowIsASmallToolWindowThatTakesNoFocus()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Room"));
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        const Qt::WindowFlags flags = popup->windowFlags();
        QCOMPARE(popup->windowType(), Qt::Tool);
        for (Qt::WindowType hint : {Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus,
                                    Qt::WindowCloseButtonHint, Qt::WindowTitleHint})
            QVERIFY(flags.testFlag(hint));
        // Follows the session the test runs in: the hint is demanded when the variable is exactly
        // "KDE" and must be absent for other values, an unset variable included.
        QCOMPARE(flags.testFlag(Qt::BypassWindowManagerHint),
                 qgetenv("XDG_CURRENT_DESKTOP") == "KDE");
        QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(popup->size(), QSize(230, 120));
        // One pixel inside the right edge, flush with the bottom after a step.
        QCOMPARE(popup->frameGeometry().right(), 1918);
        // QRect::right() and bottom() name the last pixel inside. The area covers 0 to 1919 across
        // and 0 to 1039 down, so 1918 leaves one free column and 1039 touches the lower edge.
        area()->stack(3)->onTimer();
        QCOMPARE(popup->frameGeometry().bottom(), 1039);
        QVERIFY(popup->isVisible());
        QCOMPARE(popupsInArea(), 1);
    }

    void oneVisitorShowsWhereAndWho_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("expected");
        QTest::newRow("country and city") << "DE"
                                          << "Berlin"
                                          << "Germany, Berlin\nIP address: 192.0.2.10";
        QTest::newRow("country only") << "DE"
                                      << ""
                                      << "Germany\nIP address: 192.0.2.10";
        // The null code makes locatedVisitor() leave out the location. The line for the place is
        // then empty, and its line break is trimmed from both sides before they are compared.
        QTest::newRow("no location") << QString() << ""
                                     << "\nIP address: 192.0.2.10";
        // An unknown code gives no country name, yet the separator and the city stay, so the line
        // starts with a comma.
        QTest::newRow("unknown country") << "XX"
                                         << "Nowhere"
                                         << ", Nowhere\nIP address: 192.0.2.10";
    }
    void oneVisitorShowsWhereAndWho()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, city);
        QFETCH(QString, expected);
        PopupFixture f;
        f.addVisitor(locatedVisitor(7, countryCode, city));
        auto* popup = placed(new NewVisitorNotification(f.views.context(), {7}));
        QCOMPARE(popup->windowTitle(), CornerNotificationsTexts::newVisitor());
        QCOMPARE(popup->visitorId(), 7);
        QCOMPARE(shownText(popup).trimmed(), expected.trimmed());
        // Asks the HTML and not the shown text, because shownText() drops pictures. The flag is
        // expected in both DE rows and in neither of the others.
        QCOMPARE(popup->html().contains(QLatin1String("<img src=':/country_info/flags/de.png'>")),
                 countryCode == QLatin1String("DE"));
        QCOMPARE(iconImage(popup),
                 expectedIcon(popup, CornerNotificationIcons::instance().newVisitor));
    }

    // With three ids there is no single visitor to jump to, so Show logs, sends no signal and
    // leaves the pop-up where it is.
    void severalVisitorsAreCountedAndShowOnlyLogs()
    {
        PopupFixture f;
        for (qint64 id : {7, 8, 9})
            f.addVisitor(locatedVisitor(id, QStringLiteral("DE"), QString()));
        QSignalSpy shown(f.views.context(), &ViewContext::showVisitorInVisitorListRequested);
        auto* popup = placed(new NewVisitorNotification(f.views.context(), {7, 8, 9}));
        QCOMPARE(shownText(popup), QStringLiteral("3 new visitors enter the site."));
        // Must be registered before the click. It keeps the message out of the log and also fails
        // the case if the message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "visitorId is wrong");
        button(popup, QStringLiteral("Show"))->click();
        QCOMPARE(shown.count(), 0);
        QVERIFY(!isFading(popup));
    }

    void showFindsTheVisitorWhileThereIsOne()
    {
        PopupFixture f;
        f.addVisitor(locatedVisitor(7, QStringLiteral("DE"), QString()));
        QSignalSpy shown(f.views.context(), &ViewContext::showVisitorInVisitorListRequested);
        auto* popup = placed(new NewVisitorNotification(f.views.context(), {7}));
        button(popup, QStringLiteral("Show"))->click();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toLongLong(), 7);
        QVERIFY(f.views.window()->isVisible());
        QVERIFY(isFading(popup));

        // Built while the visitor still exists and clicked after the pool was emptied, so Show has
        // to look the visitor up at the click. The signal count stays at the 1 left by the first
        // pop-up.
        auto* late = placed(new NewVisitorNotification(f.views.context(), {7}));
        f.model()->visitorPool()->clear();
        QTest::ignoreMessage(QtCriticalMsg, "visitor is null");
        button(late, QStringLiteral("Show"))->click();
        QCOMPARE(shown.count(), 1);
        QVERIFY(!isFading(late));
    }

    // What a visitor or a colleague chose as a name shows as written, never as markup.
    void chosenNamesShowAsWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("visitor's city") << "visitor";
        QTest::newRow("message's room and text") << "message";
        QTest::newRow("visitor call's room") << "visitorCall";
        QTest::newRow("operator call's room") << "operatorCall";
        QTest::newRow("operator's nick name") << "presence";
    }
    void chosenNamesShowAsWritten()
    {
        QFETCH(QString, kind);
        PopupFixture f;
        ViewContext* context = f.views.context();
        NotificationWidget* popup = nullptr;
        if (kind == QLatin1String("visitor")) {
            f.addVisitor(locatedVisitor(7, QStringLiteral("DE"), hostile()));
            popup = new NewVisitorNotification(context, {7});
        } else if (kind == QLatin1String("message")) {
            f.createRoom(hostile());
            f.addMessage(messageWithText(1, TextMessageType::Visitor, hostile()));
            popup = new NewMessageNotification(context, popupRoomId, 1);
            // The title is plain text, so the name is expected there unescaped. The checks after
            // the branches cover the body, which is HTML.
            QCOMPARE(popup->windowTitle(), QStringLiteral("Message from ") + hostile());
        } else if (kind == QLatin1String("visitorCall")) {
            f.createRoom(hostile(), RoomStatus::VisitorCalling);
            popup = new NewCallNotification(context, popupRoomId);
        } else if (kind == QLatin1String("operatorCall")) {
            f.createRoom(hostile());
            popup = new NewCallNotification(context, popupRoomId);
        } else {
            // The name under test belongs to operator 2. Ann, with the session of the login, is
            // there as the operator who receives the pop-up.
            f.model()->operatorPool()->setOperators(
                {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
                 ModelFixtures::anOperator(2, 20, hostile())});
            popup = new OperatorPresenceChangedNotification(context, 2);
            QCOMPARE(popup->windowTitle(),
                     QStringLiteral("Operator ") + hostile() + QStringLiteral(" is now Online"));
        }
        placed(popup);
        // The shown text goes into the failure message, since a bare "false" would not tell which
        // part of the name was taken as markup.
        QVERIFY2(shownText(popup).contains(hostile()), qPrintable(shownText(popup)));
        // toHtml() puts the address of a real link in quotes, while a name shown as text keeps its
        // unquoted href=y. Searching for the quoted form therefore finds links alone.
        QVERIFY(!popup->textBrowser()->document()->toHtml().contains(QLatin1String("href=\"y\"")));
    }

    void messageShowsTheRoomAndItsLinks()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        // The text holds a bare address and no tag, so the anchor found in html() below was made
        // by the pop-up. The escaped ampersand makes sure that an entity in the address doesn't
        // get in the way.
        f.addMessage(messageWithText(1, TextMessageType::Visitor,
                                     QStringLiteral("See https://shop.example/a?b=1&amp;c=2")));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        QCOMPARE(popup->windowTitle(), QStringLiteral("Message from Visitor 7"));
        QVERIFY(popup->html().contains(QLatin1String("<a href=")));
        QCOMPARE(iconImage(popup),
                 expectedIcon(popup, CornerNotificationIcons::instance().message));
        QVERIFY(button(popup, QStringLiteral("Room")));
    }

    // The rows pin the exact output of stripTagsExceptLinks(): an anchor keeps nothing but its
    // address, written in double quotes, other complete tags go and leave their inner text, and
    // what cannot be read as a tag turns into harmless text or stays as it was.
    void stripTagsKeepsOnlyAnchors_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("anchor kept") << "<a href=\"https://x.example/\">x</a>"
                                     << "<a href=\"https://x.example/\">x</a>";
        // An end tag of an anchor passes through as written, including the space before its
        // bracket.
        QTest::newRow("bare anchor and spaced end tag") << "<a>x</a >"
                                                        << "<a>x</a >";
        // This tag and the next begin with the same letter as an anchor, so a comparison of the
        // first letter alone would let them through.
        QTest::newRow("abbr") << "<abbr>x</abbr>"
                              << "x";
        QTest::newRow("area") << "<area href=y>x"
                              << "x";
        QTest::newRow("image") << "<img src=\"y.gif\"> on"
                               << " on";
        QTest::newRow("bold and break") << "<b>a</b><br/>b"
                                        << "ab";
        QTest::newRow("upper-case image") << "<IMG SRC=y>z"
                                          << "z";
        QTest::newRow("anchor's other attributes dropped")
            << "<a onclick=\"f()\" style='font-size:90px' href=\"https://x.example/\">x</a>"
            << "<a href=\"https://x.example/\">x</a>";
        // A tab separates the tag name from its attributes just as a space does. With no address
        // among them the anchor stays, but bare.
        QTest::newRow("anchor without address") << "<a\tstyle=\"color:red\">x</a>"
                                                << "<a>x</a>";
        // The attributes have to be read one by one. A plain search for "href=" would find the one
        // inside the title's value first and take the wrong address.
        QTest::newRow("address named inside another value")
            << "<a title=\"href=javascript:f()\" href='https://x.example/'>x</a>"
            << "<a href=\"https://x.example/\">x</a>";
        // The quote belongs to the unquoted value, which is x"style=y. As the result is written in
        // double quotes, it has to become &quot;, or it would end the address early and turn the
        // rest into a style attribute.
        QTest::newRow("quote inside an unquoted address") << "<a href=x\"style=y>z</a>"
                                                          << "<a href=\"x&quot;style=y\">z</a>";
        // The address comes out escaped exactly once. Escaping it again without decoding it first
        // would give &amp;amp; and change the link.
        QTest::newRow("entities of the address kept once") << "<a href=\"?a=1&amp;b=&lt;\">z</a>"
                                                           << "<a href=\"?a=1&amp;b=&lt;\">z</a>";
        // Cleaning does not judge the scheme. That happens at the click, as
        // linksOpenOnlyThroughTheOpener() checks.
        QTest::newRow("odd scheme left for the opener") << "<a href=javascript:f()>z</a>"
                                                        << "<a href=\"javascript:f()\">z</a>";
        // A bracket inside a quoted value does not end the tag. Cutting at the first one would
        // leave the characters "> in front of the z.
        QTest::newRow("tag inside an anchor's value") << "<a title=\"<img src=y>\">z</a>"
                                                      << "<a>z</a>";
        // Anchors are not paired or balanced: both start tags and both end tags come through in
        // their order.
        QTest::newRow("nested anchors") << "<a href=x><a href=y>z</a></a>"
                                        << "<a href=\"x\"><a href=\"y\">z</a></a>";
        // An anchor is recognised by a lower-case name followed by white space or the closing
        // bracket. With a slash after the name, or in upper case, the tag is dropped like other
        // tags.
        QTest::newRow("anchor-like tags") << "<a/onclick=f>x<A HREF=y>z</A>"
                                          << "xz";
        // Without a closing bracket there is no tag to remove, so the opening bracket is escaped
        // and the rest shows as text. Left as it was, it could join with HTML appended later and
        // become a picture.
        QTest::newRow("tag left open") << "x <img src=y onerror=f"
                                       << "x &lt;img src=y onerror=f";
        // An anchor that is still open at the end of the text is treated like a complete one: it
        // loses its style, keeps its address and receives the missing bracket.
        QTest::newRow("anchor left open") << "x <a style=\"font-size:90px\" href=y"
                                          << "x <a href=\"y\">";
        // Removing just the inner <b> would join the first bracket with "img src=y>" and create a
        // new tag. The expected text starts without that bracket, so nothing is left to join.
        QTest::newRow("tags split by a tag") << "<<b>img src=y>z"
                                             << "img src=y>z";
        // Entities are not decoded before tags are searched for, so escaped brackets cannot turn
        // into a tag here.
        QTest::newRow("entities stay text") << "&lt;img src=y&gt;"
                                            << "&lt;img src=y&gt;";
        // Half of a surrogate pair is not a valid character and becomes U+FFFD. The tag right
        // behind it must still be found and removed.
        QTest::newRow("broken surrogate pair")
            << QString(QChar(0xD800)) + QStringLiteral("<img src=y>z")
            << QString(QChar(0xFFFD)) + QStringLiteral("z");
    }
    void stripTagsKeepsOnlyAnchors()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(NewMessageNotification::stripTagsExceptLinks(html), expected);
    }

    void systemMessageIconFollowsItsPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("icon");
        QTest::newRow("info") << "info.gif"
                              << "info";
        QTest::newRow("offline") << "offline.gif"
                                 << "offline";
        QTest::newRow("online") << "online.gif"
                                << "online";
        QTest::newRow("file") << "file.gif"
                              << "file";
        // A file name without an icon of its own. The empty string makes the case expect a label
        // without a picture.
        QTest::newRow("other") << "smile.gif"
                               << "";
    }
    void systemMessageIconFollowsItsPicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, icon);
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        // The last part of the picture's path selects the icon. The tag itself is then stripped
        // from the text, as are the abbr tags, while the link survives.
        const QString text =
            QStringLiteral("<img src=\"{visitor-server-url}/static/root/images/module/room/"
                           "message/") +
            picture +
            QStringLiteral("\"> Ann is <a href=\"https://help.example/\">here</a>. "
                           "<abbr>x</abbr>");
        f.addMessage(messageWithText(1, TextMessageType::System, text));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        QCOMPARE(popup->windowTitle(), QStringLiteral("System message"));
        // The space that followed the removed picture is still in the HTML. It is gone from the
        // shown text below, because HTML layout drops white space at the start of a paragraph.
        QCOMPARE(popup->html(),
                 QStringLiteral(" Ann is <a href=\"https://help.example/\">here</a>. x"));
        QCOMPARE(shownText(popup), QStringLiteral("Ann is here. x"));
        const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
        const QMap<QString, const SvgIcon*> byName{{"info", &icons.info},
                                                   {"offline", &icons.offline},
                                                   {"online", &icons.online},
                                                   {"file", &icons.file}};
        if (icon.isEmpty())
            QVERIFY(iconImage(popup).isNull());
        else
            QCOMPARE(iconImage(popup), expectedIcon(popup, *byName.value(icon)));
    }

    void roomButtonAndClickOpenTheRoom()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        f.createRoom(QStringLiteral("Other"), RoomStatus::Regular, 200);
        // Another room is made current first, so that finding popupRoomId afterwards proves that
        // the button switched rooms. The same is done before the mouse click.
        f.views.context()->setCurrentRoomId(200);
        f.addMessage(messageWithText(1, TextMessageType::Visitor, QStringLiteral("hi")));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        button(popup, QStringLiteral("Room"))->click();
        QCOMPARE(f.views.context()->currentRoomId(), popupRoomId);
        QVERIFY(isFading(popup));

        f.views.context()->setCurrentRoomId(200);
        auto* clicked = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        // The click is sent to the pop-up window itself, close to its top-left corner, and not to
        // the button, so it covers the window's own click handling.
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(f.views.context()->currentRoomId(), popupRoomId);
        QVERIFY(isFading(clicked));
    }

    void missingSubjectIsNeverPlaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("log");
        QTest::newRow("message of a missing room") << "messageRoom"
                                                   << "Room not found";
        QTest::newRow("missing message") << "message"
                                         << "TextMessage not found";
        QTest::newRow("call of a missing room") << "call"
                                                << "Room not found";
        QTest::newRow("missing operator") << "operator"
                                          << "Operator not found";
    }
    void missingSubjectIsNeverPlaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, log);
        PopupFixture f;
        // Room 100 exists, so the "message" row fails for want of the message alone. The other
        // rows use 555, which names neither a room nor an operator.
        f.createRoom(QStringLiteral("Visitor 7"));
        ViewContext* context = f.views.context();
        // Registered before the pop-up is built, since the constructor is what logs.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(log));
        QPointer<NotificationWidget> popup;
        if (kind == QLatin1String("messageRoom"))
            popup = new NewMessageNotification(context, 555, 1);
        else if (kind == QLatin1String("message"))
            popup = new NewMessageNotification(context, popupRoomId, 1);
        else if (kind == QLatin1String("call"))
            popup = new NewCallNotification(context, 555);
        else
            popup = new OperatorPresenceChangedNotification(context, 555);
        QVERIFY(popup->isAbandoned());
        // The placing, had there been one, would run here, but the deferred deletion does not, so
        // the pop-up can still be asked whether it is visible. The call by event type further down
        // is what deletes it and clears the QPointer.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(popupsInArea(), 0);
        QVERIFY(!popup->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
    }

    void longMessageIsCutAfterItsLastVisibleLine_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<bool>("fixedFont");
        QStringList words;
        // Gives word00 to word79. With the spaces between them that is 80 × 6 + 79 = 559
        // characters, well beyond what a 230 × 120 pop-up shows.
        for (int i = 0; i < 80; ++i)
            words << QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow("words, fixed font") << words.join(QLatin1Char(' ')) << true;
        // The ellipsis must not take the link's last word down to a hidden line.
        const QString links =
            QStringLiteral("Hello \U0001F642 I am looking for a reading lamp like the one on "
                           "https://shop.example/lamps/42 but in green, and with a longer arm "
                           "that reaches over my desk. Does it come with a bulb, how long does "
                           "delivery to https://map.example/berlin/mitte take, and can I pay by "
                           "card?");
        // The same text is laid out in two fonts, because different character widths break the
        // lines at different words and put the links at other places relative to the cut.
        QTest::newRow("links") << links << false;
        QTest::newRow("links, fixed font") << links << true;
    }
    void longMessageIsCutAfterItsLastVisibleLine()
    {
        QFETCH(QString, full);
        QFETCH(bool, fixedFont);
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        f.addMessage(messageWithText(1, TextMessageType::Visitor, full));
        auto* popup = new NewMessageNotification(f.views.context(), popupRoomId, 1);
        // Set before the pop-up places itself, so that the first check already sees lines measured
        // in this font.
        if (fixedFont)
            popup->textBrowser()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        placed(popup);

        // Checks one cut against the layout the text browser really has, and returns the shown
        // text so that cuts at different sizes can be compared.
        const auto checkCut = [&]() -> QString {
            const QString shown = popup->textBrowser()->toPlainText();
            const QTextDocument* doc = popup->textBrowser()->document();
            const qreal margin = std::ceil(doc->documentMargin());
            // Both this and the bottom of the last line are measured from the top of the document.
            // Say the margin is 4 and the browser 70 high: 66 is available, and four lines of 14
            // end at 60. That passes, because 60 fits and a fifth line would reach 74.
            const qreal available = popup->textBrowser()->height() - margin;
            const QTextLayout* layout = doc->firstBlock().layout();
            const qreal lineHeight = layout->lineAt(0).height();
            // QVERIFY leaves its function with a bare return, which a lambda that returns a
            // QString cannot contain. The checks therefore sit in an inner lambda without a
            // result, and a failure there ends just that one.
            [&] {
                QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
                // The emoticon is shown as a picture, which reads as U+FFFC, so the same
                // replacement is made in the full text. The three dots are cut off before the
                // comparison.
                QVERIFY(QString(full)
                            .replace(QStringLiteral("\U0001F642"),
                                     QString(QChar::ObjectReplacementCharacter))
                            .startsWith(shown.chopped(3)));
                QVERIFY(shown.size() < full.size());
                // The last line fits, and a further line would not.
                const qreal lastLineBottom = doc->size().height() - margin;
                QVERIFY2(lastLineBottom <= available,
                         qPrintable(QStringLiteral("%1 %2").arg(lastLineBottom).arg(available)));
                QVERIFY(lastLineBottom + lineHeight > available);
            }();
            return shown;
        };
        const QString first = checkCut();
        // A failed check inside the lambda does not stop this function, so the case asks for it
        // here before it goes on.
        QVERIFY(!QTest::currentTestFailed());
        // The whole text stays for the next cut.
        QVERIFY(popup->html().endsWith(full.section(QLatin1Char(' '), -1)));

        // The sizes go up, down and back to the first. Cutting text that was already cut could not
        // make it longer again, so equal results at 120 show that each cut starts from the whole
        // text.
        popup->setFixedSize(230, 200);
        const QString taller = checkCut();
        QVERIFY(taller.size() > first.size());
        popup->setFixedSize(230, 90);
        const QString shorter = checkCut();
        QVERIFY(shorter.size() < first.size());
        popup->setFixedSize(230, 120);
        QCOMPARE(checkCut(), first);
    }

    // Only the start of a visitor's megabytes is laid out, and cut as a
    // long message is.
    void hugeMessageShowsItsStart_data()
    {
        QTest::addColumn<bool>("call");
        QTest::newRow("message") << false;
        QTest::newRow("the call's first message") << true;
    }
    void hugeMessageShowsItsStart()
    {
        QFETCH(bool, call);
        // Five characters 200,000 times make a message of one million characters.
        const QString words = QStringLiteral("word ").repeated(200000);
        PopupFixture f;
        // A calling room is needed for the call row, as a room with the Regular status would give
        // an operator's call, which takes no messages.
        f.createRoom(QStringLiteral("Visitor 7"),
                     call ? RoomStatus::VisitorCalling : RoomStatus::Regular);
        NotificationWidget* popup = nullptr;
        // The call's pop-up takes the visitor's first message that comes.
        if (call)
            popup = new NewCallNotification(f.views.context(), popupRoomId);
        f.addMessage(messageWithText(1, TextMessageType::Visitor, words));
        // The message pop-up looks its message up while it is built and would abandon itself if
        // the message were not in the room yet. This is the reverse of the call's pop-up, which
        // has to be there first.
        if (!call)
            popup = new NewMessageNotification(f.views.context(), popupRoomId, 1);
        placed(popup);
        const QString shown = shownText(popup);
        QVERIFY2(shown.endsWith(QLatin1String("...")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("word word word")), qPrintable(shown));
        // The factor of two leaves room for markup and the call's own line beside the shortened
        // message, while the full million characters would go far beyond it.
        QVERIFY(popup->html().size() < 2 * NewMessageNotification::maxShownLength);
    }

    void shortTextIsNotCut()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        f.addMessage(messageWithText(1, TextMessageType::Visitor, QStringLiteral("Hello there")));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        QCOMPARE(shownText(popup), QStringLiteral("Hello there"));
    }

    void escapedAmpersandShowsTheCharacterOnce()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        // The entities stand for "<3" and for the literal text "&amp;". Decoded once they show as
        // exactly that. Decoding the second one twice would leave a bare ampersand.
        f.addMessage(messageWithText(1, TextMessageType::Visitor,
                                     QStringLiteral("Tom &lt;3 Jerry &amp;amp; Co")));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        QCOMPARE(shownText(popup), QStringLiteral("Tom <3 Jerry &amp; Co"));
        // A resize cuts again from the same text, not a twice-decoded one.
        popup->setFixedSize(231, 120);
        QCOMPARE(shownText(popup), QStringLiteral("Tom <3 Jerry &amp; Co"));
    }

    void acceptTakesTheCallAndRaisesTheWindow()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
        // Hidden first, so that the visible window checked below is the work of the Accept button.
        f.views.window()->hide();
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        QVERIFY(popup->isVisitorCall());
        QCOMPARE(popup->windowTitle(), QStringLiteral("Incoming Call"));
        QCOMPARE(shownText(popup), QStringLiteral("Visitor Visitor 7 is calling..."));
        QCOMPARE(iconImage(popup),
                 expectedIcon(popup, CornerNotificationIcons::instance().visitor));
        QVERIFY(!button(popup, QStringLiteral("Room")));
        button(popup, QStringLiteral("Accept"))->click();
        // One command, not merely at least one: a call accepted twice would fail here.
        QCOMPARE(f.views.network()->sent(QStringLiteral("ACCEPTVISCALL")).size(), 1);
        QCOMPARE(f.views.context()->currentRoomId(), popupRoomId);
        QVERIFY(f.views.window()->isVisible());
        QVERIFY(isFading(popup));
    }

    void denyLeavesTheRoom()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        button(popup, QStringLiteral("Deny"))->click();
        QCOMPARE(f.views.network()->sent(QStringLiteral("LEAVEROOM")).size(), 1);
        // The room has to be gone from the model right after the click, along with the command
        // sent to the network.
        QVERIFY(!f.model()->roomPool()->containsRoomId(popupRoomId));
        QVERIFY(f.views.network()->sent(QStringLiteral("ACCEPTVISCALL")).isEmpty());
        QVERIFY(isFading(popup));
    }

    void operatorCallOpensTheRoom()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Bob"));
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        QVERIFY(!popup->isVisitorCall());
        QCOMPARE(shownText(popup), QStringLiteral("Operator call from room Bob"));
        QCOMPARE(iconImage(popup),
                 expectedIcon(popup, CornerNotificationIcons::instance().operatorCall));
        QVERIFY(!button(popup, QStringLiteral("Accept")));
        button(popup, QStringLiteral("Room"))->click();
        QCOMPARE(f.views.context()->currentRoomId(), popupRoomId);
        // Opening the room of an operator's call must not send the command that accepts a
        // visitor's call.
        QVERIFY(f.views.network()->sent(QStringLiteral("ACCEPTVISCALL")).isEmpty());
        QVERIFY(isFading(popup));
    }

    void callFadesWhenTakenOrGone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fades");
        QTest::newRow("taken: regular") << "regular" << true;
        // A missed call stays on screen, so a change of status is not enough to fade the pop-up.
        // The row above shows that Regular does it.
        QTest::newRow("missed") << "missed" << false;
        QTest::newRow("room deleted") << "deleted" << true;
        // The pop-up has to compare the id of the removed room with its own, or the end of one
        // call would take away the pop-ups of others.
        QTest::newRow("other room deleted") << "otherDeleted" << false;
    }
    void callFadesWhenTakenOrGone()
    {
        QFETCH(QString, change);
        QFETCH(bool, fades);
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
        f.createRoom(QStringLiteral("Visitor 8"), RoomStatus::VisitorCalling, 200);
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        // Fetched after the pop-up was placed, so the change below reaches a pop-up that is
        // already on screen and must react to it.
        Room* room = f.model()->roomPool()->findRoomById(popupRoomId);
        if (change == QLatin1String("regular"))
            room->setStatus(RoomStatus::Regular);
        else if (change == QLatin1String("missed"))
            room->setStatus(RoomStatus::VisitorMissed);
        else if (change == QLatin1String("deleted"))
            f.model()->roomPool()->removeRoom(popupRoomId);
        else
            f.model()->roomPool()->removeRoom(200);
        QCOMPARE(isFading(popup), fades);
    }

    void visitorsFirstMessageIsAddedOnce()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        // Three messages reach a waiting pop-up: the system's is passed over, the visitor's first,
        // number 2, is taken, and number 3 comes too late to be added.
        f.addMessage(messageWithText(1, TextMessageType::System, QStringLiteral("joined")));
        f.addMessage(
            messageWithText(2, TextMessageType::Visitor, QStringLiteral("Help, <b>please</b>")));
        f.addMessage(messageWithText(3, TextMessageType::Visitor, QStringLiteral("still there?")));
        QCOMPARE(popup->visitorTextMessageId(), 2);
        // The visitor's tags are visible as typed, so the message was escaped when it was added
        // below the call's line.
        QCOMPARE(shownText(popup),
                 QStringLiteral("Visitor Visitor 7 is calling...\nHelp, <b>please</b>"));
    }

    void operatorCallTakesNoMessages()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Bob"));
        auto* popup = placed(new NewCallNotification(f.views.context(), popupRoomId));
        f.addMessage(messageWithText(2, TextMessageType::Visitor, QStringLiteral("hi")));
        // The value -1 says that no message was taken, although a visitor's message did arrive in
        // the room.
        QCOMPARE(popup->visitorTextMessageId(), -1);
    }

    void linksOpenOnlyThroughTheOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://help.example/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
    }
    void linksOpenOnlyThroughTheOpener()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> seen;
        // Stands in for the desktop, so nothing is opened for real and an address that gets
        // through ends up in the list. Returning true reports success.
        LinkOpener::setBackend([&seen](const QUrl& link) {
            seen.append(link);
            return true;
        });
        PopupFixture f;
        f.createRoom(QStringLiteral("Visitor 7"));
        f.addMessage(messageWithText(1, TextMessageType::Visitor, QStringLiteral("hi")));
        auto* popup = placed(new NewMessageNotification(f.views.context(), popupRoomId, 1));
        // Registered just for the refused addresses, because an expected message that does not
        // come fails the case.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scheme not allowed"));
        // The signal is emitted directly, so the text needs no link and the case need not find one
        // under the mouse.
        emit popup->textBrowser()->anchorClicked(QUrl(url));
        QCOMPARE(seen.size(), opened ? 1 : 0);
    }

    void presenceShowsTheColouredWord_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("colour");
        // The numbers are the raw presence values: 1, 2 and 3 select the online, offline and away
        // branches of the pop-up.
        QTest::newRow("online") << 1 << "Online"
                                << "#008000";
        QTest::newRow("offline") << 2 << "Offline"
                                 << "#b00000";
        QTest::newRow("away") << 3 << "Away"
                              << "#fcc000";
    }
    void presenceShowsTheColouredWord()
    {
        QFETCH(int, presence);
        QFETCH(QString, word);
        QFETCH(QString, colour);
        PopupFixture f;
        f.model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
             ModelFixtures::anOperator(2, 20, QStringLiteral("Bob"),
                                       OperatorPresenceStatus(presence))});
        auto* popup = placed(new OperatorPresenceChangedNotification(f.views.context(), 2));
        QCOMPARE(popup->windowTitle(), QStringLiteral("Operator Bob is now ") + word);
        QCOMPARE(shownText(popup), QStringLiteral("Operator Bob is now ") + word);
        // Looks into html(), since the colour is lost in the plain text compared above.
        QVERIFY(popup->html().contains(QStringLiteral("<b style=\"color:") + colour +
                                       QStringLiteral("\">") + word + QStringLiteral("</b>")));
        // Lower than the 120 of the call's pop-up, with the same width of 230.
        QCOMPARE(popup->height(), 80);
        QCOMPARE(popup->width(), 230);
        QVERIFY(popup->findChildren<MButton*>().isEmpty());
        const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
        const SvgIcon* icon = presence == 1   ? &icons.operatorOnline
                              : presence == 2 ? &icons.operatorOffline
                                              : &icons.operatorAway;
        QCOMPARE(iconImage(popup), expectedIcon(popup, *icon));
        const EventsConfig& events = EventsConfig::getFrom(f.views.profile());
        const EventsConfig::EventConfig& governing = presence == 1   ? events.m_operatorOnline
                                                     : presence == 2 ? events.m_operatorOffline
                                                                     : events.m_operatorAway;
        // eventConfig() looks the operator up again, so this checks a second choice by presence,
        // separate from the one that set the text and icon.
        QVERIFY(popup->eventConfig() == governing);
    }

    void unexpectedPresenceIsNotPlaced()
    {
        PopupFixture f;
        // The value 7 is none of the three that have a pop-up, so the constructor takes its
        // default branch, logs and abandons before it sets a title or text.
        f.model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
             ModelFixtures::anOperator(2, 20, QStringLiteral("Bob"), OperatorPresenceStatus(7))});
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Unexpected PresenceStatus:"));
        // The QPointer turns null when the window is deleted, which is how the end of the case can
        // see it without touching freed memory.
        QPointer<NotificationWidget> popup =
            new OperatorPresenceChangedNotification(f.views.context(), 2);
        QVERIFY(popup->isAbandoned());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(popupsInArea(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
    }

    void eachKindIsGovernedByItsOwnRecord()
    {
        PopupFixture f;
        // Five different durations, so a pop-up governed by the wrong record shows up as the wrong
        // number.
        f.setEvents([](EventsConfig& events) {
            events.m_userMessage.notificationDurationInSeconds = 11;
            events.m_systemMessage.notificationDurationInSeconds = 12;
            events.m_visitorCall.notificationDurationInSeconds = 13;
            events.m_opToOpCall.notificationDurationInSeconds = 14;
            events.m_newVisitor.notificationDurationInSeconds = 15;
        });
        f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
        f.createRoom(QStringLiteral("Bob"), RoomStatus::Regular, 200);
        f.addMessage(messageWithText(1, TextMessageType::Visitor, QStringLiteral("a")));
        f.addMessage(messageWithText(2, TextMessageType::System, QStringLiteral("b")));
        ViewContext* context = f.views.context();
        // Room 100 is calling and room 200 is not, which gives the visitor's and the operator's
        // record for the same class. Likewise messages 1 and 2 differ only in who wrote them: a
        // visitor or the system.
        const QList<std::pair<NotificationWidget*, int>> cases{
            {new NewMessageNotification(context, popupRoomId, 1), 11},
            {new NewMessageNotification(context, popupRoomId, 2), 12},
            {new NewCallNotification(context, popupRoomId), 13},
            {new NewCallNotification(context, 200), 14},
            {new NewVisitorNotification(context, {1, 2}), 15}};
        for (const auto& [popup, seconds] : cases)
            QCOMPARE(popup->eventConfig().notificationDurationInSeconds, seconds);
        // Runs the placings still queued by the five pop-ups while the fixture with their profile
        // is alive.
        QCoreApplication::sendPostedEvents();
    }

    void durationAndCornerComeFromTheProfile()
    {
        PopupFixture f;
        f.setEvents([](EventsConfig& events) {
            events.m_opToOpCall.notificationDurationInSeconds = 2;
            events.m_notificationsCorner = 0;
        });
        f.createRoom(QStringLiteral("Bob"));
        QPointer<NewCallNotification> popup =
            placed(new NewCallNotification(f.views.context(), popupRoomId));
        // Corner 0 is the top-left one, so its first pop-up sits exactly at the origin.
        QCOMPARE(popup->pos(), QPoint(0, 0));
        NotificationStack* stack = area()->stack(0);
        // Two seconds are 2000 ms: at 1999 the pop-up must stay, and one more millisecond starts
        // the fade. The stack is stepped by hand after each move, since no event loop runs its
        // timer.
        f.clock.advance(1999);
        stack->onTimer();
        QVERIFY(!isFading(popup));
        f.clock.advance(1);
        stack->onTimer();
        QVERIFY(isFading(popup));
    }

    void foregroundWatcherTellsOnceThenGoes()
    {
        PopupFixture f;
        QWidget* mainWindow = f.views.window();
        mainWindow->show();
        QObject owner;
        QPointer<MainWindowForegroundStateWatcher> watcher =
            new MainWindowForegroundStateWatcher(mainWindow, &owner);
        QCOMPARE(watcher->timer()->interval(), 1000);
        QVERIFY(watcher->timer()->isActive());
        QSignalSpy raised(watcher.data(),
                          &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground);
        // Called while the window is normally not active, to show that a look without a change
        // tells nothing. Calling the slot directly saves waiting for the one-second timer.
        watcher->onService();
        // Some platforms activate a window as soon as it is shown. The step from inactive to
        // active can't be observed then, so the case is skipped and not failed.
        if (mainWindow->isActiveWindow())
            QSKIP("the window is active already");
        QCOMPARE(raised.count(), 0);
        QApplication::setActiveWindow(mainWindow);
        QVERIFY(mainWindow->isActiveWindow());
        watcher->onService();
        // The second look finds the window still active but must not report it again. The watcher
        // has done its work and waits for its deferred deletion.
        watcher->onService();
        QCOMPARE(raised.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watcher.isNull());
    }

    void foregroundWatcherGoesWithTheMainWindow()
    {
        auto* mainWindow = new QWidget;
        QObject owner;
        QPointer<MainWindowForegroundStateWatcher> watcher =
            new MainWindowForegroundStateWatcher(mainWindow, &owner);
        QSignalSpy raised(watcher.data(),
                          &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground);
        // The owner stays alive, so the watcher's end can come only from its noticing that the
        // window is gone. It must do so on the next look without a signal, as the window was not
        // raised.
        delete mainWindow;
        watcher->onService();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watcher.isNull());
        QCOMPARE(raised.count(), 0);
    }

    void activeWindowHidesOnlyThePopupsThatAskForIt()
    {
        PopupFixture f;
        f.setEvents([](EventsConfig& events) {
            events.m_userMessage.doNotShowNotificationIfActive = true;
            events.m_opToOpCall.doNotShowNotificationIfActive = false;
        });
        f.createRoom(QStringLiteral("Bob"));
        f.addMessage(messageWithText(1, TextMessageType::Visitor, QStringLiteral("hi")));
        // Created without a parent, so the unique_ptr is its one owner.
        std::unique_ptr<CornerNotifications> notifications(
            CornerNotifications::create(f.views.context(), nullptr));
        notifications->showNewMessageNotification(popupRoomId, 1);
        notifications->showNewCallNotification(popupRoomId);
        QCoreApplication::sendPostedEvents();
        // Listed in order of creation: the message, which asks to be hidden, comes first and the
        // call second.
        const QList<NotificationWidget*> popups = livePopups();
        QCOMPARE(popups.size(), 2);
        QCOMPARE(popupsInArea(), 2);
        f.views.window()->show();
        QApplication::setActiveWindow(f.views.window());
        for (NotificationWidget* popup : popups) {
            // The call's pop-up has a watcher too, though it does not want to be hidden. What
            // differs is what happens after the watcher has seen the active window.
            auto* watcher = popup->findChild<MainWindowForegroundStateWatcher*>();
            QVERIFY(watcher);
            watcher->onService();
        }
        QVERIFY(isFading(popups[0]));
        QVERIFY(!isFading(popups[1]));
    }

    void closingTheMainWindowRemovesItsPopups()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Bob"));
        f.addVisitor(locatedVisitor(7, QStringLiteral("DE"), QString()));
        f.model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
             ModelFixtures::anOperator(2, 20, QStringLiteral("Bob"))});
        // Parented to the main window, which owns it, so the case deletes nothing itself.
        CornerNotifications* notifications =
            CornerNotifications::create(f.views.context(), f.views.window());
        notifications->showNewCallNotification(popupRoomId);
        notifications->showNewVisitorNotification({7});
        notifications->showOperatorPresenceChangedNotification(2);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(popupsInArea(), 3);
        // Guarded pointers, because the windows are deleted further down and are then checked for
        // being null.
        QList<QPointer<NotificationWidget>> popups;
        for (NotificationWidget* popup : livePopups())
            popups.append(popup);
        QCOMPARE(popups.size(), 3);
        for (const QPointer<NotificationWidget>& popup : popups)
            QVERIFY(popup->isVisible());
        f.views.closeWindow();
        // Out of reach of clicks at once, not only at the deferred deletion.
        for (const QPointer<NotificationWidget>& popup : popups)
            QVERIFY(!popup->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<NotificationWidget>& popup : popups)
            QVERIFY(popup.isNull());
        // The count is taken after each stack has had one timer step, by which time entries for
        // deleted windows must be gone.
        for (int corner = 0; corner < 4; ++corner)
            area()->stack(corner)->onTimer();
        QCOMPARE(popupsInArea(), 0);
    }

    void profileClosedBeforeThePopupWasPlaced()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Bob"));
        CornerNotifications* notifications =
            CornerNotifications::create(f.views.context(), f.views.window());
        notifications->showNewCallNotification(popupRoomId);
        // The placing is still queued when the profile closes, so the event reaches a pop-up whose
        // viewContext() is null. It has to give up instead of reading its settings.
        f.views.closeWindow();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(popupsInArea(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(livePopups().isEmpty());
    }

    void ninthPopupIsDeletedUnshown()
    {
        PopupFixture f;
        f.createRoom(QStringLiteral("Bob"));
        std::unique_ptr<CornerNotifications> notifications(
            CornerNotifications::create(f.views.context(), nullptr));
        // One more than the corner takes. The ninth is turned away when the posted events run, yet
        // it exists until the deferred deletions do, so the live pop-ups are counted after those.
        for (int i = 0; i < 9; ++i)
            notifications->showNewCallNotification(popupRoomId);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(popupsInArea(), 8);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(livePopups().size(), 8);
    }

    // Pictures for a person to look at: every kind, and three stacked in a
    // corner, light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // The helper returns an empty string on success and otherwise the reason, which becomes
        // the failure message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("corner_notifications.png"),
            [] { return lightAndDarkSheet(&popupsPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Static, so that its address can be passed to lightAndDarkSheet() as a plain function that
    // paints for one palette.
    static QImage popupsPicture(MPalette* palette);
};

namespace {

// The pop-up as the desktop would frame it: a title strip above its content.
QImage framed(QWidget* popup, MPalette* palette)
{
    const QImage content = popup->grab().toImage();
    const double ratio = content.devicePixelRatio();
    const int title = 22;
    // One pixel of frame on the left, right and bottom, and 22 for the title with the frame above
    // it. A pop-up of 230 × 120 becomes 232 × 143, the tile size used in popupsPicture(). The
    // ratio turns this into real pixels.
    QImage image(QSize(popup->width() + 2, popup->height() + title + 1) * ratio,
                 QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // The whole picture starts in the border colour. The title strip and the content then leave a
    // line one pixel wide uncovered at the edges, which is the frame.
    image.fill(palette->border());
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, popup->width(), title - 1), palette->bg(2));
    QFont font = popup->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette->text(0));
    // The title may run from 8 to 22 pixels before the right side, and the cross begins 20 before
    // it, so a long title is clipped before it reaches the cross.
    painter.drawText(QRect(8, 1, popup->width() - 30, title - 1), Qt::AlignVCenter,
                     popup->windowTitle());
    painter.drawText(QRect(popup->width() - 20, 1, 18, title - 1), Qt::AlignCenter,
                     QStringLiteral("×"));
    painter.drawImage(QPoint(1, title), content);
    return image;
}

} // namespace

QImage CornerNotificationsTest::popupsPicture(MPalette* palette)
{
    // Replaces the geometry from init() before any pop-up is placed. With an origin of 0, 0 and
    // corner 0, a pop-up's position can serve directly as its place in the picture.
    NotificationArea::setScreenGeometryProviderForTesting([] {
        return NotificationArea::ScreenGeometry{QRect(0, 0, 500, 500), QRect(0, 0, 500, 500)};
    });
    PopupFixture f;
    // Pop-ups follow the palette of the main window, so it is attached there before they are
    // built.
    MPalettePointer::attach(palette, f.views.window());
    f.setEvents([](EventsConfig& events) { events.m_notificationsCorner = 0; });
    f.addVisitor(locatedVisitor(7, QStringLiteral("DE"), QStringLiteral("Berlin")));
    for (qint64 id : {8, 9})
        f.addVisitor(locatedVisitor(id, QStringLiteral("FR"), QString()));
    f.createRoom(QStringLiteral("Visitor 7"), RoomStatus::VisitorCalling);
    f.createRoom(QStringLiteral("Bob"), RoomStatus::Regular, 200);
    f.createRoom(QStringLiteral("Visitor 3"), RoomStatus::Regular, 300);
    f.model()->operatorPool()->setOperators(
        {ModelFixtures::anOperator(1, mySessionId, QStringLiteral("Ann")),
         ModelFixtures::anOperator(2, 20, QStringLiteral("Bob")),
         ModelFixtures::anOperator(3, 30, QStringLiteral("Cid"), OperatorPresenceStatus::Offline),
         ModelFixtures::anOperator(4, 40, QStringLiteral("Dan"), OperatorPresenceStatus::Away)});
    f.addMessage(messageWithText(
        1, TextMessageType::Visitor,
        QStringLiteral("Hello \U0001F642 I am looking for a reading lamp like the one on "
                       "https://shop.example/lamps/42 but in green, and with a longer arm "
                       "that reaches over my desk."),
        300));
    f.addMessage(messageWithText(
        2, TextMessageType::System,
        QStringLiteral("<img src=\"{visitor-server-url}/static/root/images/module/room/message/"
                       "online.gif\"> Bob is <a href=\"https://help.example/\">online</a>."),
        300));
    f.addMessage(
        messageWithText(3, TextMessageType::Visitor, QStringLiteral("Hi, can you help me?")));

    ViewContext* context = f.views.context();
    const QList<NotificationWidget*> kinds{new NewVisitorNotification(context, {7}),
                                           new NewVisitorNotification(context, {7, 8, 9}),
                                           new NewMessageNotification(context, 300, 1),
                                           new NewMessageNotification(context, 300, 2),
                                           new NewCallNotification(context, popupRoomId),
                                           new NewCallNotification(context, 200),
                                           new OperatorPresenceChangedNotification(context, 2),
                                           new OperatorPresenceChangedNotification(context, 3),
                                           new OperatorPresenceChangedNotification(context, 4)};
    QCoreApplication::sendPostedEvents();
    // Comes after the pop-ups were placed, so that the call's pop-up for this room is there to
    // receive it.
    f.addMessage(
        messageWithText(4, TextMessageType::Visitor, QStringLiteral("I need help with my order.")));

    // Grabbed before the deferred deletions run, so a pop-up that found no room in the stack can
    // still be drawn.
    QList<QImage> tiles;
    for (NotificationWidget* popup : kinds)
        tiles.append(framed(popup, palette));
    // Three stacked in the top-left corner of a 500 × 500 screen.
    for (int corner = 0; corner < 4; ++corner)
        area()->stack(corner)->clear();
    // Removes the first set for good, so that the three built next start from an empty corner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<NotificationWidget*> stacked{new NewCallNotification(context, popupRoomId),
                                             new NewMessageNotification(context, 300, 1),
                                             new OperatorPresenceChangedNotification(context, 2)};
    QCoreApplication::sendPostedEvents();

    const double ratio = tiles.first().devicePixelRatio();
    const int tileWidth = 232;
    const int tileHeight = 143;
    const int columns = 3;
    // Rounds up: nine tiles give (9 + 2) / 3 = 3 rows, and a tenth would open a fourth.
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    const QSize corner(250, 3 * 120 + 10);
    // In logical pixels, nine tiles need 3 × 240 + 250 + 16 = 986 across and max(3 × 151, 370) + 8
    // = 461 down. Multiplying by the ratio keeps the text sharp at ratio 2.
    QImage sheet(QSize(columns * (tileWidth + 8) + corner.width() + 16,
                       std::max(rows * (tileHeight + 8), corner.height()) + 8) *
                     ratio,
                 QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(palette->bg(4));
    QPainter painter(&sheet);
    for (int i = 0; i < tiles.size(); ++i) {
        // Tiles fill the rows from left to right. Tile 4 goes to column 1 and row 1, which is 8 +
        // 240 = 248 across and 8 + 151 = 159 down.
        painter.drawImage(
            QPoint(8 + (i % columns) * (tileWidth + 8), 8 + (i / columns) * (tileHeight + 8)),
            tiles[i]);
    }
    // Right of the last column: 3 × 240 + 8 = 728 across, level with the first row.
    const QPoint cornerOrigin(columns * (tileWidth + 8) + 8, 8);
    painter.fillRect(QRect(cornerOrigin, corner), palette->bg(6));
    for (NotificationWidget* popup : stacked)
        painter.drawImage(cornerOrigin + popup->pos(), popup->grab().toImage());
    painter.end();
    // The function may run again for the other palette in the same process, so it leaves the
    // corners empty behind it.
    for (int corner = 0; corner < 4; ++corner)
        area()->stack(corner)->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Puts back the geometry that init() had set for the case.
    NotificationArea::setScreenGeometryProviderForTesting([] {
        return NotificationArea::ScreenGeometry{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    });
    // From here on the sheet is measured in real pixels: at ratio 2 it counts as 1972 × 922
    // instead of 986 × 461.
    sheet.setDevicePixelRatio(1.0);
    return sheet;
}

QTEST_MAIN(CornerNotificationsTest)
#include "tst_corner_notifications.moc"
