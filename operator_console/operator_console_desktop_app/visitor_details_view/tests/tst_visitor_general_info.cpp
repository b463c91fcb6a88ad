#include "impl/visitor_details_view_texts.h"
#include "impl/visitor_general_info_html.h"
#include "impl/visitor_general_info_pane.h"
#include "visitor_details_view.h"

#include "country_info.h"
#include "internationalization/tr.h"
#include "model.h"
#include "model_fixtures.h"
#include "picture_sheet.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <functional>

using visitor_details_view_impl::VisitorDetailsViewTexts;
using visitor_details_view_impl::VisitorGeneralInfoHtml;
using visitor_details_view_impl::VisitorGeneralInfoPane;

namespace general_info_test {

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
        return VisitorSnapshot(
            id, 1, QStringLiteral("s"), userAgent, ipAddress, hostName, referrer, pageList, fields,
            GeoLocationInfo(1, 2, countryCode, region, city, zipCode, 60, 0, "Net", "net.example"),
            1000, UserAgentDisplayInfo(browserText, browserIcon ? icon : QImage(), "Linux", icon),
            ReferrerDisplayInfo(referrerName, referrerIcon ? icon : QImage(), QString()));
    }
    Visitor visitor() const { return Visitor(snapshot()); }
};

QString pageOf(const PageVisitor& data)
{
    const Visitor visitor = data.visitor();
    MPalette palette;
    palette.setLightPalette(QColor(0x808080));
    return VisitorDetailsView::generalInfoHtml(&visitor, &palette);
}

QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QImage pageImage(MPalette* palette)
{
    PageVisitor data;
    data.customFields = {{"Order", "42"}, {"Basket", "Desk lamp &amp; bulb"}};
    const Visitor visitor = data.visitor();
    QTextDocument document;
    document.setHtml(VisitorDetailsView::generalInfoHtml(&visitor, palette));
    document.setTextWidth(560);
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage image(QSize(560, int(document.size().height()) + 8) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette->bg(0));
    QPainter painter(&image);
    // The pane's widget palette gives the plain text its colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, palette->text(0));
    document.documentLayout()->draw(&painter, context);
    return image;
}

} // namespace general_info_test

using namespace general_info_test;

class VisitorGeneralInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void sectionsInOrder()
    {
        const QString text = plainText(pageOf(PageVisitor()));
        const QStringList order{"Location",      "Country:",      "Region:",       "City:",
                                "Zip Code:",     "IP Address:",   "Host Name:",    "Country Info",
                                "Capital:",      "Population:",   "Custom Fields", "Order:",
                                "Other Details", "Current Page:", "Referrer:",     "Browser:",
                                "OS:",           "User Agent:"};
        qsizetype at = 0;
        for (const QString& part : order) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + " in " + text));
            at = found;
        }
        const CountryInfo& germany = CountryInfo::byCode("DE");
        QVERIFY(text.contains(germany.name()));
        QVERIFY(text.contains(QLocale(QLocale::English).toString(germany.population())));
        QVERIFY(pageOf(PageVisitor()).contains("<img width=\"16\" height=\"16\" src=\"data:"));
    }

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
        QCOMPARE(CountryInfo::byCode("BV").population(), 0);
        QVERIFY(VisitorGeneralInfoHtml(&visitor, &palette)
                    .countryInfoTable()
                    .contains("Population:</td><td>0</td></tr>"));
    }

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

    void noCustomFieldsNoSection()
    {
        PageVisitor data;
        data.customFields.clear();
        QVERIFY(!plainText(pageOf(data)).contains("Custom Fields"));
        QVERIFY(plainText(pageOf(data)).contains("Other Details"));
    }

    void customFieldsDecodedThenEscaped_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("entity") << "a &gt; b"
                                << "a > b";
        QTest::newRow("escaped twice") << "a &amp;lt; b"
                                       << "a < b";
        QTest::newRow("image") << "see <img src=x> here"
                               << "see [image] here";
        QTest::newRow("quoted image") << "<img alt=\"\" src=\"p.png\">"
                                      << "[image]";
        QTest::newRow("markup stays text") << "<b>bold</b>"
                                           << "<b>bold</b>";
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
        QVERIFY(!html.contains("<b>"));
        QVERIFY(!html.contains("file:///"));
        QVERIFY2(plainText(html).contains("Note:\n" + shown + "\n") ||
                     plainText(html).contains("Note:" + shown),
                 qPrintable(plainText(html)));
    }

    void referrerRows()
    {
        PageVisitor data;
        data.referrer = "Unknown";
        data.referrerName.clear();
        const Visitor visitor = data.visitor();
        MPalette palette;
        const QString table = VisitorGeneralInfoHtml(&visitor, &palette).otherDetailsTable();
        // The icon, right-aligned, and an empty value.
        QVERIFY(table.contains("Referrer:</td><td align=\"right\"><img "));
        QVERIFY(table.contains("\"/></td><td></td></tr>"));

        data.referrer = "javascript:alert(1)";
        data.referrerName = "Search";
        const Visitor script = data.visitor();
        const QString scriptTable = VisitorGeneralInfoHtml(&script, &palette).otherDetailsTable();
        QVERIFY(!scriptTable.contains("javascript"));
        QVERIFY(scriptTable.contains("\"/></td><td>Search</td></tr>"));

        data.referrer = "https://search.example/?q=a\"b";
        const Visitor web = data.visitor();
        const QString webTable = VisitorGeneralInfoHtml(&web, &palette).otherDetailsTable();
        QVERIFY(webTable.contains("<a href=\"https://search.example/?q=a%22b\">Search</a>"));
    }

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
        QVERIFY(table.contains("Browser:</td><td><img "));
    }

    void noPagesNoCurrentPage()
    {
        PageVisitor data;
        data.pages.clear();
        QVERIFY(!plainText(pageOf(data)).contains("Current Page"));
    }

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
        VisitorGeneralInfoPane pane(&model, nullptr);
        pane.setVisitorId(5);
        QVERIFY(pane.toPlainText().isEmpty());
        pane.show();
        QVERIFY(pane.toPlainText().contains("Other Details"));
        QCOMPARE(pane.generateHtml(), pageOf(PageVisitor()));

        pane.setVisitorId(-1);
        QVERIFY(pane.toPlainText().isEmpty());
        pane.setVisitorId(77);
        QCOMPARE(pane.generateHtml(), QString());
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
        QCOMPARE(texts.size(), 24);
        for (Tr::LanguageId language :
             {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French}) {
            Tr::setCurrentLanguageId(language);
            for (const auto& text : texts)
                QVERIFY(!text().isEmpty());
        }
        Tr::setCurrentLanguageId(Tr::Turkish);
        QCOMPARE(VisitorDetailsViewTexts::zipCode(), "Zip Code");
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pagePictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pagePictures"), QStringLiteral("visitor_general_info.png"),
            [] { return lightAndDarkSheet(&pageImage); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(VisitorGeneralInfoTest)
#include "tst_visitor_general_info.moc"
