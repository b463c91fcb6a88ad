/*
 * Checks how the message editor's view settings are derived from a profile's stored configuration
 * and when a change is announced. The tests save a section to the profile, let the event loop
 * deliver the update, and then look at the getters or count the updated signals. One profile
 * serves the whole run, so values stored by one test remain for those after it.
 */
#include "impl/text_message_editor_view_config_impl.h"

#include "application_config.h"
#include "fonts/typography.h"
#include "general_config.h"
#include "profile.h"
#include "regional_config.h"
#include "text_message_editor_config.h"

#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using input_pane_impl::TextMessageEditorViewConfigImpl;

namespace {

using ProfileChange = std::function<void(Profile*)>;

// The profile's update arrives on the next pass of the event loop.
void deliverProfileUpdates()
{
    QCoreApplication::processEvents();
    // The second pass picks up what handlers in the first one queue.
    QCoreApplication::processEvents();
}

void storeEditor(Profile* profile, const std::function<void(TextMessageEditorConfig&)>& change)
{
    // The section is read, changed and saved as a whole, so settings that the change does not
    // touch keep their stored values.
    TextMessageEditorConfig config = TextMessageEditorConfig::getFrom(profile);
    change(config);
    config.saveTo(profile);
}

} // namespace

class TextMessageEditorViewConfigImplTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("input_pane_view_config"));
        QSettings().clear();
        m_config = std::make_unique<ApplicationConfig>();
        // The sections are registered before the profile is made, so it is created with them
        // already known.
        m_config->registerProfileConfigSections(
            ConfigSections({new TextMessageEditorConfig, new RegionalConfig, new GeneralConfig}));
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }

    // Updates still queued by an earlier test reach nobody's spy.
    void init() { deliverProfileUpdates(); }

    void cleanupTestCase() { m_config.reset(); }

    void updatedForTheEditorsSettingsOnly_data()
    {
        QTest::addColumn<ProfileChange>("change");
        QTest::addColumn<int>("updates");
        // The changes work on the stored value, because a fixed value might already be stored and
        // then no update would follow. The remainder keeps the mode within 0 to 6, so 6 goes on to
        // 0.
        QTest::newRow("Enter-key mode") << ProfileChange([](Profile* p) {
            storeEditor(p, [](auto& c) { c.m_enterKeyBehavior = (c.m_enterKeyBehavior + 1) % 7; });
        }) << 1;
        QTest::newRow("zoom") << ProfileChange([](Profile* p) {
            storeEditor(p, [](auto& c) { c.m_zoomPercent += 10; });
        }) << 1;
        QTest::newRow("font family") << ProfileChange([](Profile* p) {
            storeEditor(p, [](auto& c) { c.m_fontFamily += QStringLiteral(" Other"); });
        }) << 1;
        QTest::newRow("right to left") << ProfileChange([](Profile* p) {
            RegionalConfig config = RegionalConfig::getFrom(p);
            config.m_bUseRTL = !config.m_bUseRTL;
            config.saveTo(p);
        }) << 1;
        // This save really changes the profile, but in a section the editor's view does not use,
        // so the view must stay silent.
        QTest::newRow("another section") << ProfileChange([](Profile* p) {
            GeneralConfig config = GeneralConfig::getFrom(p);
            config.m_bShowAwayWhenLogin = !config.m_bShowAwayWhenLogin;
            config.saveTo(p);
        }) << 0;
        QTest::newRow("the same values saved again")
            << ProfileChange([](Profile* p) { storeEditor(p, [](auto&) {}); }) << 0;
    }
    void updatedForTheEditorsSettingsOnly()
    {
        QFETCH(ProfileChange, change);
        QFETCH(int, updates);
        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        QSignalSpy updated(&viewConfig, &TextMessageEditorViewConfig::updated);
        // The view and the spy exist before the change, and the count is taken only after
        // delivery, since the signal does not come during the save.
        change(m_profile);
        deliverProfileUpdates();
        QCOMPARE(updated.size(), updates);
    }

    void enterKeyBehaviorAsStored_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("6") << 6 << 6;
        // 9 and -4 are no known modes and fall back to 0, while 3 and 6 come through as stored.
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("-4") << -4 << 0;
    }
    void enterKeyBehaviorAsStored()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        storeEditor(m_profile, [stored](auto& c) { c.m_enterKeyBehavior = stored; });
        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        // The fallback logs the stored number. The message is announced only for rows that fall
        // back, as QTest fails a test whose expected message is missing.
        if (stored != expected)
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable(QStringLiteral("Unexpected value: %1").arg(stored)));
        QCOMPARE(viewConfig.enterKeyBehavior().toInt(), expected);
    }

    void fontsFollowFamilyAndZoom()
    {
        storeEditor(m_profile, [](auto& c) {
            c.m_zoomPercent = 150;
            c.m_fontFamily = QStringLiteral("DejaVu Serif");
        });
        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        const Typography& typography = Typography::instance();
        const double input = typography.inputFont().pointSizeF();
        // The input font is 1.5 points larger than the application's. With an application font of
        // 9 points it has 10.5, and 15.75 at 150 percent.
        QCOMPARE(input, typography.applicationFont().pointSizeF() + 1.5);

        const QFont font = viewConfig.font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(font.pointSizeF(), input * 1.5);

        // The default font follows the zoom but not the stored family: it keeps the monospaced
        // one.
        const QFont defaultFont = viewConfig.defaultFont();
        QCOMPARE(defaultFont.family(), typography.monospacedFont().family());
        QCOMPARE(defaultFont.pointSizeF(), input * 1.5);
    }

    void zoomScalesAFontInPixels_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pixels");
        QTest::newRow("100") << 100 << 16;
        QTest::newRow("150") << 150 << 24;
        QTest::newRow("50") << 50 << 8;
        // A zoom of 0 would otherwise give a font of no size. The other rows are plain
        // percentages: 16 * 150 / 100 = 24.
        QTest::newRow("0 counts as 100") << 0 << 16;
    }
    void zoomScalesAFontInPixels()
    {
        QFETCH(int, zoom);
        QFETCH(int, pixels);
        QFont base;
        // A font sized in pixels reports a point size of -1, so the zoom has to be applied to the
        // pixels instead.
        base.setPixelSize(16);
        const QFont font =
            TextMessageEditorViewConfigImpl::editorFont(base, QStringLiteral("DejaVu Sans"), zoom);
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    }

    void layoutDirectionIsStored()
    {
        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        // Earlier tests may have left either direction stored. Starting from left to right, and
        // delivering that update before the spy exists, makes the next call a real change and the
        // only one counted.
        viewConfig.setLayoutDirection(Qt::LeftToRight);
        deliverProfileUpdates();
        QSignalSpy updated(&viewConfig, &TextMessageEditorViewConfig::updated);
        viewConfig.setLayoutDirection(Qt::RightToLeft);
        // The stored value and the getter change at once; only the updated signal waits for the
        // event loop.
        QVERIFY(RegionalConfig::getFrom(m_profile).m_bUseRTL);
        QCOMPARE(viewConfig.layoutDirection(), Qt::RightToLeft);
        deliverProfileUpdates();
        QCOMPARE(updated.size(), 1);
        viewConfig.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(viewConfig.layoutDirection(), Qt::LeftToRight);
        QVERIFY(!RegionalConfig::getFrom(m_profile).m_bUseRTL);
    }

    void policies()
    {
        TextMessageEditorViewConfigImpl viewConfig(m_profile, nullptr);
        QVERIFY(viewConfig.isSymbolicEmoticonsUsed());
        QVERIFY(viewConfig.isFilesAndImagesAccepted());
        QVERIFY(!viewConfig.isPopupBoxMenuUsed());
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_profile = nullptr;
};

QTEST_MAIN(TextMessageEditorViewConfigImplTest)

#include "tst_text_message_editor_view_config_impl.moc"
