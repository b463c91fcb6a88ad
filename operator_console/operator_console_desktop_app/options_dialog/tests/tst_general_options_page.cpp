/*
 * Tests the general page against two stored sections, the common one and the profile's, and
 * against the autostart entry on disk. Before each test, init() restores the same starting state
 * in all three, after which a test stores what it needs and calls openPage(), so the page loads
 * that. The config lives for the whole run, and the widget is replaced on every opening. Much of
 * the code is about what must not happen: opening changes nothing, and saving leaves keys the
 * operator cannot edit as they were.
 */
#include "impl/general_options_page.h"

#include "common_config.h"
#include "config.h"
#include "general_config.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "startup_manager/startup_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using options_dialog_impl::GeneralOptionsPage;

namespace {

// Built from the application name, so the file changes when the name does. With XDG_CONFIG_HOME at
// /tmp/c and the name general_options_page it is /tmp/c/autostart/general_options_page.desktop.
QString generalAutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QCoreApplication::applicationName() +
           QStringLiteral(".desktop");
}

void storeLaunchWhenOsStarts(bool enabled)
{
    // Reads the section first and changes one field, so its other values are written back as they
    // were.
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::instance());
    common.m_isLaunchWhenOsStartsEnabled = enabled;
    common.saveTo(ApplicationConfig::instance());
}

void writeAutostartEntry()
{
    // A failed QVERIFY returns from this helper only, not from the test that called it. It also
    // needs a function returning void.
    QVERIFY(QDir().mkpath(QFileInfo(generalAutostartFile()).absolutePath()));
    QFile file(generalAutostartFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The tests look only at whether the file exists, so a header line is enough.
    file.write("[Desktop Entry]\n");
}

// Keeps the order of the boxes, so comparing two results checks their order as well as their
// texts.
QStringList labelTexts(const QList<MCheckBox*>& boxes)
{
    QStringList texts;
    for (const MCheckBox* box : boxes)
        texts << box->text();
    return texts;
}

} // namespace

class TestGeneralOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test process has its own empty XDG_CONFIG_HOME: never the real one.
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
        // The application name is not set yet, but only the folder counts for this check, and it
        // must pass before any test writes or removes an entry.
        QVERIFY(generalAutostartFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("general_options_page"));
        // Must follow the two names, which decide the store a default QSettings opens, and precede
        // Config, so that the config starts from an empty store.
        QSettings().clear();
        m_config = std::make_unique<Config>(nullptr);
        m_profile = m_config->findProfile(QStringLiteral("default"));
        QVERIFY(m_profile);
    }

    // Runs before each test and each data row: default general section, launch choice on, no entry
    // on disk. Tests that need another state set it up after this.
    void init()
    {
        GeneralConfig().saveTo(m_profile);
        storeLaunchWhenOsStarts(true);
        QFile::remove(generalAutostartFile());
    }

    void cleanup() { delete m_widget; }
    // By now cleanup() has deleted the last widget, so nothing on screen still uses the profile.
    void cleanupTestCase() { m_config.reset(); }

    void identityAndTexts()
    {
        GeneralOptionsPage* page = openPage();
        QCOMPARE(page->saveMode(), int(OptionsPage::DefaultSaveMode));
        QCOMPARE(page->title(), QStringLiteral("General"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("GeneralConfig"));
        QVERIFY(!page->icon().isNull());

        QCOMPARE(page->launchWhenOsStartsCheckBox()->text(),
                 QStringLiteral("Launch Quillmere Console when Linux starts"));
        QCOMPARE(page->autostartCheckBox()->text(),
                 QStringLiteral("Open profile \"default\" when Quillmere Console starts"));
        QCOMPARE(page->hideInSysTrayCheckBox()->text(),
                 QStringLiteral("Hide Main Window into System Tray when Quillmere Console starts"));
        QCOMPARE(page->hideWhenCloseCheckBox()->text(),
                 QStringLiteral("Hide Quillmere Console to System Tray when I try to close it"));
        // The launch choice is offered here: the session's autostart entry is
        // the same facility.
        QVERIFY(page->launchWhenOsStartsCheckBox()->isVisible());
        // The box is hidden, yet it still carries the stored value, which unseenKeysSurviveASave()
        // relies on.
        QVERIFY(!page->showAwayWhenSystemIsLockedCheckBox()->isVisible());

        QStringList groupTitles;
        for (const MGroupBox* group : page->findChildren<MGroupBox*>())
            groupTitles << group->titleWidget()->text();
        // Fixes the order of the groups too, and the lookup by index below depends on it: 2 is "
        // System Tray ".
        QCOMPARE(groupTitles, (QStringList{" Startup ", " My Status ", " System Tray "}));
        const QList<MGroupBox*> groups = page->findChildren<MGroupBox*>();
        // The expected texts come from the page's own boxes, so this pins down which boxes are in
        // the group and in what order, not their wording. The search covers direct children only,
        // so boxes nested deeper would not count.
        QCOMPARE(labelTexts(groups.at(2)->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly)),
                 labelTexts({page->hideWhenMinimizedCheckBox(), page->hideWhenCloseCheckBox(),
                             page->showNumberOfVisitorsCheckBox()}));
    }

    // The name shows as it is: markup and placeholders in it stay text.
    void theProfileLabelFollowsARename()
    {
        const QString name = QStringLiteral("Night <b>shift &amp; %1 %2");
        m_config->renameProfile(QStringLiteral("default"), name);
        GeneralOptionsPage* page = openPage();
        // Joined with + on purpose: passing the name through arg() could treat its %1 and %2 as
        // places to fill.
        QCOMPARE(page->autostartCheckBox()->text(),
                 QStringLiteral("Open profile \"") + name +
                     QStringLiteral("\" when Quillmere Console starts"));
        // Restores the name the other tests expect. The page stays open meanwhile, so load() alone
        // has to bring the label up to date.
        m_config->renameProfile(name, QStringLiteral("default"));
        page->load();
        QCOMPARE(page->autostartCheckBox()->text(),
                 QStringLiteral("Open profile \"default\" when Quillmere Console starts"));
    }

    void inactiveMinutesAreBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // The allowed range is 1 to 999: 0 and -20 both rise to 1, 5000 drops to 999, and 42
        // passes unchanged.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -20 << 1;
        QTest::newRow("above") << 5000 << 999;
        QTest::newRow("inside") << 42 << 42;
    }

    void inactiveMinutesAreBounded()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        GeneralConfig config;
        config.m_iShowAwayWhenInactiveMin = stored;
        config.saveTo(m_profile);
        GeneralOptionsPage* page = openPage();
        QCOMPARE(page->showAwayWhenInactiveMinSpinBox()->value(), shown);
        // Bounding a stored value while loading does not count as an edit by the operator. Saving
        // still writes the bounded number, so the stored 5000 becomes 999.
        QVERIFY(!page->hasUnsavedChanges());
        page->save();
        QCOMPARE(GeneralConfig::getFrom(m_profile).m_iShowAwayWhenInactiveMin, shown);
    }

    void theAwaySwitchEnablesTheMinutes()
    {
        GeneralOptionsPage* page = openPage();
        MCheckBox* away = page->showAwayWhenInactiveCheckBox();
        QVERIFY(away->isChecked());
        QVERIFY(page->showAwayWhenInactiveMinSpinBox()->isEnabled());
        away->setCheckedWithNotify(false, false);
        QVERIFY(!page->showAwayWhenInactiveMinSpinBox()->isEnabled());
        QVERIFY(page->hasUnsavedChanges());
        away->setCheckedWithNotify(true, false);
        QVERIFY(page->showAwayWhenInactiveMinSpinBox()->isEnabled());

        // The second half covers loading: with the switch stored as off, the minutes must be
        // disabled from the start, without any toggle. The reopening also deletes the box that the
        // earlier pointer refers to.
        GeneralConfig config;
        config.m_bShowAwayWhenInactive = false;
        config.saveTo(m_profile);
        page = openPage();
        QVERIFY(!page->showAwayWhenInactiveMinSpinBox()->isEnabled());
    }

    void openingLeavesTheAutostartEntryAlone_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("entryBefore");
        // Choice and entry contradict each other in both rows. If opening the page applied the
        // choice, the first row would gain a file and the second would lose one.
        QTest::newRow("on, no entry") << true << false;
        QTest::newRow("off, an entry") << false << true;
    }

    void openingLeavesTheAutostartEntryAlone()
    {
        QFETCH(bool, stored);
        QFETCH(bool, entryBefore);
        storeLaunchWhenOsStarts(stored);
        if (entryBefore)
            writeAutostartEntry();
        const QDir folder(QFileInfo(generalAutostartFile()).absolutePath());
        // The whole folder is compared as well, so an entry written under another name would show.
        // If the folder does not exist, the list is empty.
        const QStringList before = folder.entryList(QDir::Files);
        GeneralOptionsPage* page = openPage();
        QCOMPARE(page->launchWhenOsStartsCheckBox()->isChecked(), stored);
        QCOMPARE(QFile::exists(generalAutostartFile()), entryBefore);
        QCOMPARE(folder.entryList(QDir::Files), before);
    }

    // Common section, then the autostart entry, then the profile's section.
    void savingAppliesTheLaunchChoiceBetweenTheTwoSections_data()
    {
        QTest::addColumn<bool>("launch");
        QTest::newRow("unchecked removes the entry") << false;
        QTest::newRow("checked writes the entry") << true;
    }

    void savingAppliesTheLaunchChoiceBetweenTheTwoSections()
    {
        QFETCH(bool, launch);
        // Stores the opposite of the choice to be made, so ticking or clearing the box is a real
        // change. The entry on disk is set to match: for launch = false it exists and has to go.
        storeLaunchWhenOsStarts(!launch);
        if (!launch)
            writeAutostartEntry();
        // Lets notices still pending from the preparation arrive before anything listens for them.
        QCoreApplication::processEvents();

        QStringList events;
        // Declared after the list so that it is destroyed first. That cuts both connections before
        // the list their lambdas write to is gone.
        QObject context;
        connect(m_config.get(), &ApplicationConfig::configUpdated, &context,
                [&events] { events << QStringLiteral("common stored"); });
        connect(m_config.get(), &ApplicationConfig::profileUpdated, &context,
                [&events] { events << QStringLiteral("general stored"); });
        // Takes the place of the page's own setter and notes what is already in the store at the
        // moment it is called, then makes the real change to the entry.
        GeneralOptionsPage* page = openPage([&events, this](bool enabled) {
            const bool commonStored = CommonConfig::getFrom(ApplicationConfig::instance())
                                          .m_isLaunchWhenOsStartsEnabled == enabled;
            // Autologin serves as the marker: the page clears it below, so as long as the stored
            // section still has it on, the profile's section has not been saved.
            const bool generalStored = !GeneralConfig::getFrom(m_profile).m_bAutologin;
            events << QStringLiteral("autostart %1, common %2, general %3")
                          .arg(enabled ? "on" : "off", commonStored ? "stored" : "waiting",
                               generalStored ? "stored" : "waiting");
            StartupManager::setAutostartEnabled(enabled);
        });
        // Drops whatever opening the page reported, leaving only the events of the save.
        events.clear();
        page->launchWhenOsStartsCheckBox()->setCheckedWithNotify(launch, false);
        page->autologinCheckBox()->setCheckedWithNotify(false, false);
        page->save();
        // Checked before the event loop runs again, so the entry must be in place when save()
        // returns.
        QCOMPARE(QFile::exists(generalAutostartFile()), launch);
        // The two notices may arrive later through the event loop, so this waits for them. That is
        // why they stand after the setter's line although the common section was stored before it:
        // for launch = true the first line is "autostart on, common stored, general waiting".
        QTRY_COMPARE(events.size(), 3);
        QCOMPARE(events, (QStringList{QStringLiteral("autostart %1, common stored, general waiting")
                                          .arg(launch ? "on" : "off"),
                                      "common stored", "general stored"}));
        QCOMPARE(CommonConfig::getFrom(m_config.get()).m_isLaunchWhenOsStartsEnabled, launch);
        // Read past the config classes to fix the stored form: upper-case words, not true and
        // false.
        QCOMPARE(
            QSettings().value("common_configs/common/m_isLaunchWhenOsStartsEnabled").toString(),
            launch ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }

    // Keys the page does not show, or never lets the operator change, keep
    // their stored values.
    void unseenKeysSurviveASave_data()
    {
        QTest::addColumn<bool>("lockedAway");
        QTest::newRow("locked away on") << true;
        QTest::newRow("locked away off") << false;
    }

    void unseenKeysSurviveASave()
    {
        QFETCH(bool, lockedAway);
        GeneralConfig config;
        config.m_sendFileDirPath = QStringLiteral("/srv/shared files/outgoing");
        config.m_showAwayWhenSystemIsLocked = lockedAway;
        config.saveTo(m_profile);
        GeneralOptionsPage* page = openPage();
        QCOMPARE(page->showAwayWhenSystemIsLockedCheckBox()->isChecked(), lockedAway);
        // A change the operator can make, so the save has something to write besides the keys
        // under test.
        page->hideWhenMinimizedCheckBox()->setCheckedWithNotify(true, false);
        page->save();
        GeneralConfig expected = config;
        expected.m_bHideWhenMinimized = true;
        // Compares the complete section, so exactly one key may differ from what was stored
        // before.
        QVERIFY(GeneralConfig::getFrom(m_profile) == expected);
    }

    void everyKeyRoundTrips()
    {
        GeneralConfig config;
        // Flags are flipped from their defaults instead of being set to fixed values, so each one
        // differs from a default section whatever that default is. A new flag needs a line here to
        // be covered.
        config.m_bAutostart = !config.m_bAutostart;
        config.m_bAutologin = !config.m_bAutologin;
        config.m_bHideInSysTray = !config.m_bHideInSysTray;
        config.m_bShowAwayWhenInactive = !config.m_bShowAwayWhenInactive;
        config.m_iShowAwayWhenInactiveMin = 7;
        config.m_bShowAwayWhenLogin = !config.m_bShowAwayWhenLogin;
        config.m_showAwayWhenScreenSaverIsActive = !config.m_showAwayWhenScreenSaverIsActive;
        config.m_showAwayWhenSystemIsLocked = !config.m_showAwayWhenSystemIsLocked;
        config.m_showNumberOfVisitorsInSystemTrayIcon =
            !config.m_showNumberOfVisitorsInSystemTrayIcon;
        config.m_bHideWhenMinimized = !config.m_bHideWhenMinimized;
        config.m_bHideWhenClose = !config.m_bHideWhenClose;
        config.saveTo(m_profile);
        GeneralOptionsPage* page = openPage();
        // Puts the defaults back behind the open page. The values found after the save can then
        // only have come from the page's controls, not from leftovers in the store.
        GeneralConfig().saveTo(m_profile);
        page->save();
        QVERIFY(GeneralConfig::getFrom(m_profile) == config);
    }

    // Light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        // Empty on success, otherwise the reason why the pictures could not be saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("general_page.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [](OptionsWidget* widget) { return new GeneralOptionsPage(widget); },
                        palette, 620);
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Replaces the previous widget and its page, so pointers from an earlier call must not be used
    // again. What the page should load has to be stored before the call. Only the test of the save
    // order passes a setter.
    GeneralOptionsPage* openPage(GeneralOptionsPage::AutostartSetter setter = {})
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* page = new GeneralOptionsPage(m_widget, std::move(setter));
        m_widget->addOptionsPage(page);
        m_widget->resize(900, 700);
        m_widget->show();
        QCoreApplication::processEvents();
        return page;
    }

    std::unique_ptr<Config> m_config;
    Profile* m_profile = nullptr;
    // Does not own the widget but turns null when it is deleted, so a second delete from cleanup()
    // or openPage() has no effect.
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(TestGeneralOptionsPage)
#include "tst_general_options_page.moc"
