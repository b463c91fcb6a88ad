/*
 * Checks the shipped country table against a code list written out here and against the flag files
 * themselves. Two of the tests build their own CountryInfoList from the shipped table, so several
 * screen ratios can be tried in one process; the test of known facts goes through the static
 * CountryInfo::byCode instead. QTest runs initTestCase before the other tests, which matters
 * because the resources registered there hold the PNG files that flagFile loads.
 */
#include "country_info.h"
#include "graphics/dpi_info.h"
#include "graphics/icon_table_scale.h"
#include "impl/country_info_list.h"
#include "message_recorder.h"
#include "xml_util/xml_config.h"

#include <QTest>

using country_info_impl::CountryInfoList;

namespace {
// Callers rely on this order, so it is written out here rather than taken from the table.
const QStringList expectedCodes = QStringLiteral("AF AX AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ "
                                                 "BS BH BD BB BY BE BZ BJ BM BT BO BQ BA BW BV "
                                                 "BR IO BN BG BF BI KH CM CA CV KY CF TD CL CN CX "
                                                 "CC CO KM CG CD CK CR CI HR CU CW CY CZ DK DJ "
                                                 "DM DO EC EG SV GQ ER EE ET FK FO FJ FI FR GF PF "
                                                 "TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN "
                                                 "GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM IL "
                                                 "IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB "
                                                 "LS LR LY LI LT LU MO MK MG MW MY MV ML MT MH MQ "
                                                 "MR MU YT MX FM MD MC MN ME MS MA MZ MM NA NR "
                                                 "NP NL NC NZ NI NE NG NU NF MP NO OM PK PW PS PA "
                                                 "PG PY PE PH PN PL PT PR QA RE RO RU RW BL SH "
                                                 "KN LC MF PM VC WS SM ST SA SN RS SC SL SG SX SK "
                                                 "SI SB SO ZA GS SS ES LK SD SR SJ SZ SE CH SY "
                                                 "TW TJ TZ TH TL TG TK TO TT TN TR TM TC TV UG UA "
                                                 "AE GB US UM UY UZ VU VE VN VG VI WF EH YE ZM "
                                                 "ZW")
                                      .split(QLatin1Char(' '));

// Loads a flag straight from its file, past the list under test: code "DE" with suffix "-@2x"
// reads ":/country_info/flags/de-@2x.png". The conversion gives both sides of a comparison one
// format, since images of different formats do not compare equal. A file that cannot be loaded
// gives a null image.
QImage flagFile(const QString& code, const QString& suffix)
{
    return QImage(QStringLiteral(":/country_info/flags/") + code.toLower() + suffix +
                  QStringLiteral(".png"))
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class CountryInfoShippedTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The pieces above join into one string, so a space lost at the end of a piece would fuse
        // two codes, such as "AZ" and "BS" into "AZBS", and the count would drop to 248.
        QCOMPARE(expectedCodes.size(), 249);
        CountryInfoList::registerResources();
    }

    void everyCountryInOrderWithItsFacts_data()
    {
        // The test runs once for each row, which pairs a screen ratio with the suffix of the flag
        // file expected at that ratio.
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("ratio 1") << 1.0 << "";
        QTest::newRow("ratio 2") << 2.0 << "-@2x";
    }
    void everyCountryInOrderWithItsFacts()
    {
        QFETCH(double, ratio);
        QFETCH(QString, suffix);
        // Created before the list, so that criticals logged while the table is read and built are
        // counted.
        MessageRecorder recorder;
        const CountryInfoList list(CountryInfoList::readShippedTable(), DpiInfo(96, 96, ratio));
        QCOMPARE(recorder.criticals(), 0);
        QStringList codes;
        for (const CountryInfo& country : list.countries())
            codes << country.code();
        QCOMPARE(codes, expectedCodes);
        for (const CountryInfo& country : list.countries()) {
            // Shown when a QVERIFY2 below fails, so that the failure names the country and not
            // just the line.
            const QString where = country.code();
            QVERIFY2(!country.name().isEmpty(), qPrintable(where));
            QVERIFY2(!country.capital().isEmpty(), qPrintable(where));
            QVERIFY2(!country.subcontinent().isEmpty(), qPrintable(where));
            // Zero passes, so a territory without inhabitants is allowed.
            QVERIFY2(country.population() >= 0, qPrintable(where));
            QVERIFY2(!country.flag().isNull(), qPrintable(where));
            QVERIFY2(country.flag().convertToFormat(QImage::Format_ARGB32) ==
                         flagFile(country.code(), suffix),
                     qPrintable(where));
            // The larger flag is drawn anew, not the small one blown up.
            const QImage plain = flagFile(country.code(), QString());
            const QImage large = flagFile(country.code(), QStringLiteral("-@2x"));
            // Multiplying a QSize doubles both sides: a plain flag 16 pixels wide needs a large
            // one 32 wide.
            QVERIFY2(large.size() == plain.size() * 2, qPrintable(where));
            // scaled() without further arguments repeats pixels, so a large file made by mere
            // pixel doubling would compare equal here and fail the test.
            QVERIFY2(large != plain.scaled(large.size()), qPrintable(where));
            // Comparing addresses shows that the lookup returns this list's own element and not a
            // copy. It also means that two entries with the same code could not both pass.
            QCOMPARE(&list.findByCode(country.code()), &country);
        }
    }

    // A screen at ratio 1.5 counts as 1: the plain file, unscaled.
    void fractionalRatioTakesThePlainFile()
    {
        // The ratio goes through IconTableScale here, whereas the order test hands its whole
        // ratios to DpiInfo directly.
        const DpiInfo scale = IconTableScale::fromScreenValues(96.0, 96.0, 1.5);
        const CountryInfoList list(CountryInfoList::readShippedTable(), scale);
        const QImage& flag = list.findByCode(QStringLiteral("FR")).flag();
        QCOMPARE(flag.devicePixelRatio(), 1.0);
        QCOMPARE(flag.convertToFormat(QImage::Format_ARGB32),
                 flagFile(QStringLiteral("FR"), QString()));
    }

    void knownFacts()
    {
        const CountryInfo& de = CountryInfo::byCode(QStringLiteral("DE"));
        QCOMPARE(de.name(), QStringLiteral("Germany"));
        QCOMPARE(de.capital(), QStringLiteral("Berlin"));
        QCOMPARE(de.currencyCode(), QStringLiteral("EUR"));
        QCOMPARE(CountryInfo::byCode(QStringLiteral("JP")).currency(), QStringLiteral("Yen"));
        QCOMPARE(CountryInfo::byCode(QStringLiteral("BR")).subcontinent(),
                 QStringLiteral("South America"));
        // Codes must match exactly: neither lower case nor a leading space is corrected. A failed
        // lookup still returns an object that can be asked for its flag, which is then a null
        // image.
        QVERIFY(CountryInfo::byCode(QStringLiteral("de")).isNull());
        QVERIFY(CountryInfo::byCode(QStringLiteral(" DE")).flag().isNull());
    }
};

QTEST_MAIN(CountryInfoShippedTableTest)
#include "tst_country_info_shipped_table.moc"
