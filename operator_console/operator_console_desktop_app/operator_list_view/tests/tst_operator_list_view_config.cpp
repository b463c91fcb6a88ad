/*
 * Checks how the operator table settings turn into a config section and back, and how they reach a
 * profile and QSettings. The key list and configMembers pair a stored name with a member by index,
 * so one loop can check all eight flags. The round-trip and bad-value tests work on a
 * ConfigSectionData in memory, while storedInTheProfile goes through the shared ApplicationConfig
 * and then looks at the raw QSettings entries.
 */
#include "impl/operator_list_view_config.h"

#include "application_config.h"
#include "config_sections.h"
#include "profile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using operator_list_view_impl::OperatorListViewConfig;

namespace {

// The order must match configMembers: index i here names the key of the member at index i there.
const QStringList operatorTableKeys = {
    QStringLiteral("m_showToolBar"),
    QStringLiteral("m_hideOfflineOperators"),
    QStringLiteral("m_showStatusColumn"),
    QStringLiteral("m_showNickNameColumn"),
    QStringLiteral("m_showFullNameColumn"),
    QStringLiteral("m_showDepartmentsColumn"),
    QStringLiteral("m_showEmailAddressColumn"),
    QStringLiteral("m_showRoomsColumn"),
};

// The pointers refer into the caller's object, so they are valid only while that config lives, and
// writing through them changes it.
QList<bool*> configMembers(OperatorListViewConfig& config)
{
    return {&config.m_showToolBar,
            &config.m_hideOfflineOperators,
            &config.m_showStatusColumn,
            &config.m_showNickNameColumn,
            &config.m_showFullNameColumn,
            &config.m_showDepartmentsColumn,
            &config.m_showEmailAddressColumn,
            &config.m_showRoomsColumn};
}

} // namespace

class OperatorListViewConfigTest : public QObject
{
    Q_OBJECT

private slots:
    // The names come first because a default-constructed QSettings, as used in storedInTheProfile,
    // picks its storage location from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("operator_list_view_config"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    void cleanupTestCase() { m_config.reset(); }

    void defaultsAreAllOnButHideOffline()
    {
        OperatorListViewConfig config;
        QCOMPARE(config.sectionName(), QStringLiteral("operatorTable"));
        QCOMPARE(config.configSectionClassName(),
                 QStringLiteral("operator_list_view_impl::OperatorListViewConfig"));
        const QList<bool*> values = configMembers(config);
        // Index 1 is m_hideOfflineOperators, the one flag expected to be false; the other seven
        // must be true.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(*values[i], i != 1);
    }

    // Each key alone flipped: it is stored as "TRUE"/"FALSE" under its own
    // name and read back into its own member only.
    void eachKeyRoundTrips_data()
    {
        QTest::addColumn<int>("member");
        // The row carries only the index; the key serves as the row name, so a failure shows which
        // setting broke.
        for (int i = 0; i < operatorTableKeys.size(); ++i)
            QTest::newRow(qPrintable(operatorTableKeys[i])) << i;
    }

    void eachKeyRoundTrips()
    {
        QFETCH(int, member);
        OperatorListViewConfig config;
        *configMembers(config)[member] = !*configMembers(config)[member];
        const ConfigSectionData data = config.save();
        for (int i = 0; i < operatorTableKeys.size(); ++i) {
            const bool value = *configMembers(config)[i];
            QCOMPARE(data.getString(operatorTableKeys[i], QString()),
                     value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        }
        // Starts from the defaults, so a load that skipped the flipped member would leave it
        // different from config.
        OperatorListViewConfig loaded;
        loaded.load(data);
        QVERIFY(loaded == config);
        // Guards the comparison itself: an operator== that overlooked the flipped member would
        // pass the check above but fail here.
        QVERIFY(!(loaded == OperatorListViewConfig()));
    }

    void unreadableValueGivesTheDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("defaultValue");
        QTest::newRow("tool bar") << QStringLiteral("m_showToolBar") << true;
        QTest::newRow("hide offline") << QStringLiteral("m_hideOfflineOperators") << false;
    }

    void unreadableValueGivesTheDefault()
    {
        QFETCH(QString, key);
        QFETCH(bool, defaultValue);
        OperatorListViewConfig flipped;
        // Both flags are stored as the opposite of their defaults before one is overwritten. For
        // the tool bar row, "FALSE" becomes "maybe" and the loaded flag must still be true.
        flipped.m_showToolBar = !flipped.m_showToolBar;
        flipped.m_hideOfflineOperators = !flipped.m_hideOfflineOperators;
        ConfigSectionData data = flipped.save();
        data.setString(key, QStringLiteral("maybe"));
        // Must be set up before load, and the test fails if the message never comes. The text has
        // MAYBE although "maybe" was stored, so the value is reported in upper case.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Invalid strValue: \"MAYBE\" ; TRUE or FALSE expected.");
        OperatorListViewConfig loaded;
        loaded.load(data);
        const bool read = key == QLatin1String("m_showToolBar") ? loaded.m_showToolBar
                                                                : loaded.m_hideOfflineOperators;
        QCOMPARE(read, defaultValue);
    }

    void storedInTheProfile()
    {
        operator_list_view_impl::registerOperatorListViewConfig();
        Profile* profile = m_config->getOrCreateProfile(QStringLiteral("Stored"));
        // config is a separate object, so the edits below reach the profile only through saveTo.
        OperatorListViewConfig config = OperatorListViewConfig::getFrom(profile);
        QVERIFY(config == OperatorListViewConfig());
        config.m_hideOfflineOperators = true;
        config.m_showRoomsColumn = false;
        config.saveTo(profile);
        QVERIFY(OperatorListViewConfig::getFrom(profile) == config);
        const QSettings settings;
        // The path is profile, profile name, section name, key. m_showToolBar was never changed
        // but is expected too, since a save writes the flags that still have their defaults.
        QCOMPARE(settings.value("profile/Stored/operatorTable/m_hideOfflineOperators").toString(),
                 QStringLiteral("TRUE"));
        QCOMPARE(settings.value("profile/Stored/operatorTable/m_showRoomsColumn").toString(),
                 QStringLiteral("FALSE"));
        QCOMPARE(settings.value("profile/Stored/operatorTable/m_showToolBar").toString(),
                 QStringLiteral("TRUE"));

        // Registering again keeps what is stored.
        operator_list_view_impl::registerOperatorListViewConfig();
        QVERIFY(OperatorListViewConfig::getFrom(profile) == config);
        // Still one section, so the second registration added no duplicate.
        QCOMPARE(profile->configSections().sections().size(), 1);
    }

    void missingSectionGivesTheDefaults()
    {
        const ConfigSections empty;
        // Falling back to the defaults is not silent: the missing section is reported as critical,
        // and the expectation has to be in place before getFrom runs.
        QTest::ignoreMessage(QtCriticalMsg, "\"ConfigSection not found by "
                                            "configSectionClassName=operator_list_view_impl::"
                                            "OperatorListViewConfig\"");
        QVERIFY(OperatorListViewConfig::getFrom(empty) == OperatorListViewConfig());
    }

private:
    // Held by pointer so that it can be built after the names are set and destroyed before the
    // application object goes away.
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_GUILESS_MAIN(OperatorListViewConfigTest)
#include "tst_operator_list_view_config.moc"
