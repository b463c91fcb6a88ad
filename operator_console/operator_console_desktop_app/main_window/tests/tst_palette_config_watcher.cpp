/*
 * Checks that a window's palette and icon follow the palette settings of its profile. The tests
 * write a PaletteConfig to the profile, make a PaletteConfigWatcher for the window and compare the
 * window's MPalette and icon with values worked out in the test. Settings saved while a watcher
 * exists take effect through the event loop, so the tests wait for them. The icon also depends on
 * the window's firstFrameShown signal, which the tests emit by hand.
 */
#include "config_sections.h"
#include "generous_wait.h"
#include "graphics/color_filter.h"
#include "impl/palette_config_watcher.h"
#include "login_config.h"
#include "palette/m_palette.h"
#include "palette_settings/palette_config.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using main_window_impl::PaletteConfigWatcher;

namespace {

// Ascending, because availableSizes() is compared with this list in order. iconSheet() has the
// same five numbers written into its width, so a size added here has to be added there too.
const QList<int> iconSides{16, 24, 32, 48, 64};

} // namespace

class PaletteConfigWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new window and profile for each test and data row, so settings saved by one do not
        // reach the next. The profile is loaded with the PaletteConfig section that the tests then
        // read with getFrom().
        m_fixture = std::make_unique<ViewContextFixture>();
        m_fixture->profile()->reload(ConfigSections({new PaletteConfig}));
    }
    void cleanup() { m_fixture.reset(); }

    void paletteFromTheFilteredTint_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("lightness");
        QTest::newRow("dark") << true << QColor("#3a6ea5") << -40 << 25;
        QTest::newRow("dark, unfiltered") << true << QColor("#a53a6e") << 0 << 0;
        QTest::newRow("light") << false << QColor("#3aa56e") << 30 << -20;
    }
    void paletteFromTheFilteredTint()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, tint);
        QFETCH(int, saturation);
        QFETCH(int, lightness);
        PaletteConfig config = PaletteConfig::getFrom(profile());
        config.m_useSystemMode = false;
        config.m_isDarkMode = dark;
        // The other mode's values must not be read.
        (dark ? config.m_tintColorDark : config.m_tintColorLight) = tint;
        (dark ? config.m_saturationDark : config.m_saturationLight) = saturation;
        (dark ? config.m_lightnessDark : config.m_lightnessLight) = lightness;
        (dark ? config.m_tintColorLight : config.m_tintColorDark) = QColor(Qt::red);
        (dark ? config.m_saturationLight : config.m_saturationDark) = 77;
        (dark ? config.m_lightnessLight : config.m_lightnessDark) = -77;
        config.saveTo(profile());

        // The settings are saved before the watcher is made and nothing is waited for, so making
        // the watcher has to be enough to apply them.
        new PaletteConfigWatcher(m_fixture->context(), window());
        MPalette* palette = MPalette::forObject(window());
        QVERIFY(palette != MPalette::defaultPalette());
        // As a QObject child of the profile, the palette is deleted with the profile and not with
        // the window.
        QCOMPARE(palette->parent(), static_cast<QObject*>(profile()));

        // The expected palette is built by hand in the same order: filter the tint first, then
        // derive the mode's colours from the result. In the row "dark", #3a6ea5 goes through the
        // filter with -40 and 25 before setDarkPalette() gets it.
        MPalette expected;
        QColor filtered = tint;
        ColorFilter(0, saturation, lightness, QColor()).apply(filtered);
        if (dark)
            expected.setDarkPalette(filtered);
        else
            expected.setLightPalette(filtered);
        QCOMPARE(palette->tint(), expected.tint());
        for (int level = 0; level < 4; ++level)
            QCOMPARE(palette->bg(level), expected.bg(level));
        QCOMPARE(palette->text(0), expected.text(0));
        QCOMPARE(palette->accent(), expected.accent());
    }

    void iconInTheModesColours()
    {
        PaletteConfig config = PaletteConfig::getFrom(profile());
        config.m_useSystemMode = false;
        config.m_isDarkMode = false;
        config.saveTo(profile());
        new PaletteConfigWatcher(m_fixture->context(), window());
        // None of its own until the window's first frame is out.
        QVERIFY(window()->windowIcon().isNull());
        emit window()->firstFrameShown();
        QList<QSize> sizes;
        for (int side : iconSides)
            sizes << QSize(side, side);
        QCOMPARE(window()->windowIcon().availableSizes(), sizes);
        checkIconColours(false);
        const QImage light = iconSheet();

        config.m_isDarkMode = true;
        config.saveTo(profile());
        // The change arrives through the event loop, hence the retry. The icon is then checked
        // without one, so it must have been replaced by the time the palette reads as dark.
        QTRY_VERIFY(MPalette::forObject(window())->isDark());
        QCOMPARE(window()->windowIcon().availableSizes(), sizes);
        checkIconColours(true);
        const QImage dark = iconSheet();

        // And back.
        config.m_isDarkMode = false;
        config.saveTo(profile());
        QTRY_VERIFY(!MPalette::forObject(window())->isDark());
        checkIconColours(false);

        QImage sheet(light.width(), light.height() * 2, QImage::Format_ARGB32);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, light);
        painter.drawImage(0, light.height(), dark);
        painter.end();
        QVERIFY(sheet.save(QCoreApplication::applicationDirPath() + "/main_window_icon.png"));
    }

    // A change of the palette before the first frame makes no icon either;
    // the frame then brings the icon of the palette as it stands.
    void iconOfThePaletteAtTheFirstFrame()
    {
        PaletteConfig config = PaletteConfig::getFrom(profile());
        config.m_useSystemMode = false;
        config.m_isDarkMode = false;
        config.saveTo(profile());
        new PaletteConfigWatcher(m_fixture->context(), window());
        // Made after the watcher, so the spy counts what follows: nothing for the switch to dark,
        // then exactly one change for the first frame.
        QSignalSpy iconChanges(window(), &QWidget::windowIconChanged);
        config.m_isDarkMode = true;
        config.saveTo(profile());
        QTRY_VERIFY(MPalette::forObject(window())->isDark());
        QCOMPARE(iconChanges.count(), 0);
        emit window()->firstFrameShown();
        QCOMPARE(iconChanges.count(), 1);
        checkIconColours(true);
    }

    // A near-black tint can give a background equal to the dots' colour:
    // the square must not turn white with the dots.
    void iconWhenTheBackgroundMatchesTheDots()
    {
        // Looks for a grey from 0 to 15 whose dark palette has #010101 as bg(2). The candidate
        // goes through the filter with zeros because the watcher filters the tint too; the grey is
        // kept unfiltered, since that is what the settings hold.
        QColor tint;
        for (int grey = 0; grey < 16 && !tint.isValid(); ++grey) {
            QColor candidate(grey, grey, grey);
            ColorFilter(0, 0, 0, QColor()).apply(candidate);
            MPalette probe;
            probe.setDarkPalette(candidate);
            if (probe.bg(2).name() == "#010101")
                tint = QColor(grey, grey, grey);
        }
        QVERIFY(tint.isValid());
        PaletteConfig config = PaletteConfig::getFrom(profile());
        config.m_useSystemMode = false;
        config.m_isDarkMode = true;
        config.m_tintColorDark = tint;
        config.m_saturationDark = 0;
        config.m_lightnessDark = 0;
        config.saveTo(profile());
        new PaletteConfigWatcher(m_fixture->context(), window());
        emit window()->firstFrameShown();
        // Confirms that the watcher arrived at the colour found by the search; otherwise the icon
        // check would pass without the two colours having met.
        QCOMPARE(MPalette::forObject(window())->bg(2).name(), "#010101");
        checkIconColours(true);
    }

    void updateLeavingThePaletteAloneRebuildsNothing()
    {
        new PaletteConfigWatcher(m_fixture->context(), window());
        emit window()->firstFrameShown();
        QSignalSpy paletteChanges(MPalette::forObject(window()), &MPalette::changed);
        QSignalSpy iconChanges(window(), &QWidget::windowIconChanged);

        LoginConfig login = LoginConfig::getFrom(profile());
        login.m_szOperatorLogin = "someone else";
        login.saveTo(profile());
        // The spy is made after saveTo() and still has to catch the update, so this relies on the
        // profile announcing it later, from the event loop.
        QSignalSpy updates(profile(), &Profile::profileUpdated);
        QVERIFY(updates.wait(generousWaitMs));
        QCOMPARE(paletteChanges.count(), 0);
        QCOMPARE(iconChanges.count(), 0);

        // The spies do see a change of the palette settings.
        PaletteConfig config = PaletteConfig::getFrom(profile());
        // Both modes are changed because this test does not fix which one is in use.
        config.m_lightnessLight += 10;
        config.m_lightnessDark += 10;
        config.saveTo(profile());
        QVERIFY(updates.wait(generousWaitMs));
        QCOMPARE(paletteChanges.count(), 1);
        QCOMPARE(iconChanges.count(), 1);
    }

private:
    Profile* profile() const { return m_fixture->profile(); }
    MainWindow* window() const { return m_fixture->window(); }

    // Square (above the bubble) and the middle dot.
    void checkIconColours(bool dark)
    {
        const QColor square = dark ? MPalette::forObject(window())->bg(2) : QColor("#ffffff");
        const QColor dots = dark ? QColor("#ffffff") : QColor("#010101");
        for (int side : iconSides) {
            const QImage image = window()->windowIcon().pixmap(side, side).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // Points are given on a 64 by 64 grid and scaled with integer division: for side 24,
            // (32, 6) is read at pixel (12, 2) and (32, 28) at pixel (12, 10).
            const auto at = [&](int x, int y) {
                return image.pixelColor(x * side / 64, y * side / 64).name();
            };
            QCOMPARE(at(32, 6), square.name());
            // At 16 px a dot is a blur of two pixels.
            if (side >= 24)
                QCOMPARE(at(32, 28), dots.name());
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }

    // The five sizes in a row on a grey strip, so that the white square shows.
    QImage iconSheet() const
    {
        // Five icons and six gaps of 8 give 184 + 48 = 232 pixels across; the height is the
        // largest icon with 8 above and below. The icons start at x = 8, 32, 64, 104 and 160.
        QImage sheet(16 + 24 + 32 + 48 + 64 + 6 * 8, 64 + 16, QImage::Format_ARGB32);
        sheet.fill(QColor("#9a9a9a"));
        QPainter painter(&sheet);
        int x = 8;
        for (int side : iconSides) {
            painter.drawPixmap(x, 8, window()->windowIcon().pixmap(side, side));
            x += side + 8;
        }
        return sheet;
    }

    std::unique_ptr<ViewContextFixture> m_fixture;
};

QTEST_MAIN(PaletteConfigWatcherTest)
#include "tst_palette_config_watcher.moc"
