/*
 * Tests the details page from the room's data to the text on screen. A fixture logs in, makes a
 * room current and fills in the talker's details; updateVisitor() adds what monitoring knows about
 * the visitor. The page draws on both sources: talker details give the pre-chat answers and the
 * fixed fields, the visitor gives the current page, custom fields, location and referrer. Most
 * tests change the model and then read the page's lines, rows or copied text. The last one saves
 * pictures.
 */
#include "impl/room_details.h"
#include "impl/room_details_context_menu.h"
#include "impl/room_details_general_info.h"
#include "impl/room_details_info_widget.h"
#include "impl/room_details_pre_chat_survey_info.h"
#include "impl/room_details_technology_info.h"
#include "impl/room_details_text_label.h"
#include "side_bar_texts.h"

#include "model.h"
#include "model_fixtures.h"
#include "room.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <initializer_list>

using namespace side_bar_impl;

namespace {

// One room and one visitor serve nearly all tests, so every updateVisitor() call concerns the same
// pair.
constexpr qint64 roomDetailsRoomId = 100;
constexpr qint64 roomDetailsVisitorId = 7;

// The parts of a visitor that tests vary. The defaults describe a complete visitor, so a test sets
// only the field it is about.
struct RoomDetailsVisitor
{
    // 1 lets an update reach the whole page. With 2, the visitor is away and only the current page
    // is taken over.
    int presence = 1;
    QString pageUrl = QStringLiteral("https://shop.example/lamps");
    // The page turns the code into a country name, so the defaults read "Germany, Berlin". The
    // empty region leaves no gap.
    QString countryCode = QStringLiteral("DE");
    QString region;
    QString city = QStringLiteral("Berlin");
    QString referrer = QStringLiteral("https://search.example/?q=lamps");
    // When set, it replaces the address as the text of the referrer link.
    QString searchPhrase;
    QList<QPair<QString, QString>> customFields;
    // Minutes east; negative values lie to the west.
    int timeZoneOffsetMins = 60;
};

// Builds the full visitor record around the fields that vary. The rest is constant, so two
// snapshots differ only where the test made them differ.
VisitorSnapshot roomDetailsSnapshot(const RoomDetailsVisitor& visitor)
{
    VisitorCustomFields custom;
    for (const auto& [name, value] : visitor.customFields)
        custom.add(name, value);
    // The single web page carries the address that the page shows as the current one.
    return VisitorSnapshot(
        roomDetailsVisitorId, visitor.presence, QStringLiteral("session-7"),
        QStringLiteral("Agent/1.0"), QStringLiteral("192.0.2.10"), QStringLiteral("host.example"),
        visitor.referrer, {WebPage(1, visitor.pageUrl, 1000, 2000)}, custom,
        GeoLocationInfo(52.5, 13.4, visitor.countryCode, visitor.region, visitor.city, QString(),
                        visitor.timeZoneOffsetMins, 0, QString(), QString()),
        1000,
        UserAgentDisplayInfo(QStringLiteral("Browser 1"), QImage(), QStringLiteral("System 2"),
                             QImage()),
        ReferrerDisplayInfo(QStringLiteral("Search"), QImage(), visitor.searchPhrase));
}

// A profile logged in with the room current, its visitor talking with these details.
class RoomDetailsFixture
{
public:
    // With no details given, the room still gets its talker, only without any fields.
    explicit RoomDetailsFixture(std::initializer_list<QPair<QString, QString>> details = {})
    {
        views.logIn(10);
        views.createRoom(roomDetailsRoomId);
        // The context picks its current room a turn later.
        views.context()->setCurrentRoomId(roomDetailsRoomId);
        // Comes after the room exists, and before a test builds its page, which must then read the
        // details in its constructor.
        setDetails(roomDetailsRoomId, details);
    }

    // Replaces the room's online talkers with a single one. The room must exist, because the
    // result of the lookup is used unchecked.
    void setDetails(qint64 roomId, const QList<QPair<QString, QString>>& details)
    {
        TalkerDetails talkerDetails;
        for (const auto& [name, value] : details)
            talkerDetails.add(name, value);
        model()->roomPool()->findRoomById(roomId)->setOnlineTalkers(
            {RoomTalker(55, QStringLiteral("Ann"), talkerDetails, true)});
    }

    // May be called repeatedly: the visitor id stays the same, so later calls update the same
    // visitor. The visitor is in the pool before the relation ties it to the room.
    void updateVisitor(const RoomDetailsVisitor& visitor)
    {
        model()->visitorPool()->setVisitorMonitoringOn();
        model()->visitorPool()->addOrUpdateVisitor(roomDetailsSnapshot(visitor));
        model()->visitorToRoomRelations()->setRelations(
            {{roomDetailsVisitorId, roomDetailsRoomId}});
    }

    Model* model() const { return views.context()->model(); }

    // Owns the window that the pages have as parent. A page on the stack must be declared after
    // the fixture, so that it is destroyed first; otherwise the window would delete an object that
    // is not on the heap.
    ViewContextFixture views;
};

// Compares what the operator reads, without markup, and keeps the order of the lines.
QStringList lineTexts(const QList<RoomDetailsTextLabel*>& lines)
{
    QStringList texts;
    for (const RoomDetailsTextLabel* line : lines)
        texts << line->toPlainText();
    return texts;
}

// Rows by position: 0 is the IP address, 1 the host, 2 the location, 3 the local time and 4 the
// referrer. Inserting a row shifts these numbers in all the tests below.
RoomDetailsInfoWidget* generalRow(RoomDetails& page, int index)
{
    return page.generalSection()->rows().at(index);
}

} // namespace

class RoomDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    // Wraps the application's style once for all tests, as the widgets under test are drawn with
    // it.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void withoutARoomOnlyTheNoChatsLine()
    {
        ViewContextFixture views;
        // Nobody is logged in yet, so there is no room at all.
        RoomDetails page(views.context(), views.window());
        QVERIFY(!page.noChatsLabel()->isHidden());
        QCOMPARE(page.noChatsLabel()->toPlainText(), SideBarTexts::noActiveChats());
        // The sections are made with the first room; the copied text is the
        // same before and after.
        const QString empty = page.detailsText();
        // Asking for a section creates it, and it must start out hidden.
        QVERIFY(page.visitorSection()->isHidden());
        QVERIFY(page.generalSection()->isHidden());
        QVERIFY(page.technologySection()->isHidden());
        QCOMPARE(page.detailsText(), empty);
        auto* menu = new RoomDetailsContextMenu(&page);
        // Emitted by hand, because the menu sets its action's state just before it opens. This way
        // no popup has to be shown.
        emit menu->aboutToShow();
        QVERIFY(!menu->copyRoomDetailsAction()->isEnabled());
        QCOMPARE(menu->copyRoomDetailsAction()->text(), "Copy Room Details");

        views.logIn(10);
        views.createRoom(roomDetailsRoomId);
        // Waits, because the context picks the new room only when the event loop runs again.
        QTRY_VERIFY(page.noChatsLabel()->isHidden());
        emit menu->aboutToShow();
        QVERIFY(menu->copyRoomDetailsAction()->isEnabled());
        delete menu;
    }

    // Each row is a single talker detail and the place where it must show: among the pre-chat
    // lines, in the IP or host row, or nowhere.
    void talkerDetailKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("preChat");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("host");
        const QString ip = "192.0.2.10";
        // A colon at the end of the key is ignored, so this still fills the IP row and makes no
        // pre-chat line.
        QTest::newRow("IP Address:") << "IP Address:" << ip << QStringList() << ip << "";
        // Fixed keys match by exact case. In lower case this is an ordinary question, shown as
        // typed, and the IP row stays empty.
        QTest::newRow("ip address") << "ip address" << ip << QStringList{"ip address: " + ip} << ""
                                    << "";
        QTest::newRow("called from")
            << "called from"
            << "https://a.example/" << QStringList{"called from: https://a.example/"} << ""
            << "";
        QTest::newRow("Host name") << "Host name"
                                   << "h.example" << QStringList{"Host name: h.example"} << ""
                                   << "";
        QTest::newRow("Host Name") << "Host Name"
                                   << "h.example" << QStringList() << ""
                                   << "h.example";
        // An empty value shows nowhere, whether its key is a fixed one or, as in the next row, an
        // ordinary field.
        QTest::newRow("empty fixed key") << "IP Address"
                                         << "" << QStringList() << ""
                                         << "";
        QTest::newRow("empty field") << "Name"
                                     << "" << QStringList() << ""
                                     << "";
        // This and the following keys are left out of the page even though they have values.
        QTest::newRow("btnHash") << "btnHash"
                                 << "x1" << QStringList() << ""
                                 << "";
        QTest::newRow("called-from-url") << "called-from-url"
                                         << "https://a.example/" << QStringList() << ""
                                         << "";
        QTest::newRow("Referrer:") << "Referrer:"
                                   << "x" << QStringList() << ""
                                   << "";
        QTest::newRow("display") << "display"
                                 << "x" << QStringList() << ""
                                 << "";
    }
    void talkerDetailKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, preChat);
        QFETCH(QString, ip);
        QFETCH(QString, host);
        RoomDetailsFixture fixture({{key, value}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        QCOMPARE(lineTexts(page.visitorSection()->preChatLines()), preChat);
        // No visitor was added, so what the IP and host rows show can only come from the talker's
        // details.
        QCOMPARE(generalRow(page, 0)->text(), ip);
        QCOMPARE(generalRow(page, 1)->text(), host);
        // No row uses the exact key "Called From", so the label must stay empty in all of them,
        // also for "called-from-url".
        QVERIFY(page.visitorSection()->calledFromLabel()->toPlainText().isEmpty());
    }

    void calledFromAndBrowserFromTheDetails()
    {
        RoomDetailsFixture fixture(
            {{"Called From", "https://shop.example/help"},
             {"Browser/OS",
              "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        const RoomDetailsTextLabel* calledFrom = page.visitorSection()->calledFromLabel();
        QCOMPARE(calledFrom->toPlainText(), "Called from: https://shop.example/help");
        // The plain text looks the same with and without a link, so the link is looked for in the
        // HTML.
        QVERIFY(calledFrom->toHtml().contains("href=\"https://shop.example/help\""));
        const QList<RoomDetailsInfoWidget*>& technology = page.technologySection()->rows();
        // One detail, "Browser/OS", feeds all three rows: the browser, the system and the raw
        // agent string. The first two are checked for a part only, so the wording around the name
        // may vary.
        QVERIFY(technology[0]->text().contains("Firefox"));
        QVERIFY(technology[1]->text().contains("Linux"));
        QVERIFY(technology[2]->text().startsWith("Mozilla/5.0"));
    }

    // Addresses of other schemes stay text.
    void onlyWebAddressesBecomeLinks()
    {
        RoomDetailsFixture fixture({{"Called From", "file:///etc/hostname"}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        const RoomDetailsTextLabel* calledFrom = page.visitorSection()->calledFromLabel();
        QCOMPARE(calledFrom->toPlainText(), "Called from: file:///etc/hostname");
        QVERIFY(!calledFrom->toHtml().contains("href"));
    }

    // Pre-chat answers keep the order they came in, and a custom field that repeats an answer is
    // not shown twice.
    void preChatOrderAndCustomFieldsOnce()
    {
        RoomDetailsFixture fixture(
            {{"Name", "Ann"}, {"Email", "a@x.example"}, {"Question", "Lamps?"}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        // "Email" repeats the answer above and is dropped. "Note" is empty but stays, unlike an
        // empty pre-chat answer, which gets no line.
        visitor.customFields = {{"Email", "a@x.example"}, {"Plan", "Gold"}, {"Note", ""}};
        fixture.updateVisitor(visitor);
        // Sorting by name would put "Email" first, so this also shows that the order is the given
        // one.
        QCOMPARE(lineTexts(page.visitorSection()->preChatLines()),
                 (QStringList{"Name: Ann", "Email: a@x.example", "Question: Lamps?"}));
        QCOMPARE(lineTexts(page.visitorSection()->customLines()),
                 (QStringList{"Plan: Gold", "Note: "}));
        QCOMPARE(page.visitorSection()->currentPageLabel()->toPlainText(),
                 "Current page: https://shop.example/lamps");
    }

    void visitorSectionBlocks()
    {
        QWidget page;
        // The section is tested without a room or a visitor, to see its own layout and visibility.
        auto* section = new RoomDetailsPreChatSurveyInfo(&page);
        const auto blockMargins = [section](int block) {
            // Each block is a nested layout of the section, so its margins can be read before it
            // holds any lines.
            return section->layout()->itemAt(block)->layout()->contentsMargins();
        };
        QCOMPARE(blockMargins(0), QMargins(15, 0, 15, 2));
        // The middle block holds the custom fields. While it is empty its bottom margin is 0, so
        // that it leaves no gap.
        QCOMPARE(blockMargins(1), QMargins(15, 0, 15, 0));
        QCOMPARE(blockMargins(2), QMargins(15, 0, 15, 10));
        QVERIFY(section->isHidden());
        // The tags and the colon in the name are removed and the line adds its own colon:
        // "<b>Plan:</b>" with "Gold" gives "Plan: Gold", not "Plan:: Gold".
        section->setCustomFields({{"<b>Plan:</b>", "Gold"}});
        QCOMPARE(blockMargins(1), QMargins(15, 0, 15, 4));
        QVERIFY(!section->isHidden());
        QCOMPARE(lineTexts(section->customLines()), QStringList{"Plan: Gold"});
        // Takes back both effects of the fields, the extra margin of 4 and the section's
        // visibility.
        section->clear();
        QVERIFY(section->isHidden());
        QCOMPARE(blockMargins(1), QMargins(15, 0, 15, 0));
    }

    void linesTakeTheNewPaletteColours()
    {
        RoomDetailsFixture fixture({{"Name", "Ann"}});
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        // In place before the page is built, so the lines get their first colours from this
        // palette and not from a default one.
        new MPaletteWatcher(&palette, fixture.views.window());
        RoomDetails page(fixture.views.context(), fixture.views.window());
        // The colour of the caption "Name:" at the start of the line.
        const auto captionColour = [&page] {
            // The line is fetched anew on every call, because a palette change may replace the
            // labels.
            QTextCursor cursor(page.visitorSection()->preChatLines().value(0)->document());
            // A cursor reports the format of the character before it, so it has to step over the
            // first one.
            cursor.movePosition(QTextCursor::NextCharacter);
            return cursor.charFormat().foreground().color();
        };
        const QColor light = palette.text(2);
        QCOMPARE(captionColour(), light);
        palette.setDarkPalette(QColor(0x808080));
        // Makes sure that the two palettes differ here. If they did not, the last comparison would
        // hold even without recolouring.
        QVERIFY(palette.text(2) != light);
        // The colour is part of the text's own format, so the lines have to be written again when
        // the palette changes.
        QCOMPARE(captionColour(), palette.text(2));
    }

    // What the visitor typed never becomes markup.
    void hostileAnswerShowsLiterally()
    {
        const QString hostile = "<b>x</b><img src=\"file:///etc/hostname\">";
        // The markup is in the question's name as well as in the answer. Here the name keeps its
        // tags as text, while the name of a custom field loses them.
        RoomDetailsFixture fixture({{"<i>Name</i>", hostile}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.customFields = {{"Plan", hostile}};
        // The quote and bracket would end the link's attribute and start an image if the address
        // went into the HTML unescaped.
        visitor.pageUrl = "https://shop.example/\"><img src=\"file:///etc/hostname\">";
        fixture.updateVisitor(visitor);
        // As on the details pages: the markup as text, a picture as "[image]".
        const QString shown = "<b>x</b>[image]";
        QCOMPARE(lineTexts(page.visitorSection()->preChatLines()),
                 QStringList{"<i>Name</i>: " + shown});
        QCOMPARE(lineTexts(page.visitorSection()->customLines()), QStringList{"Plan: " + shown});
        // The plain text cannot prove that no image was made, so the HTML is searched too.
        for (const RoomDetailsTextLabel* line :
             page.visitorSection()->preChatLines() + page.visitorSection()->customLines())
            QVERIFY(!line->toHtml().contains("<img"));
        QVERIFY(!page.visitorSection()->currentPageLabel()->toHtml().contains("<img"));
    }

    // Answers and fields come as the site's HTML text: the side bar shows them
    // as the details pages do, entities as their characters and those as text.
    void entitiesShowAsTheirCharacters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ampersand") << "Tom &amp; Jerry"
                                   << "Tom & Jerry";
        // Decoded once only: "&lt;b&gt;" becomes the characters "<b>", which are not then read as
        // a tag.
        QTest::newRow("markup as text") << "&lt;b&gt;x&lt;/b&gt;"
                                        << "<b>x</b>";
        QTest::newRow("quotes") << "&quot;a&quot; &apos;b&apos;"
                                << "\"a\" 'b'";
        // A lone "<" or "&" that starts no tag or entity must come through unchanged.
        QTest::newRow("plain text") << "a < b & c"
                                    << "a < b & c";
    }
    void entitiesShowAsTheirCharacters()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        RoomDetailsFixture fixture({{"Question", value}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        // The field's name is decoded too, so the caption reads "Plan & Co".
        visitor.customFields = {{"Plan &amp; Co", value}};
        fixture.updateVisitor(visitor);
        QCOMPARE(lineTexts(page.visitorSection()->preChatLines()),
                 QStringList{"Question: " + shown});
        QCOMPARE(lineTexts(page.visitorSection()->customLines()),
                 QStringList{"Plan & Co: " + shown});
        // The copied text holds the same characters as the screen, not the entities.
        QVERIFY(page.detailsText().contains("Question: " + shown));
    }

    void location_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("text");
        QTest::newRow("known country") << "DE"
                                       << ""
                                       << "Berlin"
                                       << "Germany, Berlin";
        // A code without a known name is shown itself, followed by region and city.
        QTest::newRow("unknown code") << "QQ"
                                      << "North"
                                      << "Oz"
                                      << "QQ, North, Oz";
        // Without a country the whole location is dropped, even though region and city are known.
        QTest::newRow("no country") << ""
                                    << "North"
                                    << "Oz"
                                    << "";
    }
    void location()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, region);
        QFETCH(QString, city);
        QFETCH(QString, text);
        RoomDetailsFixture fixture;
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.countryCode = countryCode;
        visitor.region = region;
        visitor.city = city;
        fixture.updateVisitor(visitor);
        QCOMPARE(generalRow(page, 2)->text(), text);
        // An empty row is hidden, so its caption does not stand alone.
        QCOMPARE(generalRow(page, 2)->isHidden(), text.isEmpty());
    }

    // An offset from the server that no time zone has: no local time rather
    // than a made-up one, and the rest of the location as it is.
    void aWildTimeZoneOffsetHidesTheLocalTime_data()
    {
        QTest::addColumn<int>("offsetMins");
        QTest::addColumn<bool>("shown");
        QTest::newRow("an hour east") << 60 << true;
        // 100,000,000 minutes are about 190 years, far beyond any time zone but still within an
        // int.
        QTest::newRow("100,000,000 minutes east") << 100'000'000 << false;
        QTest::newRow("100,000,000 minutes west") << -100'000'000 << false;
    }
    void aWildTimeZoneOffsetHidesTheLocalTime()
    {
        QFETCH(int, offsetMins);
        QFETCH(bool, shown);
        RoomDetailsFixture fixture;
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.timeZoneOffsetMins = offsetMins;
        fixture.updateVisitor(visitor);
        // The location comes from the same data as the offset and must not vanish with the local
        // time.
        QCOMPARE(generalRow(page, 2)->text(), "Germany, Berlin");
        QCOMPARE(generalRow(page, 3)->text().isEmpty(), !shown);
        QCOMPARE(generalRow(page, 3)->isHidden(), !shown);
    }

    void referrer_data()
    {
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("searchPhrase");
        QTest::addColumn<QString>("text");
        // This word in place of an address counts as no referrer.
        QTest::newRow("unknown") << "Unknown"
                                 << ""
                                 << "";
        QTest::newRow("address") << "https://r.example/a"
                                 << ""
                                 << "https://r.example/a";
        // The phrase is what the operator reads, while the link still leads to the full address.
        QTest::newRow("search phrase") << "https://search.example/?q=red+lamps"
                                       << "red lamps"
                                       << "red lamps";
    }
    void referrer()
    {
        QFETCH(QString, referrer);
        QFETCH(QString, searchPhrase);
        QFETCH(QString, text);
        RoomDetailsFixture fixture;
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.referrer = referrer;
        visitor.searchPhrase = searchPhrase;
        fixture.updateVisitor(visitor);
        RoomDetailsInfoWidget* row = generalRow(page, 4);
        QCOMPARE(row->text(), text);
        QCOMPARE(row->isHidden(), text.isEmpty());
        // Searches the HTML for the address as it stands. This works because none of the addresses
        // above holds a character that HTML would escape, such as "&".
        if (!text.isEmpty())
            QVERIFY(row->valueLabel()->toHtml().contains("href=\"" + referrer + "\""));
    }

    void awayVisitorUpdatesOnlyTheCurrentPage()
    {
        RoomDetailsFixture fixture;
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.customFields = {{"Plan", "Gold"}};
        // The first update has the visitor present and sets the values that must survive the later
        // ones.
        fixture.updateVisitor(visitor);
        // From here on every field differs from what is shown, so anything taken over by mistake
        // would be noticed.
        visitor.presence = 2;
        visitor.city = "Hamburg";
        visitor.customFields = {{"Plan", "Silver"}};
        visitor.referrer = "Unknown";
        // Two rounds, because the page must keep following an away visitor and not only take the
        // first change.
        for (const QString url : {"https://shop.example/one", "https://shop.example/two"}) {
            visitor.pageUrl = url;
            fixture.updateVisitor(visitor);
            QCOMPARE(page.visitorSection()->currentPageLabel()->toPlainText(),
                     "Current page: " + url);
        }
        QCOMPARE(generalRow(page, 2)->text(), "Germany, Berlin");
        QVERIFY(!generalRow(page, 4)->text().isEmpty());
        QCOMPARE(lineTexts(page.visitorSection()->customLines()), QStringList{"Plan: Gold"});
    }

    void talkersOfAnotherRoomChangeNothing()
    {
        RoomDetailsFixture fixture({{"Name", "Ann"}});
        fixture.views.createRoom(101);
        RoomDetails page(fixture.views.context(), fixture.views.window());
        // Keeps the label pointers, not their texts: the lines must not even be rebuilt for
        // another room's talkers.
        const QList<RoomDetailsTextLabel*> lines = page.visitorSection()->preChatLines();
        fixture.setDetails(101, {{"Name", "Bob"}});
        QCOMPARE(page.visitorSection()->preChatLines(), lines);
        // The same call for the current room does replace the line, so the check above did not
        // pass merely because updates go unheard.
        fixture.setDetails(roomDetailsRoomId, {{"Name", "Cy"}});
        QCOMPARE(lineTexts(page.visitorSection()->preChatLines()), QStringList{"Name: Cy"});
    }

    // A page without an address: the caption would stand alone, also in the
    // copied text.
    void pageWithoutAddressNoCurrentPageLine()
    {
        RoomDetailsFixture fixture({{"Name", "Ann"}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        RoomDetailsVisitor visitor;
        visitor.pageUrl.clear();
        fixture.updateVisitor(visitor);
        QVERIFY(page.visitorSection()->currentPageLabel()->toPlainText().isEmpty());
        QVERIFY(page.visitorSection()->currentPageLabel()->isHidden());
        QVERIFY(!page.detailsText().contains(SideBarTexts::currentPage()));
        // The location shows, so the visitor update did arrive.
        QCOMPARE(generalRow(page, 2)->text(), "Germany, Berlin");
    }

    void detailsTextOfOneField()
    {
        RoomDetailsFixture fixture({{"Name", "Ann"}});
        RoomDetails page(fixture.views.context(), fixture.views.window());
        // Each line brings its own line break between "{\n\n" and "\n}", so a section without
        // lines ends up as "{\n\n\n}". All three headings are there even when empty, while empty
        // rows leave out their captions.
        QCOMPARE(page.detailsText(), "Visitor details {\n\nName: Ann\n\n}\n\n"
                                     "Location {\n\n\n}\n\n"
                                     "Technology {\n\n\n}");
    }

    // Each update replaces the custom lines; the one whose menu is open must
    // outlive the menu.
    void lineMenuOpenThroughTwentyUpdates()
    {
        RoomDetailsFixture fixture;
        fixture.views.window()->resize(300, 600);
        auto* page = new RoomDetails(fixture.views.context(), fixture.views.window());
        page->resize(300, 600);
        // The line needs a place on screen, as its menu opens at a global position.
        fixture.views.window()->show();
        RoomDetailsVisitor visitor;
        visitor.customFields = {{"Plan", "Gold"}};
        fixture.updateVisitor(visitor);
        RoomDetailsTextLabel* line = page->visitorSection()->customLines().value(0);
        QVERIFY(line);
        int updates = 0;
        bool menuStayedOpen = false;
        // Runs inside the menu's own event loop: the event sent below does not return until the
        // menu closes, so the updates have to be queued beforehand.
        QTimer::singleShot(0, page, [&] {
            for (int i = 0; i < 20; ++i) {
                visitor.customFields = {{"Plan", QString::number(i)}};
                fixture.updateVisitor(visitor);
                ++updates;
            }
            // Still open over its line, which is hidden now.
            menuStayedOpen = QApplication::activePopupWidget() != nullptr;
            // Closing the menu lets the blocked call below return. Without it the test would hang.
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                line->mapToGlobal(QPoint(2, 2)));
        // Sent to the viewport, which is where a scrolling text widget receives its mouse and menu
        // events.
        QCoreApplication::sendEvent(line->viewport(), &event);
        // Had the menu not opened, the timer would not have run yet and the count would be 0.
        QCOMPARE(updates, 20);
        QVERIFY(menuStayedOpen);
        // Runs the pending deletions now, so a line deleted twice or still in use would show up
        // within this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The loop counted from 0 to 19, and each update replaced the line of the one before.
        QCOMPARE(lineTexts(page->visitorSection()->customLines()), QStringList{"Plan: 19"});
    }

    // For a person to look at: a full page, and the page without a chat.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            // Builds a whole page with its own fixture for each picture, so nothing carries over
            // between them.
            const auto grab = [palette](bool withRoom) {
                RoomDetailsFixture fixture(
                    {{"Name", "Ann Smith"},
                     {"Email", "ann@mail.example"},
                     {"Question", "Do the red lamps come with a bulb?"},
                     {"IP Address", "192.0.2.10"},
                     {"Host Name", "host-10.isp.example"},
                     {"Called From", "https://shop.example/help"},
                     {"Browser/OS",
                      "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"}});
                // Removed before the page is made, so the second picture shows only the line about
                // having no chats.
                if (!withRoom)
                    fixture.model()->roomPool()->removeRoom(roomDetailsRoomId);
                new MPaletteWatcher(palette, fixture.views.window());
                auto* page = new RoomDetails(fixture.views.context(), fixture.views.window());
                RoomDetailsVisitor visitor;
                visitor.searchPhrase = "red lamps";
                visitor.customFields = {{"Plan", "Gold"}};
                if (withRoom)
                    fixture.updateVisitor(visitor);
                // Without a background of its own the grabbed page would not show the palette's.
                page->setAutoFillBackground(true);
                // Shown in its window, as the side bar shows it.
                fixture.views.window()->resize(300, 1200);
                fixture.views.window()->show();
                page->resize(300, 10);
                page->show();
                // No event loop runs here, so the pending layout work is done by hand. The page's
                // height is right only once its lines know their width.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // The height follows from the width because long lines wrap. The second round of
                // layout then places the rows at that height.
                page->resize(300, page->heightForWidth(300));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // The image is a copy, so it outlives the page and the window, which go with the
                // fixture on return.
                return page->grab().toImage();
            };
            return oneAboveTheOther(grab(true), grab(false));
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "room_details.png", [&render] { return lightAndDarkSheet(render); });
        // The helper reports failure as text, and an empty string means that the pictures were
        // saved.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(RoomDetailsTest)
#include "tst_room_details.moc"
