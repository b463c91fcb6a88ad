/*
 * Feeds visitor events to the handler and checks the visitor pool, the recorded notifications and,
 * above all, how often the User-Agent and referrer headers are parsed. The parse counts live
 * outside the test class and add up over the feeds of one test, so each expected number is a
 * running total since init(). Most cases send visitor 7 several times and change one header, or
 * drop the visitor, between updates.
 */
#include "chat_server_event_handler.h"
#include "impl/visitor_events.h"
#include "model.h"
#include "referrer_info.h"
#include "user_agent_http_header_parser.h"
#include "visitor.h"
#include "visitor_pool.h"

#include "chat_server_event_test_case.h"
#include "message_recorder.h"

#include <QTest>

#include <memory>

using namespace chat_server_event_handler_impl;

namespace {

const QString kChrome = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                        "like Gecko) Chrome/120.0.0.0 Safari/537.36";
// The headers test needs a referrer that yields both a source name and a search phrase, hence the
// query in the address.
const QString kSearch = "https://www.google.com/search?q=live+chat";

// A visitor update with one page, in wire order.
QStringList visitorUpdate(qint64 visitorId, const QString& userAgent, const QString& referrer,
                          int pageCount = 1)
{
    // Nine tokens, indexes 0 to 8, come before the pages, and the last of them is the page count.
    // The first page therefore starts at index 9, which malformedSnapshotParsesNothing() relies
    // on.
    QStringList tokens{
        QString::number(visitorId), "1", "S", userAgent, "10.0.0.1", "h", referrer, "0",
        QString::number(pageCount)};
    // Each page adds four tokens: its number counted from 1, its address and two times.
    for (int i = 0; i < pageCount; ++i)
        tokens << QString::number(i + 1) << "http://a.example/"
               << "1000"
               << "2000";
    // Eleven closing tokens follow the pages, so their indexes shift by four per page: 24 tokens
    // in all with one page, 20 with none.
    tokens << QStringList{"DE", "", "", "0", "0", "", "60", "0", "", ""} << "1000";
    return tokens;
}

} // namespace

class VisitorEventsTest : public ChatServerEventTestCase
{
    Q_OBJECT

private slots:
    void init()
    {
        ChatServerEventTestCase::init();
        m_model->visitorPool()->setVisitorMonitoringOn();
        // The counts are shared by all tests of the program; without this reset those of the
        // previous test would be added to the expected numbers.
        headerParserCallCounts() = {};
        m_recorder->clear();
    }

    // An empty header looks the same as no earlier header, so merely comparing old and new text
    // would skip the parse and leave the display info null. A visitor's first update has to parse
    // both regardless.
    void firstUpdateParsesBothHeadersEvenWhenEmpty()
    {
        feed("VisitorUpdateEvent", visitorUpdate(7, "", ""));
        QCOMPARE(headerParserCallCounts().userAgent, 1);
        QCOMPARE(headerParserCallCounts().referrer, 1);
        const Visitor* visitor = m_model->visitorPool()->findVisitorById(7);
        QVERIFY(visitor);
        QVERIFY(!visitor->userAgentDisplayInfo().isNull());
        QVERIFY(!visitor->referrerDisplayInfo().isNull());
        QCOMPARE(m_recorder->shortNames(), QStringList{"VisitorPoolUpdated"});
    }

    void headerDetailsComeFromTheParsers()
    {
        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, kSearch));
        const Visitor* visitor = m_model->visitorPool()->findVisitorById(7);
        const auto userAgent = user_agent_http_header_parser::parse(kChrome);
        const auto referrer = referrer_http_header_parser::parse(kSearch);
        // Without these two checks the comparisons below could pass on empty values on both sides.
        QVERIFY(!userAgent.osText().isEmpty());
        QVERIFY(!referrer.sourceName().isEmpty());
        const UserAgentDisplayInfo& userAgentInfo = visitor->userAgentDisplayInfo();
        QCOMPARE(userAgentInfo.browserDisplayText(), userAgent.browserText());
        QCOMPARE(userAgentInfo.browserIcon(), userAgent.browserIcon());
        QCOMPARE(userAgentInfo.osDisplayText(), userAgent.osText());
        QCOMPARE(userAgentInfo.osIcon(), userAgent.osIcon());
        const ReferrerDisplayInfo& referrerInfo = visitor->referrerDisplayInfo();
        QCOMPARE(referrerInfo.displayName(), referrer.sourceName());
        QCOMPARE(referrerInfo.icon(), referrer.icon());
        QCOMPARE(referrerInfo.searchPhrase(), referrer.searchPhrase());
    }

    // Running totals as User-Agent/referrer: the first update gives 1/1, the new referrer 1/2, an
    // identical update leaves 1/2, and the new User-Agent gives 2/2.
    void onlyAChangedHeaderIsParsedAgain()
    {
        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, ""));
        // Copies of a Qt icon share its cacheKey(), so an equal key after the next update shows
        // that the stored icon was carried over. The number is kept rather than the visitor
        // pointer, and the visitor is looked up again after the feed.
        const qint64 iconKey = m_model->visitorPool()
                                   ->findVisitorById(7)
                                   ->userAgentDisplayInfo()
                                   .browserIcon()
                                   .cacheKey();
        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, kSearch));
        QCOMPARE(headerParserCallCounts().userAgent, 1);
        QCOMPARE(headerParserCallCounts().referrer, 2);
        const Visitor* visitor = m_model->visitorPool()->findVisitorById(7);
        // The stored result itself, icon included, not a new parse of the same text.
        QCOMPARE(visitor->userAgentDisplayInfo().browserIcon().cacheKey(), iconKey);
        QVERIFY(!visitor->referrerDisplayInfo().searchPhrase().isEmpty());

        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, kSearch));
        QCOMPARE(headerParserCallCounts().userAgent, 1);
        QCOMPARE(headerParserCallCounts().referrer, 2);
        feed("VisitorUpdateEvent", visitorUpdate(7, "Other/1.0", kSearch));
        QCOMPARE(headerParserCallCounts().userAgent, 2);
        QCOMPARE(headerParserCallCounts().referrer, 2);
    }

    void aDroppedVisitorIsParsedAgain()
    {
        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, kSearch));
        // The parsed results go with the visitor: the same headers are parsed again afterwards,
        // which takes both counts from 1 to 2.
        m_model->visitorPool()->clear();
        feed("VisitorUpdateEvent", visitorUpdate(7, kChrome, kSearch));
        QCOMPARE(headerParserCallCounts().userAgent, 2);
        QCOMPARE(headerParserCallCounts().referrer, 2);
    }

    void emptyPageListStillParsesAndThePoolRefuses()
    {
        // A page count of 0 is well formed, so the handler reads the event and parses both headers
        // before the pool turns the visitor down. The expression matches only the start of the
        // warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid new visitor"));
        feed("VisitorUpdateEvent", visitorUpdate(8, kChrome, kSearch, 0));
        QCOMPARE(headerParserCallCounts().userAgent, 1);
        QCOMPARE(headerParserCallCounts().referrer, 1);
        QVERIFY(!m_model->visitorPool()->containsVisitor(8));
    }

    void malformedSnapshotParsesNothing()
    {
        QStringList tokens = visitorUpdate(9, kChrome, kSearch);
        tokens[9] = "first"; // the page number
        // The records are held back and checked through the recorder, so no ignoreMessage() is
        // needed.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        feed("VisitorUpdateEvent", tokens);
        // The page's, the snapshot's and the event's record.
        QCOMPARE(recorder.criticals(), 3);
        // Even the record for the page starts with the visitor id 9, so each level logs the
        // arguments of the whole event and not just its own part.
        for (const QString& text : recorder.texts(QtCriticalMsg))
            QVERIFY2(text.startsWith("Invalid args: Args[9, 1, S, "), qPrintable(text));
        // Zero parses show that the whole snapshot is read before either header is parsed.
        QCOMPARE(headerParserCallCounts().userAgent, 0);
        QCOMPARE(headerParserCallCounts().referrer, 0);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void navigations()
    {
        feed("VisitorUpdateEvent", visitorUpdate(7, "", ""));
        // Page 2 joins page 1 from the first update, and the space in its address is stored as
        // "+".
        feed("VisitorNavigationsUpdateEvent",
             {"7", "1", "2", "http://a.example/b c", "3000", "4000"});
        const Visitor* visitor = m_model->visitorPool()->findVisitorById(7);
        QCOMPARE(visitor->navigations().pages().size(), 2);
        QCOMPARE(visitor->navigations().pages().last().url(), "http://a.example/b+c");

        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[7, 1, 3, u]");
        // Four tokens instead of six: the event is rejected as a whole, so the two pages stay and
        // nothing is notified.
        feed("VisitorNavigationsUpdateEvent", {"7", "1", "3", "u"});
        QCOMPARE(m_model->visitorPool()->findVisitorById(7)->navigations().pages().size(), 2);
        QVERIFY(m_recorder->names().isEmpty());
    }

    void loading()
    {
        feed("StartVisitorPoolLoadingEvent", {"0"});
        QVERIFY(m_model->visitorPool()->isLoading());
        // The end event ignores its surplus argument, whereas the start event below needs one and
        // without it leaves the pool not loading.
        feed("EndVisitorPoolLoadingEvent", {"x"});
        QVERIFY(!m_model->visitorPool()->isLoading());
        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Invalid args: Args[]");
        feed("StartVisitorPoolLoadingEvent");
        QVERIFY(!m_model->visitorPool()->isLoading());
        QVERIFY(m_recorder->names().isEmpty());
    }
};

QTEST_MAIN(VisitorEventsTest)
#include "tst_visitor_events.moc"
