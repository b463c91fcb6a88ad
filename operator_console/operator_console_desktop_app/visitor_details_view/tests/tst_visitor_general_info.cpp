/*
 * Checks the page of general details about one visitor, from single table rows up to the widget
 * that shows it. Tests change fields of a PageVisitor, turn it into a Visitor and compare the
 * resulting HTML, either as markup or as the plain text a reader would see. A golden file pins the
 * whole page, while smaller tests pin missing values, escaping and links. The pane tests feed
 * snapshots through a Model's visitor pool and count page builds. The interface language is shared
 * by all tests, so it is set back to English after each one.
 */
#include "impl/visitor_details_view_texts.h"
#include "impl/visitor_general_info_html.h"
#include "impl/visitor_general_info_pane.h"
#include "visitor_details_view.h"

#include "country_info.h"
#include "details_html.h"
#include "internationalization/tr.h"
#include "links/link_opener.h"
#include "model.h"
#include "model_fixtures.h"
#include "picture_sheet.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTextDocument>

#include <functional>

using visitor_details_view_impl::VisitorDetailsViewTexts;
using visitor_details_view_impl::VisitorGeneralInfoHtml;
using visitor_details_view_impl::VisitorGeneralInfoPane;

namespace general_info_test {

// Input for one page, as plain fields whose defaults give every section something to show. A test
// changes just the field it is about, so a row that goes missing can be put down to that change.
struct PageVisitor
{
    qint64 id = 5;
    QString countryCode = QStringLiteral("DE");
    QString region = QStringLiteral("Bavaria");
    QString city = QStringLiteral("Munich");
    QString zipCode = QStringLiteral("80331");
    QString ipAddress = QStringLiteral("192.0.2.7");
    QString hostName = QStringLiteral("host.example");
    QString referrer = QStringLiteral("https://search.example/?q=lamp");
    QString referrerName = QStringLiteral("Search");
    bool referrerIcon = true;
    QString browserText = QStringLiteral("Firefox 120");
    bool browserIcon = true;
    QString userAgent = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)");
    QList<QPair<QString, QString>> customFields{{"Order", "42"}};
    QStringList pages{QStringLiteral("https://shop.example/lamps")};

    // Reads the fields at the moment of the call, so a test can alter the same object and call
    // again for a second, different visitor with the same id.
    VisitorSnapshot snapshot() const
    {
        QList<WebPage> pageList;
        for (int i = 0; i < pages.size(); ++i)
            pageList.append(WebPage(i + 1, pages.at(i), 1000, 2000));
        VisitorCustomFields fields;
        for (const auto& field : customFields)
            fields.add(field.first, field.second);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::darkCyan);
        // A null QImage stands for a missing icon. The operating system's icon is passed
        // regardless of the two flags, so switching off the browser icon leaves that row alone.
        return VisitorSnapshot(
            id, 1, QStringLiteral("s"), userAgent, ipAddress, hostName, referrer, pageList, fields,
            GeoLocationInfo(1, 2, countryCode, region, city, zipCode, 60, 0, "Net", "net.example"),
            1000, UserAgentDisplayInfo(browserText, browserIcon ? icon : QImage(), "Linux", icon),
            ReferrerDisplayInfo(referrerName, referrerIcon ? icon : QImage(), QString()));
    }
    Visitor visitor() const { return Visitor(snapshot()); }
};

// Builds the page with a fixed grey light palette, so equal data gives equal markup. The pane test
// relies on this when it compares the pane's own page with this one in full.
QString pageOf(const PageVisitor& data)
{
    const Visitor visitor = data.visitor();
    MPalette palette;
    palette.setLightPalette(QColor(0x808080));
    return VisitorDetailsView::generalInfoHtml(&visitor, &palette);
}

// Goes through a real QTextDocument, so tags that took effect disappear and entities are decoded.
// Markup that was properly escaped comes back as visible characters, which is how the tests tell
// the two apart.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The palette comes in from outside, because the sheet of pictures calls this function through its
// address to draw both the light and the dark version.
QImage pageImage(MPalette* palette)
{
    PageVisitor data;
    data.customFields = {{"Order", "42"}, {"Basket", "Desk lamp &amp; bulb"}};
    const Visitor visitor = data.visitor();
    return richTextImage(VisitorDetailsView::generalInfoHtml(&visitor, palette), 560, palette);
}

// Counts the pages built, to tell a hidden pane's idleness from a shown one's work.
class CountingPane : public VisitorGeneralInfoPane
{
public:
    using VisitorGeneralInfoPane::VisitorGeneralInfoPane;

    // The counter is mutable because this override is const. A call qualified with the base class
    // name gets the same page without being counted.
    QString generateHtml() const override
    {
        ++builds;
        return VisitorGeneralInfoPane::generateHtml();
    }

    // Asks for a picture by its address as the document does when it meets an image, so the
    // loading rule can be tested without laying out a page.
    QVariant resource(const QUrl& name) { return loadResource(QTextDocument::ImageResource, name); }

    mutable int builds = 0;
};

// The golden file holds one piece of markup per line, joined without breaks;
// the style sheet's line feeds and tabs are written "\n" and "\t", and the
// palette's colours as {link}, {title} and {label}.
QString goldenPage(const MPalette& palette)
{
    // Without the environment variable the path begins at the root, the file is normally not found
    // there, and the empty result makes the test fail at its first check.
    QFile file(qEnvironmentVariable("QM_TEST_SOURCE_DIR") +
               QStringLiteral("/visitor_general_info_page.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString golden = QString::fromUtf8(file.readAll());
    // Real line feeds must go before the written ones are turned into real ones. In the other
    // order the style sheet's own breaks would be deleted as well. A line ending in the two
    // characters \n thus keeps exactly one break after the file's own is removed.
    golden.remove(QLatin1Char('\n'));
    return golden.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\\t"), QStringLiteral("\t"))
        .replace(QStringLiteral("{link}"), palette.link().name(QColor::HexArgb))
        .replace(QStringLiteral("{title}"), palette.text(1).name(QColor::HexArgb))
        .replace(QStringLiteral("{label}"), palette.text(2).name(QColor::HexArgb));
}

} // namespace general_info_test

using namespace general_info_test;

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data supplies the rows for the slot of the same name, and cleanup() is run by the framework
// rather than as a test.
class VisitorGeneralInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, failed ones included. Without it the language test would leave Turkish
    // set for the pictures drawn after it.
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void goldenPage()
    {
        PageVisitor data;
        data.customFields = {{"Order", "42"}, {"Basket", "Desk lamp &amp; bulb"}};
        const Visitor visitor = data.visitor();
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        // The namespace has to be spelled out, since inside the class the plain name means this
        // slot and hides the function.
        const QString expected = general_info_test::goldenPage(palette);
        // Stops here when the golden file could not be read, which is clearer than a comparison
        // against nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(withoutPictureData(VisitorDetailsView::generalInfoHtml(&visitor, &palette)),
                 expected);
    }

    void sectionsInOrder()
    {
        const QString text = plainText(pageOf(PageVisitor()));
        const QStringList order{"Location",      "Country:",      "Region:",       "City:",
                                "Zip Code:",     "IP Address:",   "Host Name:",    "Country Info",
                                "Capital:",      "Population:",   "Custom Fields", "Order:",
                                "Other Details", "Current Page:", "Referrer:",     "Browser:",
                                "OS:",           "User Agent:"};
        // Each search begins where the previous label was found, so a label that occurs only
        // further up counts as missing. For instance, "Country Info" must come after "Host Name:",
        // not merely somewhere on the page.
        qsizetype at = 0;
        for (const QString& part : order) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + " in " + text));
            at = found;
        }
        const CountryInfo& germany = CountryInfo::byCode("DE");
        QVERIFY(text.contains(germany.name()));
        QVERIFY(text.contains(QLocale(QLocale::English).toString(germany.population())));
        // Icons are written into the page as data addresses with their size given, so the page
        // needs no outside file to show them.
        QVERIFY(pageOf(PageVisitor()).contains("<img width=\"16\" height=\"16\" src=\"data:"));
    }

    // The counts make sure each rule is written once, and the colours are compared with their
    // alpha part. This test uses a dark palette where the golden page uses a light one, so fixed
    // colours would not pass both.
    void cssUsesThePalette()
    {
        MPalette palette;
        palette.setDarkPalette(QColor(0x808080));
        const Visitor visitor = PageVisitor().visitor();
        const QString css = VisitorGeneralInfoHtml(&visitor, &palette).css();
        QCOMPARE(css.count(".section-name {"), 1);
        QCOMPARE(css.count(".field-name {"), 1);
        QVERIFY(css.contains(palette.link().name(QColor::HexArgb)));
        QVERIFY(css.contains(palette.text(2).name(QColor::HexArgb)));
    }

    // A code with no country data yields no Country Info table at all, while the Location table
    // falls back to showing the code itself.
    void unknownCountry()
    {
        PageVisitor data;
        data.countryCode = "QQ";
        const Visitor visitor = data.visitor();
        MPalette palette;
        const VisitorGeneralInfoHtml html(&visitor, &palette);
        QCOMPARE(html.countryInfoTable(), QString());
        QVERIFY(html.locationTable().contains("Country:</td><td>QQ</td>"));
    }

    void populationZeroIsShown()
    {
        PageVisitor data;
        data.countryCode = "BV";
        const Visitor visitor = data.visitor();
        MPalette palette;
        // Pins the premise first. If the country data ever gave a figure here, this line would
        // fail and point to the data rather than to the missing row.
        QCOMPARE(CountryInfo::byCode("BV").population(), 0);
        QVERIFY(VisitorGeneralInfoHtml(&visitor, &palette)
                    .countryInfoTable()
                    .contains("Population:</td><td>0</td></tr>"));
    }

    // Zero is a figure and is printed as "0", whereas a null picture gives an empty string, so
    // that no row with a blank cell appears.
    void figuresAndMissingFlags()
    {
        QCOMPARE(VisitorGeneralInfoHtml::populationText(25500100), "25,500,100");
        QCOMPARE(VisitorGeneralInfoHtml::populationText(0), "0");
        QCOMPARE(VisitorGeneralInfoHtml::imageRow("Country Flag", QImage()), QString());
        // The Country Info table takes its flag row from there.
        const CountryInfo& germany = CountryInfo::byCode("DE");
        const Visitor visitor = PageVisitor().visitor();
        MPalette palette;
        // The expected row is made by the same function from the same flag, so this checks that
        // the table includes it, not how a row is written.
        QVERIFY(VisitorGeneralInfoHtml(&visitor, &palette)
                    .countryInfoTable()
                    .contains(VisitorGeneralInfoHtml::imageRow("Country Flag", germany.flag())));
    }

    // Rows with empty values are left out one by one, but the section keeps its heading even when
    // none remain. The exact comparison also rules out stray empty rows.
    void emptyLocationShowsItsHeadingOnly()
    {
        PageVisitor data;
        data.countryCode = data.region = data.city = data.zipCode = QString();
        data.ipAddress = data.hostName = QString();
        const Visitor visitor = data.visitor();
        MPalette palette;
        QCOMPARE(VisitorGeneralInfoHtml(&visitor, &palette).locationTable(),
                 "<table><tr><td class=\"section-name\" colspan=\"2\">Location</td></tr></table>");
    }

    // Here the heading goes together with its rows, unlike in the Location section. The second
    // check makes sure that the rest of the page was still built.
    void noCustomFieldsNoSection()
    {
        PageVisitor data;
        data.customFields.clear();
        QVERIFY(!plainText(pageOf(data)).contains("Custom Fields"));
        QVERIFY(plainText(pageOf(data)).contains("Other Details"));
    }

    // Each row pairs a raw field value with what the reader should see. Values arrive with
    // entities in them, so they are decoded first and escaped afterwards, and an image element is
    // replaced by the word in brackets.
    void customFieldsDecodedThenEscaped_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("entity") << "a &gt; b"
                                << "a > b";
        // Two layers come off here: &amp;lt; becomes &lt; and then a plain less-than sign. That
        // sign is escaped once more for the page, and plainText() turns it back.
        QTest::newRow("escaped twice") << "a &amp;lt; b"
                                       << "a < b";
        QTest::newRow("image") << "see <img src=x> here"
                               << "see [image] here";
        QTest::newRow("quoted image") << "<img alt=\"\" src=\"p.png\">"
                                      << "[image]";
        QTest::newRow("markup stays text") << "<b>bold</b>"
                                           << "<b>bold</b>";
        // Written raw, the leading quote and bracket would end an attribute and its tag. They have
        // to arrive as visible text, with the picture after them reduced to the placeholder.
        QTest::newRow("breaking out") << "\"><img src=\"file:///etc/hostname\">"
                                      << "\">[image]";
        QTest::newRow("escaped markup stays text") << "&lt;b&gt;x&lt;/b&gt;"
                                                   << "<b>x</b>";
    }
    void customFieldsDecodedThenEscaped()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        PageVisitor data;
        data.customFields = {{"Note", value}};
        const QString html = pageOf(data);
        // The page's own markup has no bold element, so finding one would mean that the value was
        // taken as markup.
        QVERIFY(!html.contains("<b>"));
        QVERIFY(!html.contains("file:///"));
        // The document starts a new block for a table cell, which puts a line feed between label
        // and value. The second form accepts the value directly after the label.
        QVERIFY2(plainText(html).contains("Note:\n" + shown + "\n") ||
                     plainText(html).contains("Note:" + shown),
                 qPrintable(plainText(html)));
    }

    void referrerRows()
    {
        PageVisitor data;
        // This referrer is no web address and has no display name, yet the row stays because there
        // is an icon to show.
        data.referrer = "Unknown";
        data.referrerName.clear();
        const Visitor visitor = data.visitor();
        MPalette palette;
        const QString table = VisitorGeneralInfoHtml(&visitor, &palette).otherDetailsTable();
        // The icon, right-aligned, and an empty value.
        QVERIFY(table.contains("Referrer:</td><td align=\"right\"><img "));
        QVERIFY(table.contains("\"/></td><td></td></tr>"));

        // An address that is not a web link is dropped, and the display name is shown as plain
        // text without a link.
        data.referrer = "javascript:alert(1)";
        data.referrerName = "Search";
        const Visitor script = data.visitor();
        const QString scriptTable = VisitorGeneralInfoHtml(&script, &palette).otherDetailsTable();
        QVERIFY(!scriptTable.contains("javascript"));
        QVERIFY(scriptTable.contains("\"/></td><td>Search</td></tr>"));

        // The quote has to be encoded as %22, or it would end the href attribute early and cut the
        // address short.
        data.referrer = "https://search.example/?q=a\"b";
        const Visitor web = data.visitor();
        const QString webTable = VisitorGeneralInfoHtml(&web, &palette).otherDetailsTable();
        QVERIFY(webTable.contains("<a href=\"https://search.example/?q=a%22b\">Search</a>"));
    }

    // Rows in this table are three columns wide. Without an icon the label spans two, 2 + 1, and
    // with one the row is 1 + 1 + 1, so the values stay lined up.
    void iconAndValueLayout()
    {
        PageVisitor data;
        data.browserIcon = false;
        const Visitor noIcon = data.visitor();
        MPalette palette;
        QVERIFY(VisitorGeneralInfoHtml(&noIcon, &palette)
                    .otherDetailsTable()
                    .contains("<td class=\"field-name\" colspan=\"2\">Browser:</td><td>Firefox "
                              "120</td>"));
        data.browserIcon = true;
        data.browserText = QString();
        const Visitor noValue = data.visitor();
        const QString table = VisitorGeneralInfoHtml(&noValue, &palette).otherDetailsTable();
        // With no browser name the icon's cell has no right alignment, unlike the referrer row,
        // which keeps a right-aligned icon next to an empty value.
        QVERIFY(table.contains("Browser:</td><td><img "));
    }

    void noPagesNoCurrentPage()
    {
        PageVisitor data;
        data.pages.clear();
        QVERIFY(!plainText(pageOf(data)).contains("Current Page"));
    }

    // Only the web address becomes a link. The tags and the script address stay text, and the last
    // check shows that no character of the original was lost on the way.
    void userAgentMarkupShowsAsText()
    {
        PageVisitor data;
        data.userAgent = "<b>x</b> javascript:alert(1) https://ok.example/";
        const QString html = pageOf(data);
        QVERIFY(!html.contains("<b>x"));
        QVERIFY(!html.contains("href=\"javascript"));
        QVERIFY(html.contains("<a href=\"https://ok.example/\">"));
        QVERIFY(plainText(html).contains(data.userAgent));
    }

    void paneBuildsOnlyWhileVisible()
    {
        Model model;
        model.visitorPool()->setVisitorMonitoringOn();
        model.visitorPool()->addOrUpdateVisitor(PageVisitor().snapshot());
        CountingPane pane(&model, nullptr);
        // This is the default id of PageVisitor, so the pane follows the visitor just added.
        // Neither this call nor the update below may build a page while the pane is hidden.
        pane.setVisitorId(5);
        PageVisitor changed;
        changed.city = "Augsburg";
        model.visitorPool()->addOrUpdateVisitor(changed.snapshot());
        QVERIFY(pane.toPlainText().isEmpty());
        QCOMPARE(pane.builds, 0);

        pane.show();
        // One build covers everything that happened while the pane was hidden, and it uses the
        // latest data, so the changed city appears.
        QCOMPARE(pane.builds, 1);
        QVERIFY(pane.toPlainText().contains("Augsburg"));
        // Adding a snapshot with a known id updates that visitor. The pane is visible now, so the
        // one update costs one build.
        model.visitorPool()->addOrUpdateVisitor(PageVisitor().snapshot());
        QCOMPARE(pane.builds, 2);
        QVERIFY(pane.toPlainText().contains("Munich"));

        pane.hide();
        model.visitorPool()->addOrUpdateVisitor(changed.snapshot());
        model.visitorPool()->addOrUpdateVisitor(PageVisitor().snapshot());
        QCOMPARE(pane.builds, 2);
        // Hiding also empties the pane, so no outdated page can flash up when it is shown again.
        // The two updates above left the count at 2.
        QVERIFY(pane.toPlainText().isEmpty());
        pane.show();
        QCOMPARE(pane.builds, 3);
        // The qualified call goes past the counter. It compares the whole page, not just the city,
        // with one built outside the pane.
        QCOMPARE(pane.VisitorGeneralInfoPane::generateHtml(), pageOf(PageVisitor()));
        pane.builds = 0;

        pane.setVisitorId(-1);
        QVERIFY(pane.toPlainText().isEmpty());
        pane.setVisitorId(77);
        // The pool has no visitor 77, so the page is empty rather than an error.
        QCOMPARE(pane.generateHtml(), QString());
        // The two changes of id account for two builds and the direct call above for the third.
        QCOMPARE(pane.builds, 3);
    }

    void paneOpensLinksOnlyThroughTheOpener()
    {
        QList<QUrl> opened;
        // Collects the addresses instead of starting a browser. Returning true reports each one as
        // opened.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        Model model;
        CountingPane pane(&model, nullptr);
        // With both settings off, QTextBrowser neither follows a link itself nor hands it to the
        // desktop. It just emits anchorClicked, which leaves the decision to the opener.
        QVERIFY(!pane.openLinks());
        QVERIFY(!pane.openExternalLinks());
        // Has to be announced before the click. Qt Test also fails the test if the message never
        // comes, so this checks that the refusal is logged.
        QTest::ignoreMessage(QtWarningMsg, "Link not opened, scheme not allowed: \"javascript\"");
        emit pane.anchorClicked(QUrl("javascript:alert(1)"));
        emit pane.anchorClicked(QUrl("https://shop.example/"));
        // The backend is global and refers to the local list, so it is taken out before the list
        // goes away.
        LinkOpener::setBackend({});
        QCOMPARE(opened, QList<QUrl>{QUrl("https://shop.example/")});

        // Neither local files nor web addresses are loaded, so showing a page reads and fetches
        // nothing. Pictures embedded in the page are decoded, as the flag's size confirms below.
        QVERIFY(!pane.resource(QUrl("file:///etc/hostname")).isValid());
        QVERIFY(!pane.resource(QUrl("https://shop.example/a.png")).isValid());
        const QString inlineFlag = DetailsHtml::pngDataUrl(CountryInfo::byCode("DE").flag());
        QCOMPARE(pane.resource(QUrl(inlineFlag)).value<QImage>().size(),
                 CountryInfo::byCode("DE").flag().size());
    }

    void everyTextInEveryLanguage()
    {
        const QList<std::function<QString()>> texts{&VisitorDetailsViewTexts::browser,
                                                    &VisitorDetailsViewTexts::capital,
                                                    &VisitorDetailsViewTexts::city,
                                                    &VisitorDetailsViewTexts::country,
                                                    &VisitorDetailsViewTexts::countryFlag,
                                                    &VisitorDetailsViewTexts::countryInfo,
                                                    &VisitorDetailsViewTexts::currency,
                                                    &VisitorDetailsViewTexts::currentPage,
                                                    &VisitorDetailsViewTexts::customFields,
                                                    &VisitorDetailsViewTexts::generalInfo,
                                                    &VisitorDetailsViewTexts::hostName,
                                                    &VisitorDetailsViewTexts::ipAddress,
                                                    &VisitorDetailsViewTexts::location,
                                                    &VisitorDetailsViewTexts::navigations,
                                                    &VisitorDetailsViewTexts::os,
                                                    &VisitorDetailsViewTexts::otherDetails,
                                                    &VisitorDetailsViewTexts::population,
                                                    &VisitorDetailsViewTexts::referrer,
                                                    &VisitorDetailsViewTexts::region,
                                                    &VisitorDetailsViewTexts::roomDetails,
                                                    &VisitorDetailsViewTexts::subcontinent,
                                                    &VisitorDetailsViewTexts::userAgent,
                                                    &VisitorDetailsViewTexts::visitorDetails,
                                                    &VisitorDetailsViewTexts::zipCode};
        // A text added to the list needs this number raised too, and one dropped by accident is
        // noticed.
        QCOMPARE(texts.size(), 24);
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (const auto& text : texts)
                QVERIFY(!text().isEmpty());
        }
        // Turkish stands for a language without its own wording here, for which the English text
        // is used.
        Tr::setCurrentLanguageId(Tr::Turkish);
        QCOMPARE(VisitorDetailsViewTexts::zipCode(), "Zip Code");
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pagePictures()
    {
        // The helper returns an empty string on success and otherwise the reason, which becomes
        // the test's message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pagePictures"), QStringLiteral("visitor_general_info.png"),
            [] { return lightAndDarkSheet(&pageImage); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Supplies main() with the application object that the pane, being a widget, needs. The moc file
// is included below because the test class is declared in this source file.
QTEST_MAIN(VisitorGeneralInfoTest)
#include "tst_visitor_general_info.moc"
