/*
 * Checks how the palette section loads, saves and compares, and how its dark flag depends on the
 * system theme. A case fills a key and value store by hand, loads a PaletteConfig from it and
 * reads the members or the saved text back. Where the theme matters, a watcher over a fake backend
 * is created first and kept alive for the case; the config isn't handed it, but its results change
 * with it.
 */
#include "fake_system_theme_backend.h"
#include "palette_settings/palette_config.h"
#include "system_theme/system_theme_watcher.h"

#include "config_sections.h"

#include <QTest>

#include <memory>

namespace {

const QColor defaultTint(0x0A, 0x73, 0xFF);

// The first flag says whether the system theme can be read at all, the second whether it is dark.
// Callers must hold the result in a variable even if they don't read it, since dropping it
// destroys the watcher.
std::unique_ptr<SystemThemeWatcher> watcherWith(bool supported, bool dark)
{
    return std::make_unique<SystemThemeWatcher>(
        std::make_unique<FakeSystemThemeBackend>(supported, dark));
}

} // namespace

class TestPaletteConfig : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreGivesDarkNearlyGreyDefaultTint()
    {
        // The system is light here, yet the config below must come out dark: with system mode off,
        // the system's state has no say.
        const auto watcher = watcherWith(true, false);
        PaletteConfig config;
        config.load(ConfigSectionData());
        QCOMPARE(config.sectionName(), QStringLiteral("palette"));
        QCOMPARE(config.configSectionClassName(), QStringLiteral("PaletteConfig"));
        QVERIFY(!config.m_useSystemMode);
        QVERIFY(config.m_isDarkMode);
        QCOMPARE(config.m_tintColorLight, defaultTint);
        QCOMPARE(config.m_tintColorDark, defaultTint);
        QCOMPARE(config.m_saturationLight, -95);
        QCOMPARE(config.m_saturationDark, -85);
        QCOMPARE(config.m_lightnessLight, 0);
        QCOMPARE(config.m_lightnessDark, 0);
        QVERIFY(config.equals(PaletteConfig()));
    }

    void storedTint_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("hex name of red") << "#ff0000" << QColor(Qt::red);
        QTest::newRow("colour name") << "red" << QColor(Qt::red);
        QTest::newRow("upper-case hex") << "#66BE46" << QColor(0x66, 0xBE, 0x46);
        // Text that QColor can't parse must give the default tint, not an invalid colour.
        QTest::newRow("unparsable") << "not a colour" << defaultTint;
        QTest::newRow("empty") << "" << defaultTint;
    }

    void storedTint()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, expected);
        ConfigSectionData data;
        data.setString(QStringLiteral("m_tintColorLight"), stored);
        data.setString(QStringLiteral("m_tintColorDark"), stored);
        PaletteConfig config;
        config.load(data);
        QCOMPARE(config.m_tintColorLight, expected);
        QCOMPARE(config.m_tintColorDark, expected);
    }

    void roundTripWritesLowerCaseHex()
    {
        // These values differ from the defaults, so a member lost in saving or loading would show
        // up as a difference. The light tint stays at its default and must be written too.
        const auto watcher = watcherWith(false, false);
        PaletteConfig config;
        config.m_isDarkMode = false;
        config.m_tintColorDark = QColor(0xF4, 0x41, 0x9E);
        config.m_saturationDark = -10;
        config.m_saturationLight = 20;
        config.m_lightnessDark = -30;
        config.m_lightnessLight = 40;
        const ConfigSectionData data = config.save();
        // The empty fallback makes a missing key fail the comparison.
        QCOMPARE(data.getString(QStringLiteral("m_tintColorLight"), QString()),
                 QStringLiteral("#0a73ff"));
        QCOMPARE(data.getString(QStringLiteral("m_tintColorDark"), QString()),
                 QStringLiteral("#f4419e"));
        PaletteConfig loaded;
        loaded.load(data);
        QVERIFY(loaded.equals(config));
    }

    void systemModeFollowsTheSystemTheme()
    {
        const auto watcher = watcherWith(true, false);
        ConfigSectionData stored;
        stored.setBool(QStringLiteral("m_useSystemMode"), true);
        // The stored flag contradicts the light system on purpose: while following the system,
        // load() replaces it, and save() writes the replaced value.
        stored.setBool(QStringLiteral("m_isDarkMode"), true);
        PaletteConfig config;
        config.load(stored);
        QVERIFY(config.followsSystemTheme());
        QVERIFY(!config.m_isDarkMode);
        QCOMPARE(config.save().getString(QStringLiteral("m_isDarkMode"), QString()),
                 QStringLiteral("FALSE"));
    }

    void systemModeOffWhereUnsupported()
    {
        // An unsupported backend's dark state must be ignored, so the stored light mode stays in
        // force.
        const auto watcher = watcherWith(false, true);
        ConfigSectionData stored;
        stored.setBool(QStringLiteral("m_useSystemMode"), true);
        stored.setBool(QStringLiteral("m_isDarkMode"), false);
        PaletteConfig config;
        config.load(stored);
        QVERIFY(!config.followsSystemTheme());
        QVERIFY(!config.m_isDarkMode);

        // Unlike load(), which keeps a stored choice for later, the setter leaves the member false
        // where the system theme is unsupported.
        config.setUseSystemMode(true);
        QVERIFY(!config.m_useSystemMode);
    }

    // A start before the portal answers (autostart at login) must not lose the
    // user's choice: the section is saved back on every profile switch.
    void storedSystemModeSurvivesAStartWithoutThePortal()
    {
        ConfigSectionData stored;
        stored.setBool(QStringLiteral("m_useSystemMode"), true);
        stored.setBool(QStringLiteral("m_isDarkMode"), true);
        ConfigSectionData savedWithoutPortal;
        {
            // The inner scope ends this watcher before the next one is created. Without support
            // the stored dark flag stays as it is, and the system mode choice must pass through
            // save() although it has no effect.
            const auto watcher = watcherWith(false, false);
            PaletteConfig config;
            config.load(stored);
            QVERIFY(!config.followsSystemTheme());
            QVERIFY(config.m_isDarkMode);
            savedWithoutPortal = config.save();
        }
        const auto watcher = watcherWith(true, false);
        PaletteConfig config;
        // With support back, the saved choice takes effect again and the light system turns the
        // dark flag from true to false.
        config.load(savedWithoutPortal);
        QVERIFY(config.followsSystemTheme());
        QVERIFY(!config.m_isDarkMode);
    }

    void setUseSystemModeWhereSupported()
    {
        const auto watcher = watcherWith(true, true);
        PaletteConfig config;
        config.setUseSystemMode(true);
        QVERIFY(config.m_useSystemMode);
        config.setUseSystemMode(false);
        QVERIFY(!config.m_useSystemMode);
    }

    void sectionsDifferingInOneMemberAreNotEqual()
    {
        PaletteConfig other;
        other.m_lightnessDark = 1;
        QVERIFY(!PaletteConfig().equals(other));
        PaletteConfig sameColour;
        // A colour parsed from text must equal the same colour built from numbers, or a reloaded
        // default would look changed.
        sameColour.m_tintColorLight = QColor(QStringLiteral("#0a73ff"));
        QVERIFY(PaletteConfig().equals(sameColour));
    }

    void missingSectionGivesTheDefault()
    {
        // Must come before the call. It also fails the test if the message isn't logged, and the
        // inner quotes belong to the expected text.
        QTest::ignoreMessage(QtCriticalMsg,
                             "\"ConfigSection not found by configSectionClassName=PaletteConfig\"");
        // The temporary ConfigSections is gone after this statement, so the returned default must
        // not live inside it.
        const PaletteConfig& config = PaletteConfig::getFrom(ConfigSections());
        QVERIFY(config.equals(PaletteConfig()));
    }
};

QTEST_MAIN(TestPaletteConfig)
#include "tst_palette_config.moc"
