/*
 * Checks the generated day of a simulated site and the player that sends it. A day is built whole
 * from a seed and a start time. Its events carry a name, a time in milliseconds counted from the
 * login, and their arguments as one string, which the helpers filter by name and parse into
 * numbered positions. The layout tests read those positions directly, so an argument added in the
 * middle moves the indexes after it. The last two tests hand a day to a player and step a manual
 * clock to see what is sent and when.
 */
#include "args.h"
#include "country_info.h"
#include "emoticon.h"
#include "emoticon_list.h"
#include "manual_clock.h"
#include "referrer_info.h"
#include "simulated_site_day.h"
#include "site_day_player.h"
#include "user_agent_http_header_parser.h"

#include <QHostAddress>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace chat_service_sim;

namespace {

// A fixed start, so that no result depends on when the tests run.
constexpr qint64 startUtc = 1'767'600'000'000;

// The names a day may use. An event whose name is not in this list fails the order test, so a new
// kind of event has to be added here too.
const QStringList serverEventNames = {
    QStringLiteral("StartOperatorConsoleStateLoadingEvent"),
    QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"),
    QStringLiteral("ServerCompanyStateChangedEvent"),
    QStringLiteral("CaughtVisitorsChangedEvent"),
    QStringLiteral("EndOperatorConsoleStateLoadingEvent"),
    QStringLiteral("PresenceStatusChangedEvent"),
    QStringLiteral("StartVisitorPoolLoadingEvent"),
    QStringLiteral("VisitorUpdateEvent"),
    QStringLiteral("EndVisitorPoolLoadingEvent"),
    QStringLiteral("VisitorNavigationsUpdateEvent"),
    QStringLiteral("StartRoomStateLoadingEvent"),
    QStringLiteral("NumberOfTalkersChangedEvent"),
    QStringLiteral("RoomTranslationStateChangedEvent"),
    QStringLiteral("EndRoomStateLoadingEvent"),
    QStringLiteral("MessageCreatedEvent"),
    QStringLiteral("TypingStatusChangedEvent"),
    QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"),
    QStringLiteral("OperatorPermissionsEvent"),
    QStringLiteral("LoadAccessRestrictionsIpAddressesEvent"),
};

// Splits an event's argument string into positions. An unreadable string ends the whole test
// program through qFatal, so callers need no check of their own.
Args parsed(const SimulatedEvent& event)
{
    Args args;
    if (!args.loadFromArgsString(event.argsString))
        qFatal("unreadable arguments of %s", qPrintable(event.name));
    return args;
}

// Copies the events of one name, keeping their order in the day. The result is empty if there are
// none, so a caller that takes element [0] relies on the day having at least one.
QList<SimulatedEvent> named(const SimulatedSiteDay& day, const QString& name)
{
    QList<SimulatedEvent> result;
    for (const SimulatedEvent& event : day.events())
        if (event.name == name)
            result.append(event);
    return result;
}

// Events at time 0 make up the state sent at login, so only later ones are counted.
int countAfterLoginOf(const SimulatedSiteDay& day, const QString& name)
{
    return int(std::count_if(day.events().begin(), day.events().end(), [&](const auto& event) {
        return event.name == name && event.atMillis > 0;
    }));
}

bool isDocumentationAddress(const QString& text)
{
    const QHostAddress address(text);
    return address.isInSubnet(QHostAddress(QStringLiteral("192.0.2.0")), 24) ||
           address.isInSubnet(QHostAddress(QStringLiteral("198.51.100.0")), 24) ||
           address.isInSubnet(QHostAddress(QStringLiteral("203.0.113.0")), 24) ||
           address.isInSubnet(QHostAddress(QStringLiteral("2001:db8::")), 32);
}

} // namespace

// The class has no fields: each test builds the days it needs, so tests can run alone or in
// another order.
class TestSimulatedSiteDay : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedGivesSameEvents()
    {
        // The clock moves between the two: the day must not read it.
        ManualClock clock;
        // Both days get the same seed and start, with the clock moved on by an hour between them,
        // so a day that read the clock would differ.
        const SimulatedSiteDay first(42, startUtc);
        clock.advance(3'600'000);
        const SimulatedSiteDay second(42, startUtc);
        const SimulatedSiteDay other(43, startUtc);
        // Two empty days would also be equal, so the day must have real content first.
        QVERIFY(first.events().size() > 100);
        QCOMPARE(first.events(), second.events());
        // The neighbouring seed must give another day, which shows that the seed is used at all.
        QVERIFY(first.events() != other.events());
    }

    void eventsComeInTimeOrderWithKnownNames()
    {
        const SimulatedSiteDay day(7, startUtc);
        // Starting from 0 also rejects an event with a negative time.
        qint64 last = 0;
        for (const SimulatedEvent& event : day.events()) {
            QVERIFY2(serverEventNames.contains(event.name), qPrintable(event.name));
            QVERIFY(event.atMillis >= last);
            last = event.atMillis;
            // Called only for its check: arguments that cannot be read stop the program here.
            parsed(event);
        }
        // The account's state is complete before the day goes on.
        const auto end = std::find_if(day.events().begin(), day.events().end(), [](const auto& e) {
            return e.name == QLatin1String("EndOperatorConsoleStateLoadingEvent");
        });
        QVERIFY(end != day.events().end());
        QCOMPARE(end->atMillis, 0);
        // The last event lies more than a minute after the login, so the day is not just its
        // opening state.
        QVERIFY(last > 60000);
    }

    void loginAndStateLayouts()
    {
        const SimulatedSiteDay day(7, startUtc);
        const Args login = day.loginArgs();
        qint64 sessionId = 0, number = 0;
        int flag = 0;
        // The flag only has to be readable as a number, while the session and the operator number
        // are compared with the day's own below.
        QVERIFY(login.getInt64(0, &sessionId) && login.getInt(2, &flag) &&
                login.getInt64(4, &number));
        QCOMPARE(sessionId, day.myOperatorSessionId());
        QCOMPARE(number, day.myOperatorNumber());

        // Operators: count, nine tokens each, ending in the presence.
        const Args company =
            parsed(named(day, QStringLiteral("ServerCompanyStateChangedEvent"))[0]);
        int count = 0, perOperator = 0, presence = 0;
        QVERIFY(company.getInt(0, &count) && company.getInt(1, &perOperator));
        QCOMPARE(perOperator, 9);
        // Two leading tokens and then the operators: three of them would make 2 + 3 * 9 = 29
        // tokens.
        QCOMPARE(company.size(), 2 + count * perOperator);
        // The first operator starts at index 2, so its ninth and last token is at 2 + 8 = 10. Any
        // integer will do for the presence.
        QVERIFY(company.getInt(2 + 8, &presence));
        qint64 firstNumber = 0;
        // The operator who logs in comes first in the list.
        QVERIFY(company.getInt64(2, &firstNumber));
        QCOMPARE(firstNumber, day.myOperatorNumber());

        // Canned responses: count, four tokens each, title in brackets.
        const Args canned =
            parsed(named(day, QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"))[0]);
        QVERIFY(canned.getInt(0, &count));
        // One token for the count and four for each response, so five responses would make 21.
        QCOMPARE(canned.size(), 1 + 4 * count);
        QString titleAndText;
        // The first response takes indexes 1 to 4, and its title and text share the third of them.
        QVERIFY(canned.getString(3, &titleAndText));
        QVERIFY(titleAndText.startsWith(QLatin1Char('[')));

        SerialMap<QString, QString> permissions;
        QVERIFY(parsed(named(day, QStringLiteral("OperatorPermissionsEvent"))[0])
                    .getSerialMap(0, &permissions));
        QVERIFY(permissions.contains(QStringLiteral("monitor-chats")));
    }

    void messagesCarryFourteenArgumentsAndKnownEmoticons()
    {
        const SimulatedSiteDay day(11, startUtc);
        const QRegularExpression tag(EmoticonList::instance()->legacyImageTagRegex());
        int tags = 0;
        QSet<qint64> ids;
        for (const SimulatedEvent& event : named(day, QStringLiteral("MessageCreatedEvent"))) {
            const Args args = parsed(event);
            QCOMPARE(args.size(), 14);
            // The last argument, at index 13, only has to be present and readable as a number.
            qint64 id = 0, updateValue = -1;
            QString type;
            QVERIFY(args.getInt64(0, &id) && args.getInt64(13, &updateValue));
            // Ids must be unique over the whole day, not only within a room.
            QVERIFY2(!ids.contains(id), "every message id once");
            ids.insert(id);
            QVERIFY(args.getString(7, &type));
            QString text;
            QVERIFY(args.getString(6, &text));
            // The server's notes of a file sent are system messages with its link.
            QVERIFY2(type == QLatin1String("visitor") || type == QLatin1String("operator") ||
                         (type == QLatin1String("system") &&
                          text.contains(SimulatedSiteDay::fileUrlPlaceholder(QString()))),
                     qPrintable(type + QLatin1Char(' ') + text));
            // Each image tag in a text must lead to a known emoticon. The first capture of the
            // expression is the image's URL, which is the key of the lookup.
            for (auto it = tag.globalMatch(text); it.hasNext();) {
                QVERIFY(EmoticonList::instance()->emoticonByLegacyImageUrl(it.next().captured(1)));
                ++tags;
            }
        }
        // Without at least one tag the loop above would have checked no emoticon.
        QVERIFY(tags > 0);
        QVERIFY(!named(day, QStringLiteral("TypingStatusChangedEvent")).isEmpty());
    }

    // The running chat offers translation and gets the day's files from its
    // visitor; every room names its upload path.
    void runningChatOffersTranslationAndGetsFiles()
    {
        const SimulatedSiteDay day(5, startUtc);
        QStringList translations;
        for (const SimulatedEvent& event :
             named(day, QStringLiteral("RoomTranslationStateChangedEvent")))
            translations << event.argsString;
        // The expected arguments are built with Args too, so both sides are compared in the same
        // string form. Comparing whole lists also demands that exactly one such event exists.
        Args offered;
        offered.addInt64(day.runningRoomId());
        offered.add(QStringLiteral("1"));
        offered.add(SimulatedSiteDay::translationLanguageCode());
        offered.add(QStringLiteral("0"));
        QCOMPARE(translations, QStringList{offered.toArgsString()});

        QStringList files;
        for (const SimulatedEvent& event : named(day, QStringLiteral("MessageCreatedEvent"))) {
            const Args args = parsed(event);
            QString type, text;
            qint64 roomId = 0, senderSessionId = 0;
            // Only the system messages announce files. They must stand in the running room and
            // name the day's first visitor as sender, and their texts are collected in the order
            // of the events.
            if (args.getString(7, &type) && type == QLatin1String("system")) {
                QVERIFY(args.getInt64(1, &roomId) && args.getInt64(3, &senderSessionId) &&
                        args.getString(6, &text));
                QCOMPARE(roomId, day.runningRoomId());
                QCOMPARE(senderSessionId, day.visitors().constFirst().visitorId);
                files << text;
            }
        }
        // The sizes are compared first because the loop indexes both lists with the same counter.
        QCOMPARE(files.size(), SimulatedSiteDay::files().size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString name = SimulatedSiteDay::files()[i].fileName;
            QCOMPARE(files[i], SimulatedSiteDay::fileMessageText(
                                   name, SimulatedSiteDay::fileUrlPlaceholder(name)));
        }
        // Data that is no readable image gives a null QImage of width 0, so this also fails for
        // broken bytes.
        QVERIFY(QImage::fromData(SimulatedSiteDay::files().constFirst().bytes).width() > 800);

        for (const SimulatedEvent& event :
             named(day, QStringLiteral("StartRoomStateLoadingEvent"))) {
            const Args args = parsed(event);
            qint64 roomId = 0;
            QString uploadPath;
            QVERIFY(args.getInt64(0, &roomId) && args.getString(4, &uploadPath));
            // The path is worked out from the room's own id, so a path belonging to another room
            // would fail.
            QCOMPARE(uploadPath, SimulatedSiteDay::roomUploadPath(roomId));
        }
    }

    // Makes one row for each visitor of three days. The day lives only inside the loop, so the
    // rows hold copies of its strings, and the row's name gives the seed and visitor needed to
    // find a failing case again.
    void visitorsAreRecognised_data()
    {
        QTest::addColumn<QString>("userAgent");
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("searchPhrase");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("ipAddress");
        for (const quint64 seed : {1, 2, 3}) {
            const SimulatedSiteDay day(seed, startUtc);
            for (const SimulatedVisitor& visitor : day.visitors())
                QTest::addRow("seed %d visitor %lld", int(seed), visitor.visitorId)
                    << visitor.userAgent << visitor.referrer << visitor.searchPhrase
                    << visitor.countryCode << visitor.ipAddress;
        }
    }

    // Runs a visitor's made-up headers through the parsers and looks up the country, so that each
    // visitor has a browser, a system, a source and a country to show.
    void visitorsAreRecognised()
    {
        QFETCH(QString, userAgent);
        QFETCH(QString, referrer);
        QFETCH(QString, searchPhrase);
        QFETCH(QString, countryCode);
        QFETCH(QString, ipAddress);

        const auto agent = user_agent_http_header_parser::parse(userAgent);
        QVERIFY2(!agent.browserName().isEmpty(), qPrintable(userAgent));
        QVERIFY2(!agent.osName().isEmpty(), qPrintable(userAgent));

        const auto source = referrer_http_header_parser::parse(referrer);
        QVERIFY2(!source.sourceName().isEmpty(), qPrintable(referrer));
        // Compared for every visitor: a referrer that is no search has to give an empty phrase, as
        // the visitor's own is then empty.
        QCOMPARE(source.searchPhrase(), searchPhrase);
        if (!searchPhrase.isEmpty())
            QCOMPARE(source.category(), int(referrer_http_header_parser::SearchEngine));

        QVERIFY2(!CountryInfo::byCode(countryCode).isNull(), qPrintable(countryCode));
        QVERIFY2(isDocumentationAddress(ipAddress), qPrintable(ipAddress));
    }

    // The side bar shows a room's visitor from these alone.
    void roomVisitorsComeWithTheirDetails()
    {
        const SimulatedSiteDay day(32, startUtc);
        const auto talkers = named(day, QStringLiteral("NumberOfTalkersChangedEvent"));
        // With no such events the loop would pass without checking anything, so at least two are
        // required.
        QVERIFY(talkers.size() >= 2);
        for (const SimulatedEvent& event : talkers) {
            const Args args = parsed(event);
            qint64 visitorId = 0;
            SerialMap<QString, QString> details;
            QVERIFY(args.getInt64(2, &visitorId));
            QVERIFY(args.getSerialMap(4, &details));
            // The event names its visitor only by id, and the id has to belong to a visitor of
            // this day.
            const auto visitor =
                std::find_if(day.visitors().begin(), day.visitors().end(),
                             [&](const SimulatedVisitor& v) { return v.visitorId == visitorId; });
            QVERIFY(visitor != day.visitors().end());
            const auto detail = [&details](const QString& name) {
                QString value;
                details.get(name, value);
                return value;
            };
            QCOMPARE(detail(QStringLiteral("IP Address")), visitor->ipAddress);
            QCOMPARE(detail(QStringLiteral("Referrer")), visitor->referrer);
            QCOMPARE(detail(QStringLiteral("Browser/OS")), visitor->userAgent);
            // The host name is made from the id: visitor 12 would be host-12.example.net.
            QCOMPARE(detail(QStringLiteral("Host Name")),
                     QStringLiteral("host-%1.example.net").arg(visitorId));
        }
    }

    void visitorSnapshotsHaveTheirLayout()
    {
        const SimulatedSiteDay day(5, startUtc);
        const auto updates = named(day, QStringLiteral("VisitorUpdateEvent"));
        // There are at least as many snapshots as visitors, and some visitors may have more than
        // one.
        QVERIFY(updates.size() >= day.visitors().size());
        for (const SimulatedEvent& event : updates) {
            const Args args = parsed(event);
            // id, presence, session, agent, address, host, referrer, a map of
            // one pair, one page, a location of ten, the creation time.
            QCOMPARE(args.size(), 7 + 3 + 5 + 10 + 1);
            int presence = 0, offset = 0;
            QVERIFY(args.getInt(1, &presence));
            QVERIFY(presence == 1 || presence == 2);
            QString country;
            QVERIFY(args.getString(15, &country));
            // The offset is in minutes: South Africa is two hours ahead of UTC, 2 * 60 = 120,
            // which becomes -120 when negated.
            QVERIFY(args.getInt(21, &offset));
            // The server sends South Africa's offset negated.
            if (country == QLatin1String("ZA"))
                QCOMPARE(offset, -120);
            float latitude = 0;
            QVERIFY(args.getFloat(18, &latitude));
        }
    }

    void loadAddsRoomsWithHistoriesAndSteadyRates()
    {
        // Small, unequal figures, so that a mix-up of two settings shows in the counts below.
        SiteLoad load;
        load.rooms = 4;
        load.historyPerRoom = 6;
        load.messagesPerSecond = 5;
        load.navigationsPerSecond = 10;
        const qint64 duration = 60000;
        const SimulatedSiteDay day(9, startUtc, 200, duration, load);
        // The same seed, visitors and length without a load, as a measure for the page views.
        const SimulatedSiteDay plain(9, startUtc, 200, duration);

        // The rooms and their histories belong to the login's state.
        int roomsAtLogin = 0;
        int historyAtLogin = 0;
        for (const SimulatedEvent& event : day.events()) {
            // The first end of a room state closes the part counted here, so all rooms and their
            // histories must come before it.
            if (event.name == QLatin1String("EndRoomStateLoadingEvent"))
                break;
            roomsAtLogin += event.name == QLatin1String("StartRoomStateLoadingEvent");
            historyAtLogin += event.name == QLatin1String("MessageCreatedEvent");
        }
        // One room is the day's own running chat, which makes 1 + 4 = 5.
        QCOMPARE(roomsAtLogin, 1 + load.rooms);
        // Two messages belong to the day's own chat and 4 * 6 = 24 to the load's rooms, 26
        // together.
        QCOMPARE(historyAtLogin, 2 + load.rooms * load.historyPerRoom);

        // Messages into the load's rooms and page views after the login,
        // evenly spaced over the minute.
        int loadMessages = 0;
        int navigations = 0;
        for (const SimulatedEvent& event : day.events()) {
            // Time 0 is the login, whose histories must not count towards the rates.
            if (event.atMillis == 0)
                continue;
            qint64 roomId = 0;
            // The room id is read before it is compared. Ids from loadRoomIdBase upwards mark the
            // load's rooms, so messages of the ordinary chats are left out.
            if (event.name == QLatin1String("MessageCreatedEvent") &&
                parsed(event).getInt64(1, &roomId) && roomId >= SimulatedSiteDay::loadRoomIdBase)
                ++loadMessages;
            navigations += event.name == QLatin1String("VisitorNavigationsUpdateEvent");
        }
        // Five a second for 60 seconds make 300, and one more or less is allowed for the edges of
        // the minute.
        QVERIFY2(qAbs(loadMessages - 5 * 60) <= 1, qPrintable(QString::number(loadMessages)));
        // Ten a second with one second of slack, so at least 590. There is no upper limit, as the
        // ordinary day has page views of its own.
        QVERIFY(navigations >= 10 * 59);
        // Shows that the page views come from the load: the plain day must have less than half as
        // many.
        QVERIFY(countAfterLoginOf(plain, QStringLiteral("VisitorNavigationsUpdateEvent")) <
                navigations / 2);

        // Every visitor is on the site at login.
        Args poolStart = parsed(named(day, QStringLiteral("StartVisitorPoolLoadingEvent"))[0]);
        int announced = 0;
        QVERIFY(poolStart.getInt(0, &announced));
        QCOMPARE(announced, 200);

        // Histories, ordinary chats and the load's messages must not share an id.
        QSet<qint64> ids;
        for (const SimulatedEvent& event : named(day, QStringLiteral("MessageCreatedEvent"))) {
            qint64 id = 0;
            QVERIFY(parsed(event).getInt64(0, &id));
            QVERIFY(!ids.contains(id));
            ids.insert(id);
        }
    }

    // Steps the clock by a second at a time and checks that no event is sent early and that the
    // whole day arrives in order.
    void playsOnASteppedClock()
    {
        ManualClock clock;
        const SimulatedSiteDay day(3, startUtc);
        QList<SimulatedEvent> sent;
        SiteDayPlayer player(day, [&](const SimulatedEvent& event) { sent.append(event); });
        // Before start() nothing is due, and the call must send nothing.
        QCOMPARE(player.sendDue(), 0);
        player.start();
        // start() itself sends the login's state, so the list is filled before the clock has
        // moved.
        for (const SimulatedEvent& event : sent)
            QCOMPARE(event.atMillis, 0);
        QVERIFY(!sent.isEmpty());
        while (!player.isFinished()) {
            clock.advance(1000);
            const qsizetype before = sent.size();
            player.sendDue();
            // The check takes 1'000'000 as the clock's reading at start(), so the difference is
            // the time played: 3000 after three steps. Advancing the clock before start() would
            // upset it.
            for (qsizetype i = before; i < sent.size(); ++i)
                QVERIFY(sent[i].atMillis <= clock.monotonicMillis() - 1'000'000);
        }
        // Equal lists mean that nothing was lost, sent twice or put in another order.
        QCOMPARE(sent, day.events());
    }

    void anAcceptedCallIsNotTakenByAColleague()
    {
        ManualClock clock;
        const SimulatedSiteDay day(3, startUtc);
        const auto taken = named(day, QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"));
        QVERIFY(!taken.isEmpty());
        QList<SimulatedEvent> sent;
        SiteDayPlayer player(day, [&](const SimulatedEvent& event) { sent.append(event); });
        player.start();
        // Has to come before the event is due, since an event already sent cannot be taken back.
        player.markAccepted(taken[0].unlessAcceptedRoomId);
        // One jump of 86,400,000 ms, a full day, makes all that is left due for a single
        // sendDue().
        clock.advance(24 * 3600 * 1000);
        player.sendDue();
        // Exactly one event is held back, and the next check shows that it is the one for the
        // accepted room.
        QCOMPARE(sent.size(), day.events().size() - 1);
        QVERIFY(!sent.contains(taken[0]));
    }
};

QTEST_MAIN(TestSimulatedSiteDay)

#include "tst_simulated_site_day.moc"
