/*
 * Tests how CountryInfoList turns a table into records: reading attributes, skipping bad rows,
 * exact lookup, duplicates, missing flags and the flag file for each scale. The tables are small
 * XML texts put together from germany, row() and table() and passed straight to the constructor,
 * so the shipped table and the shared instance stay out of it. The flags do come from the real
 * resources, so a code needs a shipped flag wherever a test counts critical messages.
 */
#include "country_info.h"
#include "graphics/dpi_info.h"
#include "impl/country_info_list.h"
#include "message_recorder.h"
#include "xml_util/xml_config.h"

#include <QRegularExpression>
#include <QTest>

using country_info_impl::CountryInfoList;

namespace {
// A complete row with a shipped flag. It also serves as the good neighbour that must survive when
// another row is bad.
const QString germany =
    QStringLiteral(R"(<country code="DE" name="Germany" capital="Berlin" population="82905782")"
                   R"( subcontinent="Western Europe" currency="Euro" currency-code="EUR")"
                   R"( center-latitude="51" center-longitude="9"/>)");

// A row of the fixture table with one attribute replaced or, for a null value, left out.
QString row(const QString& code, const QString& attribute = QString(),
            const QString& value = QString())
{
    // Paired by position with the values below, so both lists need the same order and length.
    const QStringList names = {QStringLiteral("code"),
                               QStringLiteral("name"),
                               QStringLiteral("capital"),
                               QStringLiteral("population"),
                               QStringLiteral("subcontinent"),
                               QStringLiteral("currency"),
                               QStringLiteral("currency-code"),
                               QStringLiteral("center-latitude"),
                               QStringLiteral("center-longitude")};
    const QStringList values = {code,
                                QStringLiteral("Name of ") + code,
                                QStringLiteral("Orvane"),
                                QStringLiteral("1250000"),
                                QStringLiteral("Europe"),
                                QStringLiteral("Vellmark crown"),
                                QStringLiteral("VMC"),
                                QStringLiteral("47.5"),
                                QStringLiteral("-3.25")};
    QString text = QStringLiteral("<country");
    for (int i = 0; i < names.size(); ++i) {
        // Null and empty differ here: a null value drops the attribute, while an empty one writes
        // it as population="". With the default arguments no name matches and the row stays
        // complete.
        if (names[i] == attribute && value.isNull())
            continue;
        // Both texts go in with one arg() call, so a place marker inside a value would not be
        // replaced in turn.
        text +=
            QStringLiteral(" %1=\"%2\"").arg(names[i], names[i] == attribute ? value : values[i]);
    }
    return text + QStringLiteral("/>");
}

// Adds the root element, since the constructor reads only the "country" elements directly below
// the root.
XmlConfig table(const QString& rows)
{
    return XmlConfig::fromString(QStringLiteral("<countries>") + rows +
                                 QStringLiteral("</countries>"));
}
} // namespace

class CountryInfoListTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryAttribute()
    {
        const CountryInfoList list(table(germany), DpiInfo());
        const CountryInfo& de = list.findByCode(QStringLiteral("DE"));
        QVERIFY(!de.isNull());
        QCOMPARE(de.code(), QStringLiteral("DE"));
        QCOMPARE(de.name(), QStringLiteral("Germany"));
        QCOMPARE(de.capital(), QStringLiteral("Berlin"));
        QCOMPARE(de.population(), 82905782);
        QCOMPARE(de.subcontinent(), QStringLiteral("Western Europe"));
        QCOMPARE(de.currency(), QStringLiteral("Euro"));
        QCOMPARE(de.currencyCode(), QStringLiteral("EUR"));
        QCOMPARE(de.flagPath(), QStringLiteral(":/country_info/flags/de.png"));
        // The constructor does not register the resources; the static initialiser in
        // country_info.cpp has done so before main.
        QVERIFY(!de.flag().isNull());
    }

    void lookupIsExact_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("lower case") << "de";
        QTest::newRow("leading blank") << " DE";
        QTest::newRow("trailing blank") << "DE ";
        // An empty and a null QString compare equal, and both must miss because no record here has
        // an empty code.
        QTest::newRow("empty") << "";
        QTest::newRow("null") << QString();
        QTest::newRow("unknown") << "QQ";
    }
    void lookupIsExact()
    {
        QFETCH(QString, code);
        const CountryInfoList list(table(germany), DpiInfo());
        const CountryInfo& found = list.findByCode(code);
        // Compares addresses: a miss must return the shared empty record itself, which outlives
        // the list, and not a copy.
        QCOMPARE(&found, &CountryInfo::empty());
        QVERIFY(found.isNull());
        QVERIFY(found.name().isEmpty());
        QVERIFY(found.flag().isNull());
        QCOMPARE(found.population(), 0);
        QCOMPARE(found.toString(), QStringLiteral("CountryInfo[Null]"));
    }

    void badRowIsSkippedWithOneLine_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        // The value is a whole number, 1500000, but the integer attribute must be written in plain
        // digits.
        QTest::newRow("population in exponent form") << "population"
                                                     << "1.5e6";
        // The largest 32-bit int is 2147483647, so this must be refused and not wrap around to
        // another number.
        QTest::newRow("population beyond 32 bits") << "population"
                                                   << "3000000000";
        QTest::newRow("population empty") << "population"
                                          << "";
        QTest::newRow("capital missing") << "capital" << QString();
        QTest::newRow("code missing") << "code" << QString();
        QTest::newRow("currency-code missing") << "currency-code" << QString();
        QTest::newRow("latitude not a number") << "center-latitude"
                                               << "north";
        QTest::newRow("longitude missing") << "center-longitude" << QString();
    }
    void badRowIsSkippedWithOneLine()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // The bad row stands between DE and IT, hence row 2. When the code is the missing
        // attribute, nothing has been read into it and the brackets show an empty code.
        const QString expected =
            QStringLiteral("Country row 2 (code \"%1\") skipped: attribute \"%2\" "
                           "is missing or malformed.")
                .arg(attribute == QLatin1String("code") ? QString() : QStringLiteral("FR"),
                     attribute);
        // The test also fails if the announced message never comes, so this checks the wording,
        // while the recorder checks the number.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(expected));
        MessageRecorder recorder;
        const CountryInfoList list(table(germany + row(QStringLiteral("FR"), attribute, value) +
                                         row(QStringLiteral("IT"))),
                                   DpiInfo());
        // One line for the skipped row and none for DE and IT, whose flags must therefore load.
        QCOMPARE(recorder.criticals(), 1);
        // Reading goes on after the bad row, so the rows on either side of it are both kept.
        QCOMPARE(list.countries().size(), 2);
        QVERIFY(list.findByCode(QStringLiteral("FR")).isNull());
        QVERIFY(!list.findByCode(QStringLiteral("DE")).isNull());
        QVERIFY(!list.findByCode(QStringLiteral("IT")).isNull());
    }

    void coordinatesMayBeNegativeOrFractional()
    {
        // row() can replace only one attribute, so the longitude is exchanged in the finished
        // text: "-3.25" becomes "-170". The quotes keep the match to a whole value.
        const QString text =
            row(QStringLiteral("US"), QStringLiteral("center-latitude"), QStringLiteral("60.09"))
                .replace(QStringLiteral("\"-3.25\""), QStringLiteral("\"-170\""));
        MessageRecorder recorder;
        const CountryInfoList list(table(text), DpiInfo());
        // The record does not keep coordinates, so acceptance shows only in the row being present
        // without a critical message.
        QCOMPARE(recorder.criticals(), 0);
        QVERIFY(!list.findByCode(QStringLiteral("US")).isNull());
    }

    void laterDuplicateWinsTheLookup()
    {
        const QString second =
            row(QStringLiteral("DE"), QStringLiteral("name"), QStringLiteral("Second Germany"));
        const CountryInfoList list(table(germany + second), DpiInfo());
        QCOMPARE(list.countries().size(), 2);
        QCOMPARE(list.countries().at(0).name(), QStringLiteral("Germany"));
        QCOMPARE(list.findByCode(QStringLiteral("DE")).name(), QStringLiteral("Second Germany"));
        // The lookup hands out the list's own record. Rows are indexed in table order, so the
        // second DE replaces the first and the pointer leads to position 1.
        QCOMPARE(&list.findByCode(QStringLiteral("DE")), &list.countries().at(1));
    }

    void missingFlagKeepsTheCountry()
    {
        // One missing file causes two messages. The first is matched by its beginning only; the
        // second is the text from append(), where QDebug's automatic spacing puts the blanks
        // before the comma and the full stop.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^No images found by fileName:")));
        QTest::ignoreMessage(QtCriticalMsg,
                             "Resource not found by path: \":/country_info/flags/qx.png\" "
                             ", for country: \"Name of QX\" .");
        const CountryInfoList list(table(row(QStringLiteral("QX"))), DpiInfo());
        const CountryInfo& qx = list.findByCode(QStringLiteral("QX"));
        // A missing picture is reported but does not cost the country its record, unlike a bad
        // attribute.
        QVERIFY(!qx.isNull());
        QVERIFY(qx.flag().isNull());
        QCOMPARE(qx.flagPath(), QStringLiteral(":/country_info/flags/qx.png"));
    }

    void onlyDirectCountryChildrenAreRead()
    {
        // Neither FR nor IT may count: "country-note" only begins like the wanted name, and the IT
        // row sits one level too deep, inside "group".
        const CountryInfoList list(table(QStringLiteral("<country-note code=\"FR\"/><group>") +
                                         row(QStringLiteral("IT")) + QStringLiteral("</group>") +
                                         germany),
                                   DpiInfo());
        QCOMPARE(list.countries().size(), 1);
        QCOMPARE(list.countries().at(0).code(), QStringLiteral("DE"));
    }

    void unreadableTableGivesAnEmptyList()
    {
        // The text ends inside a tag, so it is not well-formed XML and gives a null table, as a
        // failed readShippedTable() does.
        const XmlConfig broken = XmlConfig::fromString(QStringLiteral("<countries><country"));
        QVERIFY(broken.isNull());
        const CountryInfoList list(broken, DpiInfo());
        QVERIFY(list.countries().isEmpty());
        QVERIFY(list.findByCode(QStringLiteral("DE")).isNull());
    }

    void flagFollowsTheScale_data()
    {
        QTest::addColumn<DpiInfo>("dpiInfo");
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("ratio");
        QTest::newRow("ratio 1: the plain file") << DpiInfo(96, 96, 1.0) << "de.png" << 1.0;
        QTest::newRow("ratio 2: the -@2x file") << DpiInfo(96, 96, 2.0) << "de-@2x.png" << 2.0;
    }
    void flagFollowsTheScale()
    {
        QFETCH(DpiInfo, dpiInfo);
        QFETCH(QString, file);
        QFETCH(double, ratio);
        // The scale goes in through the constructor, so both ratios can be tested in one process.
        const CountryInfoList list(table(germany), dpiInfo);
        QImage expected(QStringLiteral(":/country_info/flags/") + file);
        // Gives the reference the ratio expected of the flag, so that the last comparison turns on
        // the pixels.
        expected.setDevicePixelRatio(ratio);
        const QImage& flag = list.findByCode(QStringLiteral("DE")).flag();
        QCOMPARE(flag.devicePixelRatio(), ratio);
        // Images in different pixel formats compare as unequal even when they look the same, so
        // both are brought to one format first.
        QCOMPARE(flag.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
};

// Lets DpiInfo be a column of test data, since addColumn() and QFETCH() handle their values as
// metatypes.
Q_DECLARE_METATYPE(DpiInfo)

QTEST_GUILESS_MAIN(CountryInfoListTest)
#include "tst_country_info_list.moc"
