/*
 * Exercises the map's options page inside a real options widget: what it shows for a new or an
 * already stored profile, which edits mark it modified, and what saving writes back. A test builds
 * a fixture on a profile name of its own, so values saved by one test do not reach another. The
 * profiles come from the ApplicationConfig that initTestCase makes and cleanupTestCase destroys,
 * so fixtures live only between those two. Stored values are checked through
 * GeoLocationMapConfig::getFrom, independently of the page's controls.
 */
#include "geo_location_map_view.h"
#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_options_page.h"
#include "impl/icons.h"

#include "application_config.h"
#include "mcheck_box/m_check_box.h"
#include "message_recorder.h"
#include "mspinbox/m_spin_box.h"
#include "mstyle/m_style.h"
#include "options_widget/options_widget.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "profile.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using geo_location_map_view_impl::GeoLocationMapConfig;
using geo_location_map_view_impl::GeoLocationMapOptionsPage;

namespace {

// One options widget with the page, for one profile.
struct MapPageFixture
{
    // With a palette, the page is made in it, as in the options dialog.
    explicit MapPageFixture(const QString& profileName, MPalette* palette = nullptr)
        : profile(ApplicationConfig::instance()->getOrCreateProfile(profileName))
        , widget(new OptionsWidget(profile))
    {
        // The watcher goes in before the page is created, so the page meets the palette from its
        // first moment instead of being recoloured later.
        if (palette) {
            new MPaletteWatcher(palette, widget);
            widget->setAutoFillBackground(true);
        }
        OptionsPage* created = GeoLocationMapView::createOptionsPage(widget);
        // Null if the factory makes a page of another class; freshProfileShowsTheDefaults checks
        // for that first.
        page = qobject_cast<GeoLocationMapOptionsPage*>(created);
        widget->addOptionsPage(created);
        widget->resize(640, 420);
        widget->show();
        QCoreApplication::processEvents();
    }
    ~MapPageFixture()
    {
        delete widget;
        // Objects handed to deleteLater would otherwise wait for an event loop and outlive the
        // fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Profile* profile;
    // Turns null if something else deletes the widget first, and the delete in the destructor then
    // does nothing.
    QPointer<OptionsWidget> widget;
    GeoLocationMapOptionsPage* page = nullptr;
};

// Writes the section straight to the profile, past the spin box, so that values outside its range
// get stored too. The grid is switched off because its default is on: a page that ignored the
// stored section would show it checked.
void storeInterval(const QString& profileName, int seconds)
{
    geo_location_map_view_impl::registerGeoLocationMapConfig();
    GeoLocationMapConfig stored;
    stored.m_showNewVisitorToolTipIntervalSec = seconds;
    stored.m_showGrid = false;
    stored.saveTo(ApplicationConfig::instance()->getOrCreateProfile(profileName));
}

QImage mapPagePicture(MPalette* palette)
{
    MapPageFixture f(QStringLiteral("Pictures"), palette);
    QImage image = f.widget->grab().toImage();
    // The picture is to count in plain pixels from here on: at ratio 2 the 640 × 420 widget gives
    // 1280 × 840 pixels, which would otherwise be drawn at half that size.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class GeoLocationMapOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("geo_location_map_options_page"));
        // Must exist before the first fixture, which reaches it through
        // ApplicationConfig::instance(). The names above are set earlier so that anything looked
        // up by them belongs to this test.
        m_config = std::make_unique<ApplicationConfig>();
    }

    void cleanupTestCase() { m_config.reset(); }

    void freshProfileShowsTheDefaults()
    {
        MapPageFixture f(QStringLiteral("Fresh"));
        QVERIFY(f.page);
        QCOMPARE(f.page->title(), "Geo-Location");
        QCOMPARE(f.page->configSectionClassName(), "GeoLocationMapConfig");
        QVERIFY(f.page->icon() == geo_location_map_view_impl::Icons::instance().optionsPageIcon);
        for (MCheckBox* box :
             {f.page->showClocksCheckBox(), f.page->showGridCheckBox(),
              f.page->showNightShadowCheckBox(), f.page->colorizeTimeZonesCheckBox()})
            QVERIFY2(box->isChecked(), qPrintable(box->text()));
        QCOMPARE(f.page->newVisitorIntervalSpinBox()->value(), 30);
        QCOMPARE(f.page->newVisitorIntervalSpinBox()->minimum(), 1);
        QCOMPARE(f.page->newVisitorIntervalSpinBox()->maximum(), 999);
        // Filling the controls from the profile must not count as an edit.
        QVERIFY(!f.page->hasUnsavedChanges());
    }

    void storedIntervalIsShownBoundedAndSavedBackOnlyOnSave_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // The page's range is 1 to 999, so 0 is raised to 1, 5000 is lowered to 999 and 45 passes
        // unchanged.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("too many") << 5000 << 999;
        QTest::newRow("in range") << 45 << 45;
    }
    void storedIntervalIsShownBoundedAndSavedBackOnlyOnSave()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        // Each row gets its own profile, such as Interval5000, so the value saved by one row is
        // not what the next one loads.
        const QString name = QStringLiteral("Interval%1").arg(stored);
        storeInterval(name, stored);
        // Must be listening before the fixture is built, since a warning would come while the page
        // loads the value.
        MessageRecorder recorder;
        MapPageFixture f(name);
        QCOMPARE(f.page->newVisitorIntervalSpinBox()->value(), shown);
        QVERIFY(!f.page->showGridCheckBox()->isChecked());
        // Bounded by the page, not by the spin box's complaint.
        QVERIFY(recorder.texts(QtWarningMsg).filter("MSpinbox").isEmpty());
        // Showing changes nothing stored.
        QCOMPARE(GeoLocationMapConfig::getFrom(f.profile).m_showNewVisitorToolTipIntervalSec,
                 stored);
        // Only now does the bounded value replace the stored one: 5000 stays in the profile until
        // this call and is 999 after it.
        f.page->save();
        QCOMPARE(GeoLocationMapConfig::getFrom(f.profile).m_showNewVisitorToolTipIntervalSec,
                 shown);
        QVERIFY(!GeoLocationMapConfig::getFrom(f.profile).m_showGrid);
    }

    // Changes three of the five controls and leaves grid and shadow alone. A control wired to a
    // neighbour's key would then show up either as a changed value that was not saved or as an
    // untouched one that was.
    void eachControlSavesItsOwnKey()
    {
        MapPageFixture f(QStringLiteral("Changed"));
        f.page->showClocksCheckBox()->setChecked(false);
        f.page->newVisitorIntervalSpinBox()->setValue(120);
        f.page->colorizeTimeZonesCheckBox()->setChecked(false);
        QVERIFY(f.page->hasUnsavedChanges());
        QSignalSpy updates(f.profile, &Profile::profileUpdated);
        f.page->save();
        const GeoLocationMapConfig& saved = GeoLocationMapConfig::getFrom(f.profile);
        QVERIFY(!saved.m_showClocksTimeZones);
        QVERIFY(saved.m_showGrid);
        QCOMPARE(saved.m_showNewVisitorToolTipIntervalSec, 120);
        QVERIFY(saved.m_showDayNightShadow);
        QVERIFY(!saved.m_colorizeTimeZones);
        // The signal comes through the event loop, hence the retrying check. Three changed keys
        // make one announcement, not three.
        QTRY_COMPARE(updates.size(), 1);
    }

    // Each of the five controls on its own must mark the page, or a change
    // made only there would be lost on closing.
    void everyControlMarksThePageModified_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* control : {"clocks", "grid", "interval", "shadow", "zones"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void everyControlMarksThePageModified()
    {
        QFETCH(QString, control);
        // A profile per control starts each row from the defaults, so every value set below is a
        // real change; 31 is one more than the default of 30.
        MapPageFixture f(QStringLiteral("Modified ") + control);
        QVERIFY(!f.page->hasUnsavedChanges());
        if (control == "clocks")
            f.page->showClocksCheckBox()->setChecked(false);
        else if (control == "grid")
            f.page->showGridCheckBox()->setChecked(false);
        else if (control == "interval")
            f.page->newVisitorIntervalSpinBox()->setValue(31);
        else if (control == "shadow")
            f.page->showNightShadowCheckBox()->setChecked(false);
        else
            f.page->colorizeTimeZonesCheckBox()->setChecked(false);
        QVERIFY(f.page->hasUnsavedChanges());
    }

    void savingUnchangedAnnouncesNothing()
    {
        MapPageFixture f(QStringLiteral("Unchanged"));
        QSignalSpy updates(f.profile, &Profile::profileUpdated);
        // A copy, not a reference, so that saving cannot change what the comparison is made
        // against.
        GeoLocationMapConfig before = GeoLocationMapConfig::getFrom(f.profile);
        f.page->save();
        // An announcement would arrive through the event loop. These passes give a wrongful one
        // time to come before the count is taken.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(updates.size(), 0);
        QVERIFY(GeoLocationMapConfig::getFrom(f.profile).equals(before));

        // The same spy sees a real change, so the check above can fail.
        f.page->showNightShadowCheckBox()->setChecked(false);
        f.page->save();
        QTRY_COMPARE(updates.size(), 1);
    }

    // The page in the options widget: light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // An empty string means success; otherwise it holds the reason, which becomes the failure
        // message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("geo_location_map_options_page.png"),
            [] { return lightAndDarkSheet(&mapPagePicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(GeoLocationMapOptionsPageTest)
#include "tst_geo_location_map_options_page.moc"
