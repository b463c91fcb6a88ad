/*
 * Checks the map's configuration section: its defaults, its stored text form and its handling of
 * values that cannot be parsed. The tests share one ApplicationConfig, created before the first
 * and released after the last, and use separately named profiles so that stored values do not
 * reach the defaults test.
 */
#include "impl/geo_location_map_config.h"

#include "application_config.h"
#include "config_section_data.h"
#include "message_recorder.h"
#include "profile.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using geo_location_map_view_impl::GeoLocationMapConfig;

class GeoLocationMapConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names are set before the configuration is created, so that it starts under the
        // test's own identity.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("geo_location_map_config"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    void cleanupTestCase() { m_config.reset(); }

    void freshProfileHoldsTheDefaults()
    {
        geo_location_map_view_impl::registerGeoLocationMapConfig();
        Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Fresh"));
        const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(profile);
        QCOMPARE(config.sectionName(), "geolocation");
        QCOMPARE(config.configSectionClassName(), "GeoLocationMapConfig");
        QVERIFY(config.m_showClocksTimeZones);
        QVERIFY(config.m_showGrid);
        QCOMPARE(config.m_showNewVisitorToolTipIntervalSec, 30);
        QVERIFY(config.m_showDayNightShadow);
        QVERIFY(config.m_colorizeTimeZones);
    }

    void storedAsTextUnderTheMemberNames()
    {
        Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Stored"));
        geo_location_map_view_impl::registerGeoLocationMapConfig();
        GeoLocationMapConfig changed;
        // Two switches and the number move away from their defaults while two switches keep
        // theirs, so the checks below cover both changed and untouched members.
        changed.m_showClocksTimeZones = false;
        changed.m_showNewVisitorToolTipIntervalSec = 5000;
        changed.m_colorizeTimeZones = false;
        const ConfigSectionData data = changed.save();
        // Expects switches as upper case words and numbers as plain decimal text, under keys equal
        // to the member names.
        QCOMPARE(data.getString("m_showClocksTimeZones", QString()), "FALSE");
        QCOMPARE(data.getString("m_showGrid", QString()), "TRUE");
        QCOMPARE(data.getString("m_showNewVisitorToolTipIntervalSec", QString()), "5000");
        QCOMPARE(data.getString("m_showDayNightShadow", QString()), "TRUE");
        QCOMPARE(data.getString("m_colorizeTimeZones", QString()), "FALSE");

        changed.saveTo(profile);
        // Read back from the store, not from the object in memory.
        Profile reread(QStringLiteral("Stored"), ConfigSections({new GeoLocationMapConfig}));
        const GeoLocationMapConfig& loaded = GeoLocationMapConfig::getFrom(&reread);
        QVERIFY(loaded == changed);
        QVERIFY(loaded.equals(changed));
        // Guards against an equals() that accepts everything, which would make the two checks
        // above worthless.
        QVERIFY(!loaded.equals(GeoLocationMapConfig()));
    }

    void unreadableValueGivesTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        // The stored text is lower case, but the expected message quotes it in upper case.
        QTest::newRow("switch") << "m_showGrid"
                                << "maybe"
                                << "Invalid strValue: \"MAYBE\" ; TRUE or FALSE expected.";
        QTest::newRow("seconds") << "m_showNewVisitorToolTipIntervalSec"
                                 << "soon"
                                 << "Cannot parse string \"soon\"";
    }
    void unreadableValueGivesTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, logged);
        // Both members start from values other than their defaults, false and 7, so a fallback to
        // true or 30 can be told apart from a value that was simply loaded.
        GeoLocationMapConfig flipped;
        flipped.m_showGrid = false;
        flipped.m_showNewVisitorToolTipIntervalSec = 7;
        ConfigSectionData data = flipped.save();
        // Only the row's key is spoilt; the other entries stay valid.
        data.setString(key, text);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        GeoLocationMapConfig loaded;
        loaded.load(data);
        // Exactly one critical message is expected: the bad value is reported once and the valid
        // ones not at all.
        QCOMPARE(recorder.criticals(), 1);
        QVERIFY2(recorder.texts(QtCriticalMsg).first().startsWith(logged),
                 qPrintable(recorder.texts(QtCriticalMsg).first()));
        // The spoilt member must return to its default while the other keeps its stored value, so
        // one bad entry does not reset the section.
        if (key == "m_showGrid") {
            QVERIFY(loaded.m_showGrid);
            QCOMPARE(loaded.m_showNewVisitorToolTipIntervalSec, 7);
        } else {
            QVERIFY(!loaded.m_showGrid);
            QCOMPARE(loaded.m_showNewVisitorToolTipIntervalSec, 30);
        }
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_GUILESS_MAIN(GeoLocationMapConfigTest)
#include "tst_geo_location_map_config.moc"
