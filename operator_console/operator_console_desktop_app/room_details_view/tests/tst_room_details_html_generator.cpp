/*
 * Checks the generated rows against a small model: one room with a visitor and an operator online,
 * a visitor record linked to that room, and a clock that stands still. The model is built anew
 * before each test and each data row, so tests change it freely. Expected rows are written with
 * colour placeholders, which colours() fills from the palette the generator uses, and picture data
 * is cut out where whole blocks are compared. Other tests read the markup back through
 * QTextDocument or draw the page into a picture.
 */
#include "impl/room_details_dialog_texts.h"
#include "impl/room_details_html_generator.h"

#include "internationalization/tr.h"
#include "manual_clock.h"
#include "model.h"
#include "operator_pool.h"
#include "palette/m_palette.h"
#include "picture_sheet.h"
#include "room.h"
#include "room_pool.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"
#include "visitor_to_room_relations.h"

#include <QImage>
#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <functional>

using room_details_dialog::RoomDetailsDialogTexts;
using room_details_dialog::RoomDetailsHtmlGenerator;

namespace room_details_test {

// The ids differ from one another, so that a lookup with the wrong kind of id finds nothing.
constexpr qint64 roomId = 100;
constexpr qint64 visitorId = 5;
// No operator in the pool has this session id, which is what makes its talker a visitor.
constexpr qint64 visitorSession = 500;
constexpr qint64 operatorSession = 900;

// The size is in device pixels: icon(32, 2) has 32 by 32 pixels and a logical size of 16 by 16.
QImage icon(int size = 16, qreal ratio = 1)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    image.setDevicePixelRatio(ratio);
    return image;
}

// With the clock at 09:00 UTC the default offset of 60 minutes gives 10:00 as local time.
GeoLocationInfo munich(int timeZoneMins = 60, int daylightMins = 0)
{
    return GeoLocationInfo(48.1, 11.6, "DE", "Bavaria", "Munich", "80331", timeZoneMins,
                           daylightMins, "Net", "net.example");
}

// Referrer and browser texts differ from those in annDetails(), so a row shows which of the two
// sources filled it: "Firefox 120" comes from the record, "Firefox (120.0)" from the talker.
VisitorSnapshot visitorSnapshot(
    const QString& referrer = QStringLiteral("https://search.example/?q=desk+lamp"),
    const ReferrerDisplayInfo& referrerInfo = ReferrerDisplayInfo("Search", icon(), "desk lamp"))
{
    return VisitorSnapshot(
        visitorId, 1, "s", "Mozilla/5.0 (X11; Linux x86_64)", "192.0.2.7", "host.example", referrer,
        {WebPage(1, "https://shop.example/lamps", 1000, 2000)}, {}, munich(), 1000,
        UserAgentDisplayInfo("Firefox 120", icon(), "Linux", icon()), referrerInfo);
}

// Keys go in as written, colons included, because cutting these is the generator's work.
TalkerDetails details(const QList<QPair<QString, QString>>& pairs)
{
    TalkerDetails result;
    for (const auto& pair : pairs)
        result.add(pair.first, pair.second);
    return result;
}

// The talker details a visitor's room carries besides the visitor record.
TalkerDetails annDetails()
{
    // Some keys end in a colon and some do not, as both forms have to be recognised. "Name" and
    // "Order" are not standard keys and so appear with and without a visitor record.
    return details({{"Name:", "Ann Lee"},
                    {"IP Address:", "192.0.2.7"},
                    {"Host Name", "host.example"},
                    {"Referrer", "https://www.google.com/search?q=desk+lamp"},
                    {"Browser/OS", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 "
                                   "Firefox/120.0"},
                    {"Order", "42"}});
}

} // namespace room_details_test

using namespace room_details_test;

// Qt Test runs init() and cleanup() around every test function, and around every row of a
// data-driven one, so no test sees what another did to the model.
class RoomDetailsHtmlGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Local times in the tests are counted from this moment, 09:00 UTC.
        m_clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC));
        // Expected texts stay English under a German default locale, so wording or number formats
        // taken from the locale would show up as a difference.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_model = std::make_unique<Model>();
        // The generator and colours() share this palette, so the tests don't depend on the actual
        // colour values.
        m_palette.setLightPalette(QColor(0x808080));
        // The session id ties this operator to the room's second talker. The departments hold the
        // "<br>" that the page has to turn into a comma.
        m_model->operatorPool()->setOperators(
            {Operator(1, operatorSession, "bob", "bob", "Bob Smith", "bob@mail.example",
                      "Sales<br>Support", 2, OperatorPresenceStatus::Online)});
        // The room has to be in the pool before its talkers are set, because room() finds it
        // there.
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Ann", "",
                                                RoomStatus::Regular, "up", true);
        room()->setOnlineTalkers({RoomTalker(visitorSession, "Ann", annDetails(), true),
                                  RoomTalker(operatorSession, "bob", TalkerDetails(), true)});
        // Leads from room 100 to visitor 5; together with the record added next it gives the
        // visitor block its second source.
        m_model->visitorToRoomRelations()->setRelations({{visitorId, roomId}});
        m_model->visitorPool()->addOrUpdateVisitor(visitorSnapshot());
    }
    void cleanup()
    {
        // Taken down in reverse order of creation, so the clock is there for as long as the model
        // is.
        m_model.reset();
        m_clock.reset();
        // Locale and language hold for the whole process. They are put back here, and not at the
        // end of a test, because cleanup() also runs after a test that failed.
        QLocale::setDefault(QLocale::c());
        Tr::setCurrentLanguageId(Tr::English);
    }

    // The talker's ordinary details come first, then the record's rows. The IP address, host,
    // referrer and browser from the talker's details must not appear a second time.
    void visitorWithRecord()
    {
        const QStringList rows{
            "<tr><td colspan=\"2\"><font size=\"+1\" color=\"{title}\"><b>Visitor - "
            "Ann</b></font></td></tr>",
            row("Name", "Ann Lee"),
            row("Order", "42"),
            row("Location", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"11\"/> "
                            "Germany, Bavaria, Munich, 80331"),
            row("Local&nbsp;time", "10:00"),
            row("IP", "192.0.2.7"),
            row("Host", "host.example"),
            row("Current&nbsp;page", "<a style=\"color:{link}\" "
                                     "href=\"https://shop.example/lamps\">https://shop.example/"
                                     "lamps</a>"),
            row("Referrer", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> "
                            "<a style=\"color:{link}\" "
                            "href=\"https://search.example/?q=desk+lamp\">desk lamp</a>"),
            row("Browser", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> "
                           "Firefox 120"),
            row("OS", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> Linux"),
            row("User&nbsp;agent", "Mozilla/5.0 (X11; Linux x86_64)"),
        };
        // The encoded picture bytes are replaced by the word "PNG", so the comparison covers the
        // sizes and the markup around them but not the encoding.
        QCOMPARE(withoutPictureData(generator().generateRoomTalkersHtml(room(), false)),
                 colours(rows.join(QString())));
    }

    // Rows now follow the order of the talker's details, which is why "Order" moves to the end.
    // The current page and the local time have no source here and are missing.
    void visitorWithoutRecord()
    {
        // The record stays in the pool, but without the relation the room no longer leads to it.
        m_model->visitorToRoomRelations()->setRelations({});
        RoomDetailsHtmlGenerator html = generator();
        // Takes the place of the record's location, and has to be set before the rows are
        // generated.
        html.setLocation(munich());
        const QStringList rows{
            "<tr><td colspan=\"2\"><font size=\"+1\" color=\"{title}\"><b>Visitor - "
            "Ann</b></font></td></tr>",
            row("Name", "Ann Lee"),
            row("Location", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"11\"/> "
                            "Germany, Bavaria, Munich, 80331"),
            row("IP", "192.0.2.7"),
            row("Host", "host.example"),
            row("Referrer", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> "
                            "<a style=\"color:{link}\" "
                            "href=\"https://www.google.com/search?q=desk+lamp\">desk lamp</a>"),
            row("Browser", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> "
                           "Firefox (120.0)"),
            row("OS", "<img src=\"data:image/png;base64,PNG\" width=\"16\" height=\"16\"/> "
                      "Linux (x64)"),
            row("User&nbsp;agent",
                "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"),
            row("Order", "42"),
        };
        QCOMPARE(withoutPictureData(html.generateRoomTalkersHtml(room(), false)),
                 colours(rows.join(QString())));

        // Without a location known for the room, the IP address comes alone.
        const QString unlocated = generator().generateRoomTalkersHtml(room(), false);
        QVERIFY(!unlocated.contains("Location:"));
        QVERIFY(unlocated.contains(colours(row("IP", "192.0.2.7"))));
    }

    // The rows come from the operator pool; the talker gives only the session id, its own details
    // being empty.
    void operatorBlock()
    {
        const QStringList rows{
            "<tr><td colspan=\"2\"><font size=\"+1\" color=\"{title}\"><b>Operator - "
            "bob</b></font></td></tr>",
            row("Full&nbsp;name", "Bob Smith"),
            row("Email", "bob@mail.example"),
            row("Departments", "Sales, Support"),
            row("Room", "2"),
            row("Presence", "Online"),
        };
        QCOMPARE(generator().generateRoomTalkersHtml(room(), true), colours(rows.join(QString())));

        // Has to be announced before the call that logs it. The test also fails if the message
        // does not come.
        QTest::ignoreMessage(QtCriticalMsg, "Operator is null");
        QCOMPARE(generator().generateOperatorDetailsHtml(nullptr), QString());
    }

    void visitorTalkers()
    {
        // Made once and kept: the generator holds the model and not the room, so it also works for
        // the room that is created anew below.
        const RoomDetailsHtmlGenerator html = generator();
        QVERIFY(html.hasVisitorTalker(room()));
        QVERIFY(!html.hasVisitorTalker(nullptr));

        // Removing and creating the room again gives one with the same id but without talkers.
        m_model->roomPool()->removeRoom(roomId);
        m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Ops", "",
                                                RoomStatus::Regular, "up", true);
        QVERIFY(!html.hasVisitorTalker(room()));
        // With only an operator in the room the visitor side is empty while the operator side has
        // its block.
        room()->setOnlineTalkers({RoomTalker(operatorSession, "bob", TalkerDetails(), true)});
        QVERIFY(!html.hasVisitorTalker(room()));
        QCOMPARE(html.generateRoomTalkersHtml(room(), false), QString());
        QVERIFY(html.generateRoomTalkersHtml(room(), true).contains("Operator - bob"));
    }

    // The room keeps those who left as offline talkers; they take no part.
    void talkersWhoLeftAreLeftOut()
    {
        RoomDetailsHtmlGenerator html(m_model.get(), &m_palette);
        QVERIFY(html.hasVisitorTalker(room()));
        // Ann is missing from the new online list, which marks her as having left.
        room()->setOnlineTalkers({RoomTalker(operatorSession, "bob", TalkerDetails(), true)});
        // Shows that the room still holds her, so the checks that follow depend on the offline
        // mark and not on her being gone.
        QVERIFY(!room()->visitorTalker().isNull());
        QVERIFY(!html.hasVisitorTalker(room()));
        QCOMPARE(html.generateRoomTalkersHtml(room(), false), QString());

        // The other way round: now bob has left. The operator pool still knows him, yet he gets no
        // block.
        room()->setOnlineTalkers({RoomTalker(visitorSession, "Ann", annDetails(), true)});
        QVERIFY(html.hasVisitorTalker(room()));
        QVERIFY(html.generateRoomTalkersHtml(room(), false).contains("Visitor - Ann"));
        QCOMPARE(html.generateRoomTalkersHtml(room(), true), QString());
    }

    // An empty label stands for no row at all.
    void talkerDetailKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isVisitorMissing");
        QTest::addColumn<QString>("label");
        QTest::newRow("colon dropped") << "IP Address:" << true << "IP";
        QTest::newRow("colons dropped") << "Host Name::" << true << "Host";
        // Differs from the standard key only in case, so it keeps its own name as label, with the
        // blank made non-breaking.
        QTest::newRow("other case is ordinary") << "ip address" << true << "ip&nbsp;address";
        // The same key as in the first row, now with a visitor record that shows the address
        // itself.
        QTest::newRow("hidden beside the record") << "IP Address:" << false << QString();
        QTest::newRow("ordinary beside the record") << "ip address" << false << "ip&nbsp;address";
    }
    void talkerDetailKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, isVisitorMissing);
        QFETCH(QString, label);
        // The session id plays no part here, since the details are turned into rows without
        // looking up who the talker is.
        const RoomTalker talker(1, "Ann", details({{key, "192.0.2.7"}}), true);
        const QString expected = label.isEmpty() ? QString() : colours(row(label, "192.0.2.7"));
        QCOMPARE(generator().generateTalkerDetailsHtml(talker, isVisitorMissing), expected);
    }

    // The first 25 characters are the positions 0 to 24. The blank at 9 lies among them and
    // becomes "&nbsp;"; the one at 26 lies beyond and stays a place to wrap.
    void labelKeepsTogetherOverItsStart()
    {
        QString label(30, QLatin1Char('x'));
        label[9] = QLatin1Char(' ');
        label[26] = QLatin1Char(' ');
        const QString html = generator().generateRowHtml(label, "v");
        QVERIFY(html.contains("<b>xxxxxxxxx&nbsp;xxxxxxxxxxxxxxxx xxx:</b>"));
    }

    // Blank means nothing left after trimming, so blanks and tabs count as well as an empty
    // string.
    void blankRowsLeftOut_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("blank value") << "Email"
                                     << "   ";
        QTest::newRow("empty value") << "Email" << QString();
        QTest::newRow("blank label") << " \t"
                                     << "x";
    }
    void blankRowsLeftOut()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        const RoomDetailsHtmlGenerator html = generator();
        QCOMPARE(html.generateRowHtml(label, value), QString());
        // A null image adds no markup, so the icon row is left out just like the plain one.
        QCOMPARE(html.generateIconRowHtml(label, QImage(), value), QString());
    }

    void iconRows()
    {
        const RoomDetailsHtmlGenerator html = generator();
        // An image alone still makes the row.
        QVERIFY(html.generateIconRowHtml("OS", icon(), QString()).contains("<img "));
        // A picture makes up for a missing value but not for a missing label.
        QCOMPARE(html.generateIconRowHtml(" ", icon(), "x"), QString());
    }

    // Covers both ways to the row: from the talker's detail and from the visitor record.
    void unknownReferrer()
    {
        const RoomDetailsHtmlGenerator html = generator();
        QCOMPARE(html.generateReferrerHtml("Unknown"), QString());
        // Only the exact spelling "Unknown" is left out; this one is shown like any other text.
        QVERIFY(html.generateReferrerHtml("unknown").contains(">unknown</td>"));

        // The icon has to be null here, because an icon alone would keep the row.
        const Visitor visitor(visitorSnapshot("Unknown", ReferrerDisplayInfo("", QImage(), "")));
        const QString block =
            html.generateVisitorDetailsHtml(&visitor, RoomTalker(1, "Ann", TalkerDetails(), true));
        // The browser row follows the referrer in the block, so finding it shows that the block
        // was not cut short.
        QVERIFY(block.contains("Browser:"));
        QVERIFY(!block.contains("Referrer:"));

        // Referrer known only from the talker: a plain row, without icon.
        QCOMPARE(
            html.generateReferrerHtml("https://shop.example/"),
            colours(row("Referrer", "<a style=\"color:{link}\" "
                                    "href=\"https://shop.example/\">https://shop.example/</a>")));
    }

    // A location is named from the country down: without a country, region and city are not shown
    // either.
    void locationText_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("text");
        QTest::newRow("known country") << "DE"
                                       << "Bavaria"
                                       << ""
                                       << "Germany, Bavaria";
        // A code without a known country stands for itself.
        QTest::newRow("unknown code as it is") << "QQ"
                                               << ""
                                               << "Oz"
                                               << "QQ, Oz";
        QTest::newRow("no country, no place") << ""
                                              << "Bavaria"
                                              << "Munich"
                                              << "";
    }
    // Checks the text on its own and then its effect in the visitor's block.
    void locationText()
    {
        QFETCH(QString, countryCode);
        QFETCH(QString, region);
        QFETCH(QString, city);
        QFETCH(QString, text);
        const GeoLocationInfo location(0, 0, countryCode, region, city, "", 0, 0, "", "");
        const RoomDetailsHtmlGenerator html = generator();
        QCOMPARE(html.generateLocationText(location), text);

        const Visitor visitor(VisitorSnapshot(visitorId, 1, "s", "ua", "192.0.2.7", "", "", {}, {},
                                              location, 1000, {}, {}));
        const QString block =
            html.generateVisitorDetailsHtml(&visitor, RoomTalker(1, "Ann", TalkerDetails(), true));
        // The row is there exactly when the text is. Without a country there must be no flag
        // either, as a flag alone would make the row.
        QCOMPARE(block.contains("Location:"), !text.isEmpty());
    }

    void departmentsJoined()
    {
        // Upper-case "<BR>" is not taken as a separator and shows as text. The empty email address
        // drops its row, while a count of 0 is a value and keeps its own.
        const Operator anOperator(2, 901, "c", "carl", "Carl Jones", "", "A<br>B<BR>C", 0,
                                  OperatorPresenceStatus::Away);
        const QString html = generator().generateOperatorDetailsHtml(&anOperator);
        QVERIFY(html.contains(">A, B&lt;BR&gt;C</td>"));
        QVERIFY(!html.contains("Email:"));
        QVERIFY(html.contains(">0</td>"));
    }

    // The expected markup keeps the words around an address outside the link.
    void linkify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("web address")
            << "see https://shop.example/a?b=1&c=2 now"
            << "see <a style=\"color:{link}\" href=\"https://shop.example/a?b=1&amp;c=2\">"
               "https://shop.example/a?b=1&amp;c=2</a> now";
        QTest::newRow("without scheme")
            << "www.shop.example"
            << "<a style=\"color:{link}\" href=\"http://www.shop.example\">www.shop.example</a>";
        QTest::newRow("e-mail stays text") << "ann@mail.example"
                                           << "ann@mail.example";
        QTest::newRow("other schemes stay text") << "file:///etc/hostname"
                                                 << "file:///etc/hostname";
        QTest::newRow("markup stays text") << "<b>x</b> & y"
                                           << "&lt;b&gt;x&lt;/b&gt; &amp; y";
    }
    void linkify()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        // Called directly, without a row around it, so only escaping and linking are compared.
        QCOMPARE(generator().linkifyText(text), colours(html));
    }

    // Whatever a visitor or the server sends reads back as the same text, with
    // no picture and no link but to a web address.
    void linkifiedTextReadsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("image element") << "<img src=x>";
        QTest::newRow("quotes and ampersand") << "\"a\" & 'b' &amp; &lt;";
        QTest::newRow("script link") << "javascript:alert(1)";
        QTest::newRow("markup after an address") << "https://a.example/\"><img src=x>";
        QTest::newRow("apostrophes in an address") << "https://a.example/it's'onclick='x";
        // Five characters, four of them in need of care in HTML, repeated to 100,000 characters.
        QTest::newRow("huge") << QString("a&<'\"").repeated(20000);
    }
    void linkifiedTextReadsAsWritten()
    {
        QFETCH(QString, text);
        QTextDocument document;
        // Qt's own rich text reader takes the markup in, so the test judges what a reader would
        // see and not how it is spelt.
        document.setHtml(generator().linkifyText(text));
        QCOMPARE(document.toPlainText(), text);
        // Formats belong to the fragments of a block, so each fragment is looked at for pictures
        // and links.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY(!format.isImageFormat());
                if (format.isAnchor()) {
                    const QString scheme = QUrl(format.anchorHref()).scheme();
                    QVERIFY2(scheme == "http" || scheme == "https", qPrintable(scheme));
                }
            }
        }
    }

    void links()
    {
        const RoomDetailsHtmlGenerator html = generator();
        // The quotes in the address become "&quot;" and so cannot end the href attribute; the
        // link's text is escaped as well.
        QCOMPARE(html.generateLinkHtml("https://s.example/?q=\"a\"", "<b>a</b>"),
                 colours("<a style=\"color:{link}\" href=\"https://s.example/?q=&quot;a&quot;\">"
                         "&lt;b&gt;a&lt;/b&gt;</a>"));
        // Not a web address, so the plain text comes back without an anchor.
        QCOMPARE(html.generateLinkHtml("javascript:alert(1)", "lamp"), "lamp");
    }

    // Sends markup through each part of a talker that reaches the page: the nick name, a detail's
    // key and its value.
    void hostileTalker()
    {
        // The "%2" looks like a marker of QString::arg() and has to come out unchanged.
        const RoomTalker talker(1, "<b>Ann</b> %2",
                                details({{"<i>Key</i>", "\"><img src=\"file:///etc/hostname\">"},
                                         {"Note", "&lt;script&gt;x&lt;/script&gt;"},
                                         {"Referrer", "javascript:alert(1)"}}),
                                true);
        // Without a visitor record the talker's "Referrer" is shown; with one it would be skipped
        // and not tested here.
        const QString html = generator().generateVisitorDetailsHtml(nullptr, talker);
        QVERIFY(html.contains("Visitor - &lt;b&gt;Ann&lt;/b&gt; %2</b>"));
        QVERIFY(html.contains("<b>&lt;i&gt;Key&lt;/i&gt;:</b>"));
        // Decoding the detail puts "[image]" in place of the image element; what is left of the
        // text is escaped.
        QVERIFY(html.contains(">&quot;&gt;[image]</td>"));
        // This value arrived escaped. It is decoded and then escaped once, so no "&amp;lt;"
        // appears.
        QVERIFY(html.contains(">&lt;script&gt;x&lt;/script&gt;</td>"));
        QVERIFY(html.contains(">javascript:alert(1)</td>"));
        QVERIFY(!html.contains("<img"));
        QVERIFY(!html.contains("<script"));
        // Neither the referrer nor any other text here is a web address, so the block has no link
        // at all.
        QVERIFY(!html.contains("href"));
    }

    // At ratio 2 the 32 pixels are shown 16 wide, while the PNG keeps all 32 for sharp drawing.
    void imageAtLogicalSize()
    {
        const QImage image = icon(32, 2);
        const QString html = generator().generateImageHtml(image);
        QVERIFY(html.endsWith("width=\"16\" height=\"16\"/> "));
        QVERIFY(html.startsWith("<img src=\"data:image/png;base64,"));
        // The picture data runs from the first comma, the one after "base64", to the quote that
        // closes the attribute.
        const qsizetype start = html.indexOf(',') + 1;
        const QByteArray png =
            QByteArray::fromBase64(html.mid(start, html.indexOf('"', start) - start).toLatin1());
        const QImage decoded = QImage::fromData(png, "PNG");
        // The size in pixels and one pixel's colour show that the picture itself came through, not
        // just some PNG.
        QCOMPARE(decoded.size(), QSize(32, 32));
        QCOMPARE(decoded.pixelColor(5, 5), QColor(Qt::darkCyan));
        QCOMPARE(generator().generateImageHtml(QImage()), QString());
    }

    // Each time is 09:00 UTC plus both offsets.
    void localTime_data()
    {
        QTest::addColumn<int>("timeZoneMins");
        QTest::addColumn<int>("daylightMins");
        QTest::addColumn<QString>("shown");
        // 330 minutes are 5:30 hours, so 09:00 becomes 14:30.
        QTest::newRow("+5:30") << 330 << 0 << "14:30";
        QTest::newRow("-3:00") << -180 << 0 << "06:00";
        // -240 and 60 add up to -180 minutes, the same 06:00 as in the row before.
        QTest::newRow("daylight saving added") << -240 << 60 << "06:00";
        // Ten hours back from 09:00 is 23:00 on the day before; only the time of day is shown.
        QTest::newRow("across midnight") << -600 << 0 << "23:00";
        QTest::newRow("no location is UTC") << 0 << 0 << "09:00";
    }
    void localTime()
    {
        QFETCH(int, timeZoneMins);
        QFETCH(int, daylightMins);
        QFETCH(QString, shown);
        QCOMPARE(generator().generateLocalTimeHtml(munich(timeZoneMins, daylightMins)),
                 colours(row("Local&nbsp;time", shown)));
        // 61 seconds move the clock to 09:01:01, one minute on in every zone.
        m_clock->advance(61 * 1000);
        // Every expected time ends in 0, so its first four characters and a 1 give the next
        // minute: "14:30" becomes "14:31". The "<" of the closing tag shows that no seconds
        // follow.
        QVERIFY(generator()
                    .generateLocalTimeHtml(munich(timeZoneMins, daylightMins))
                    .contains(shown.left(4) + "1<"));
    }

    // An offset from the server that no time zone has: the visitor's block
    // goes without a local time rather than with a made-up one.
    void aWildTimeZoneOffsetLeavesOutTheLocalTime_data()
    {
        QTest::addColumn<int>("timeZoneMins");
        QTest::addColumn<int>("daylightMins");
        QTest::newRow("100,000,000 minutes east") << 100'000'000 << 0;
        QTest::newRow("100,000,000 minutes west") << -100'000'000 << 0;
        // The sum is 4,000,000,000, while an int of 32 bits ends at 2,147,483,647.
        QTest::newRow("sum beyond int") << 2'000'000'000 << 2'000'000'000;
    }
    void aWildTimeZoneOffsetLeavesOutTheLocalTime()
    {
        QFETCH(int, timeZoneMins);
        QFETCH(int, daylightMins);
        QCOMPARE(generator().generateLocalTimeHtml(munich(timeZoneMins, daylightMins)), QString());
        // Takes the place of the record from init(), having the same visitor id, so the whole
        // block is built with this offset.
        m_model->visitorPool()->addOrUpdateVisitor(
            VisitorSnapshot(visitorId, 1, "s", "Agent/1.0", "192.0.2.7", "host.example", "Unknown",
                            {WebPage(1, "https://shop.example/lamps", 1000, 2000)}, {},
                            munich(timeZoneMins, daylightMins), 1000, UserAgentDisplayInfo(),
                            ReferrerDisplayInfo()));
        const QString html = generator().generateRoomTalkersHtml(room(), false);
        // The place is still shown: only the time row depends on the offset.
        QVERIFY2(html.contains("Munich"), qPrintable(html));
        QVERIFY(!html.contains("Local&nbsp;time"));
    }

    void everyTextInEveryLanguage()
    {
        // Functions and not their results, so that each text is read anew after the language has
        // changed.
        const QList<std::function<QString()>> texts{
            &RoomDetailsDialogTexts::browser,
            &RoomDetailsDialogTexts::operatorLabel,
            &RoomDetailsDialogTexts::copyRoomDetailsToClipboard,
            &RoomDetailsDialogTexts::copySelectedTextToClipboard,
            &RoomDetailsDialogTexts::copyToClipboard,
            &RoomDetailsDialogTexts::currentPage,
            &RoomDetailsDialogTexts::departments,
            &RoomDetailsDialogTexts::email,
            &RoomDetailsDialogTexts::fileCannotBeSaved,
            &RoomDetailsDialogTexts::fullName,
            &RoomDetailsDialogTexts::host,
            &RoomDetailsDialogTexts::ip,
            &RoomDetailsDialogTexts::localTime,
            &RoomDetailsDialogTexts::location,
            &RoomDetailsDialogTexts::operatorsTitle,
            &RoomDetailsDialogTexts::os,
            &RoomDetailsDialogTexts::presence,
            &RoomDetailsDialogTexts::referrer,
            &RoomDetailsDialogTexts::room,
            &RoomDetailsDialogTexts::roomDetailsOf,
            &RoomDetailsDialogTexts::saveAs,
            &RoomDetailsDialogTexts::saveFile,
            &RoomDetailsDialogTexts::saveRoomDetailsAs,
            &RoomDetailsDialogTexts::selectAll,
            &RoomDetailsDialogTexts::textFilesTxt,
            &RoomDetailsDialogTexts::userAgent,
            &RoomDetailsDialogTexts::visitor,
            &RoomDetailsDialogTexts::visitorTitle,
        };
        // The number of texts in RoomDetailsDialogTexts. A text added there belongs in this list
        // too, and the count goes up with it.
        QCOMPARE(texts.size(), 28);
        // These take a name, so each translation needs its marker exactly once: without it the
        // name would be lost, twice would repeat it.
        const QList<std::function<QString()>> fileNameParts{
            &RoomDetailsDialogTexts::roomDetailsOf, &RoomDetailsDialogTexts::visitorTitle,
            &RoomDetailsDialogTexts::operatorsTitle};
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (const auto& text : texts)
                QVERIFY(!text().isEmpty());
            for (const auto& part : fileNameParts)
                QCOMPARE(text(part).count("%1"), 1);
        }
        // The loop ends with French, and the exact texts below are the English ones.
        Tr::setCurrentLanguageId(Tr::English);
        // The leading blank and the full stop after the visitor part matter, because the parts are
        // joined as they are.
        QCOMPARE(RoomDetailsDialogTexts::operatorsTitle(), " Operators - %1");
        QCOMPARE(RoomDetailsDialogTexts::visitorTitle(), " Visitor - %1.");
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pagePictures()
    {
        // The outer function takes care of the ratios and the file, the inner one of the light and
        // dark palettes; page() is drawn anew for each picture.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pagePictures"), QStringLiteral("room_details.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) { return page(palette); });
            });
        // An empty text means that the pictures were saved; otherwise it tells what went wrong.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // The whole page as the room details view composes it.
    QImage page(MPalette* palette) const
    {
        // Uses the palette passed in and not m_palette, so that the rows take on the light or dark
        // colours of the sheet.
        const RoomDetailsHtmlGenerator html(m_model.get(), palette);
        // The generator yields bare rows, so the table has to be put around them here. The visitor
        // comes before the operators.
        return richTextImage(QStringLiteral("<html><body><table cellpadding=\"2\" >") +
                                 html.generateRoomTalkersHtml(room(), false) +
                                 html.generateRoomTalkersHtml(room(), true) +
                                 QStringLiteral("</table></body></html>"),
                             420, palette);
    }

    static QString text(const std::function<QString()>& function) { return function(); }

    // The row's markup is spelt out a second time on purpose of comparison, so a change to the
    // generator's rows has to be made here as well. Label and value are markup already, and the
    // result still needs colours().
    static QString row(const QString& labelHtml, const QString& valueHtml)
    {
        return "<tr><td valign=\"left\" align=\"left\"><font color=\"{label}\"><b>" + labelHtml +
               ":</b></font></td><td valign=\"left\">" + valueHtml + "</td></tr>";
    }
    // Fills the placeholders from m_palette, so it fits only output of generator() or of another
    // generator with that palette. Opaque colours read as "#ff" and six more digits.
    QString colours(QString html) const
    {
        return html.replace("{title}", m_palette.text(1).name(QColor::HexArgb))
            .replace("{label}", m_palette.text(2).name(QColor::HexArgb))
            .replace("{link}", m_palette.link().name(QColor::HexArgb));
    }
    // A fresh generator on each call, so a location set on one does not carry over. A test that
    // needs it set keeps its own, as visitorWithoutRecord() does.
    RoomDetailsHtmlGenerator generator() const
    {
        return RoomDetailsHtmlGenerator(m_model.get(), &m_palette);
    }
    // Looked up on every call and not kept, because visitorTalkers() removes the room and creates
    // it again.
    Room* room() const { return m_model->roomPool()->findRoomById(roomId); }

    // Declared before the model and so destroyed after it, the same order that cleanup() keeps.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Model> m_model;
    MPalette m_palette;
};

// The test class with its Q_OBJECT stands in a source file, so the moc output has to be included
// here, after the class.
QTEST_MAIN(RoomDetailsHtmlGeneratorTest)
#include "tst_room_details_html_generator.moc"
