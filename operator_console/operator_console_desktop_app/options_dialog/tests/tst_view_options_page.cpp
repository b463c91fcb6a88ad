/*
 * Checks the page with the four switches for menu bar, status bar, side bar and split mode.
 * viewSwitches and viewKeys list the switches and their stored keys in the same order, and one set
 * of data rows supplies the index of the key under test to three tests: loading, saving, and
 * following a change made elsewhere. The saving test also compares the whole settings store before
 * and after, so a stray write is noticed. Tests share one store, which init returns to default
 * view settings.
 */
#include "impl/view_options_page.h"

#include "config.h"
#include "mcheck_box/m_check_box.h"
#include "options_page_fixture.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "view_config.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QTest>

#include <memory>

using options_dialog_impl::ViewOptionsPage;

namespace {

// Index i here belongs to index i in viewKeys and to the "key" column of the data rows, so a new
// switch must be added to all of them at the same place.
QList<MCheckBox*> viewSwitches(const ViewOptionsPage* page)
{
    return {page->menuBarCheckBox(), page->statusBarCheckBox(), page->sideBarCheckBox(),
            page->splitModeCheckBox()};
}

// In the order of the page's switches.
QList<bool*> viewKeys(ViewConfig& config)
{
    // The pointers lead into the caller's object: writing through them changes that config, and
    // they are good only as long as it lives.
    return {&config.m_isMenuBarVisible, &config.m_isStatusBarVisible, &config.m_isSideBarVisible,
            &config.m_isSplitModeEnabled};
}

} // namespace

class TestViewOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_store = std::make_unique<OptionsPageTestConfig>(QStringLiteral("view_options_page"));
        // Borrowed from m_store, like the profile below; neither is used after cleanupTestCase.
        m_config = m_store->config.get();
        m_profile = m_store->profile;
        QVERIFY(m_profile);
    }

    void init()
    {
        ViewConfig().saveTo(m_profile);
        // Notifications from the reset are delivered here, so that they can't reach a page opened
        // by the test.
        QCoreApplication::processEvents();
    }

    void cleanup() { delete m_widget; }
    void cleanupTestCase() { m_store.reset(); }

    void identityAndLabels()
    {
        ViewOptionsPage* page = openPage();
        QCOMPARE(page->saveMode(), int(OptionsPage::DefaultSaveMode));
        QCOMPARE(page->title(), QStringLiteral("View"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("ViewConfig"));
        QVERIFY(!page->icon().isNull());
        QStringList labels;
        for (const MCheckBox* box : viewSwitches(page)) {
            labels << box->text();
            QCOMPARE(box->mode(), MCheckBox::CheckBoxMode);
        }
        QCOMPARE(labels,
                 (QStringList{"Show menu bar", "Show status bar", "Show side bar", "Split mode"}));
        // Menu bars can be hidden here, so the choice is offered.
        QVERIFY(!ViewConfig::isMenuBarAlwaysVisible());
        QVERIFY(page->menuBarCheckBox()->isVisible());
    }

    void storedValuesLoad_data()
    {
        // The row holds only an index from 0 to 3. Two other tests take their rows from here as
        // well, so a new row applies to all three.
        QTest::addColumn<int>("key");
        QTest::newRow("menu bar hidden") << 0;
        QTest::newRow("status bar hidden") << 1;
        QTest::newRow("side bar hidden") << 2;
        QTest::newRow("split mode on") << 3;
    }

    void storedValuesLoad()
    {
        QFETCH(int, key);
        ViewConfig config;
        // Flipping through the list changes config itself, which is then stored with just one key
        // off its default.
        const QList<bool*> keys = viewKeys(config);
        *keys.at(key) = !*keys.at(key);
        config.saveTo(m_profile);
        ViewOptionsPage* page = openPage();
        const QList<MCheckBox*> switches = viewSwitches(page);
        // All four are compared, not just the flipped one, so crossed keys are found: if the side
        // bar switch read the status bar key, row 1 would fail at index 2.
        for (int i = 0; i < switches.size(); ++i)
            QCOMPARE(switches.at(i)->isChecked(), *keys.at(i));
        // Filling the switches from the store is not an edit.
        QVERIFY(!page->hasUnsavedChanges());
    }

    // Each switch marks the page, and saving writes the four view keys and
    // nothing else.
    void savingWritesExactlyTheFourViewKeys_data() { storedValuesLoad_data(); }

    void savingWritesExactlyTheFourViewKeys()
    {
        QFETCH(int, key);
        ViewOptionsPage* page = openPage();
        MCheckBox* toggled = viewSwitches(page).at(key);
        const bool wasChecked = toggled->isChecked();
        QTest::mouseClick(toggled, Qt::LeftButton);
        QCOMPARE(toggled->isChecked(), !wasChecked);
        QVERIFY(page->hasUnsavedChanges());

        // Taken after the click and right before the save, so the difference between the two
        // snapshots is the work of save alone.
        const QMap<QString, QString> before = storedSettings();
        page->save();
        const QMap<QString, QString> after = storedSettings();
        QStringList written;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // value() gives an empty text for a missing key as well, so the second test is needed
            // to notice a new key whose value is empty.
            if (before.value(it.key()) != it.value() || !before.contains(it.key()))
                written << it.key();
        }
        // The loop above walks the new snapshot and can't see a key that has disappeared; this one
        // does.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
        const QString group = QStringLiteral("profile/default/view/");
        QStringList expected;
        for (const char* name : {"m_isMenuBarVisible", "m_isStatusBarVisible", "m_isSideBarVisible",
                                 "m_isSplitModeEnabled"})
            expected << group + QLatin1String(name);
        // Must come before the sort below, while the names still stand in switch order. The
        // toggled key has to be among those written; the other three may be written too, but
        // nothing outside the four.
        QVERIFY(written.contains(expected.at(key)));
        for (const QString& writtenKey : written)
            QVERIFY2(expected.contains(writtenKey), qPrintable(writtenKey));
        // The keys of a QMap come sorted, so the expected list is sorted as well: the side bar and
        // split mode then stand before the status bar.
        expected.sort();
        QCOMPARE(after.keys().filter(QStringLiteral("/view/")), expected);

        // Defaults with the one key flipped are what the store must now hold, which also proves
        // that the other three values did not change.
        ViewConfig config;
        const QList<bool*> keys = viewKeys(config);
        *keys.at(key) = !*keys.at(key);
        QVERIFY(ViewConfig::getFrom(m_profile) == config);
    }

    // The window's toggle actions write the same keys while the page may be
    // open: the switch follows without marking the page, an edit of another
    // switch waiting for Apply stays, and saving keeps both.
    void switchesFollowKeysChangedElsewhere_data() { storedValuesLoad_data(); }

    void switchesFollowKeysChangedElsewhere()
    {
        QFETCH(int, key);
        ViewOptionsPage* page = openPage();
        const QList<MCheckBox*> switches = viewSwitches(page);
        // Plays the part of another writer: a copy of the stored section in which one key is
        // flipped. The reference leads into that copy, so later flips through it are saved with it
        // too.
        ViewConfig changed = ViewConfig::getFrom(m_profile);
        bool& changedKey = *viewKeys(changed).at(key);
        changedKey = !changedKey;
        changed.saveTo(m_profile);
        // The page hears of the change through the event loop, so the check waits for it.
        QTRY_COMPARE(switches.at(key)->isChecked(), changedKey);
        QVERIFY(!page->hasUnsavedChanges());

        // The next switch in the list, with the last one wrapping round: key 3 gives (3 + 1) % 4 =
        // 0. It is always a different switch.
        const int otherKey = (key + 1) % switches.size();
        QTest::mouseClick(switches.at(otherKey), Qt::LeftButton);
        const bool edited = switches.at(otherKey)->isChecked();
        // A second change from outside, now with an edit pending. The section saved here still
        // holds the old value of the edited key, and the page must not take that over.
        changedKey = !changedKey;
        changed.saveTo(m_profile);
        QTRY_COMPARE(switches.at(key)->isChecked(), changedKey);
        QCOMPARE(switches.at(otherKey)->isChecked(), edited);
        QVERIFY(page->hasUnsavedChanges());

        // The result must hold both the outside change and the user's edit. A page that saved the
        // section as it was at opening would lose the outside value only if it differed then, so
        // the pending edit and the full comparison below are both needed.
        page->save();
        *viewKeys(changed).at(otherKey) = edited;
        QVERIFY(ViewConfig::getFrom(m_profile) == changed);
    }

    void pictures()
    {
        ViewConfig config;
        // One switch is off its default, so the pictures don't show the plain default page.
        config.m_isStatusBarVisible = false;
        config.saveTo(m_profile);
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("view_page.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [](OptionsWidget* widget) { return new ViewOptionsPage(widget); }, palette,
                        480);
                });
            });
        // The text is empty on success and otherwise says what failed.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // The page is made inside the callback and handed out through the captured local, so
    // showOptionsWidget must have run the callback by the time it returns. The page may be used
    // until the next call or until cleanup.
    ViewOptionsPage* openPage()
    {
        // Removes the previous widget before its pointer is overwritten, so that no old page goes
        // on listening to the profile.
        delete m_widget;
        ViewOptionsPage* page = nullptr;
        m_widget = showOptionsWidget(m_profile, [&page](OptionsWidget* widget) {
            page = new ViewOptionsPage(widget);
            widget->addOptionsPage(page);
        });
        return page;
    }

    // Owns the test's configuration; the raw pointers below only refer to it.
    std::unique_ptr<OptionsPageTestConfig> m_store;
    Config* m_config = nullptr;
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(TestViewOptionsPage)
#include "tst_view_options_page.moc"
