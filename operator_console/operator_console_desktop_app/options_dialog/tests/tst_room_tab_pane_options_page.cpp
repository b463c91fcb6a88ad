/*
 * Checks the chat rooms options page, above all how its accept-calls switch depends on a
 * permission kept in the same stored section as the user's own choices. The tests write a
 * RoomTabPaneConfig to the profile, open the page with openPage, click, save and compare the
 * stored section. The permission is also changed behind the open page, which must follow it
 * without losing pending edits and must not write it back. All tests share one store; init returns
 * the section to its defaults and cleanup deletes the widget.
 */
#include "impl/room_tab_pane_options_page.h"

#include "config.h"
#include "info_button/info_button.h"
#include "info_button/info_button_overlay.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "options_page_fixture.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "room_tab_pane_config.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

using options_dialog_impl::RoomTabPaneOptionsPage;

namespace {

const QString kDisabledByAdmin =
    QStringLiteral("This option is currently disabled for you and can be enabled by the "
                   "account admin");

// As the operator's permissions watcher does when the account changes.
void storePermission(Profile* profile, bool allowed)
{
    // Reads the stored section before changing the one key, so the user's choices stay as they
    // were last saved.
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
    config.m_acceptVisitorCallsAutomaticallyEnabled = allowed;
    config.saveTo(profile);
}

// The order matters: identityAndLayout compares the texts with a list written in the same order.
QList<MCheckBox*> roomSwitches(const RoomTabPaneOptionsPage* page)
{
    return {page->acceptVisitorCallsAutomaticallyCheckBox(), page->askBeforeClosingRoomCheckBox(),
            page->showRoomsWithNewMessagesAtTopCheckBox(), page->showHasNewMessageIconCheckBox(),
            page->showPartyTypingIconCheckBox()};
}

} // namespace

// The store made in initTestCase lasts for all tests, while a widget lasts for one test at most.
class TestRoomTabPaneOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_store =
            std::make_unique<OptionsPageTestConfig>(QStringLiteral("room_tab_pane_options_page"));
        // Both pointers are borrowed from m_store and are not used after cleanupTestCase resets
        // it.
        m_config = m_store->config.get();
        m_profile = m_store->profile;
        QVERIFY(m_profile);
    }

    void init()
    {
        // The default section has the permission off, so the accept switch starts greyed unless a
        // test stores something else.
        RoomTabPaneConfig().saveTo(m_profile);
        // Delivers pending change notifications before the test opens its page.
        QCoreApplication::processEvents();
    }

    // The QPointer is null after this delete, so the next openPage can delete again without harm.
    void cleanup() { delete m_widget; }
    void cleanupTestCase() { m_store.reset(); }

    void identityAndLayout()
    {
        RoomTabPaneOptionsPage* page = openPage();
        QCOMPARE(page->saveMode(), int(OptionsPage::DefaultSaveMode));
        QCOMPARE(page->title(), QStringLiteral("Chat Rooms"));
        QCOMPARE(page->configSectionClassName(), QStringLiteral("RoomTabPaneConfig"));
        QVERIFY(!page->icon().isNull());
        QStringList labels;
        for (const MCheckBox* box : roomSwitches(page))
            labels << box->text();
        QCOMPARE(labels,
                 (QStringList{"Accept visitor calls automatically", "Ask before closing a room",
                              "Show chat rooms with new incoming messages at the top",
                              "Show \"Has New Message\" icon", "Show \"Party is Typing\" icon"}));
        QStringList groupTitles;
        // This search goes through all levels, so a group box nested anywhere in the page would
        // add a title and fail the comparison.
        for (const MGroupBox* group : page->findChildren<MGroupBox*>())
            groupTitles << group->titleWidget()->text();
        QCOMPARE(groupTitles, (QStringList{" General ", " Room Tab Notifications "}));
    }

    void withoutThePermissionTheSwitchIsGreyedAndExplained()
    {
        // Only the choice is switched on; the permission keeps its default, off. The two keys are
        // independent, so a choice can be stored that the user may not change at present.
        RoomTabPaneConfig config;
        config.m_acceptVisitorCallsAutomatically = true;
        config.saveTo(m_profile);
        RoomTabPaneOptionsPage* page = openPage();
        MCheckBox* accept = page->acceptVisitorCallsAutomaticallyCheckBox();
        InfoButton* info = page->permissionInfoButton();
        // The stored choice shows, but cannot be changed.
        QVERIFY(accept->isChecked());
        QVERIFY(!accept->isEnabled());
        QVERIFY(info->isVisible());
        // Right after the text, not at the far side of the row.
        QVERIFY(info->x() - accept->geometry().right() < 40);

        QTest::mouseClick(info, Qt::LeftButton);
        QPointer<InfoButtonOverlay> bubble;
        // The bubble may appear only after some event processing, so the search is repeated until
        // it succeeds or times out. The assignment inside the condition keeps the overlay that was
        // found; the second pair of parentheses keeps the macro argument whole.
        QTRY_VERIFY((bubble = m_widget->window()->findChild<InfoButtonOverlay*>()));
        QCOMPARE(bubble->findChild<QLabel*>()->text(), kDisabledByAdmin);
        // A click on the greyed switch must leave the stored choice as it is.
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(accept->isChecked());
    }

    // The permission can change while the page is open: the page follows
    // without a reload, so edits waiting for Apply stay.
    void thePageFollowsThePermissionLive()
    {
        RoomTabPaneOptionsPage* page = openPage();
        MCheckBox* accept = page->acceptVisitorCallsAutomaticallyCheckBox();
        QVERIFY(!accept->isEnabled());

        storePermission(m_profile, true);
        // The page learns of the change through the event loop, hence the waiting check.
        QTRY_VERIFY(accept->isEnabled());
        QVERIFY(!page->permissionInfoButton()->isVisible());
        // Following the permission is no edit of the page.
        QVERIFY(!page->hasUnsavedChanges());
        // This switch is on by default, so one click turns it off. That is the pending edit which
        // must outlive the withdrawal of the permission below.
        QTest::mouseClick(page->askBeforeClosingRoomCheckBox(), Qt::LeftButton);
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(accept->isChecked());
        QVERIFY(page->hasUnsavedChanges());

        storePermission(m_profile, false);
        QTRY_VERIFY(!accept->isEnabled());
        QVERIFY(page->permissionInfoButton()->isVisible());
        QVERIFY(!page->askBeforeClosingRoomCheckBox()->isChecked());
        QVERIFY(page->hasUnsavedChanges());
    }

    // The page saves a copy of the stored section: the permission key keeps
    // the value it has at the moment of saving, also one that changed while
    // the page was open.
    void savingNeverWritesThePermission_data()
    {
        // The four rows cover each pairing of the two flags, so both a grant and a withdrawal
        // behind the open page are tried.
        QTest::addColumn<bool>("atOpening");
        QTest::addColumn<bool>("atSaving");
        QTest::newRow("never allowed") << false << false;
        QTest::newRow("allowed") << true << true;
        QTest::newRow("granted while open") << false << true;
        QTest::newRow("revoked while open") << true << false;
    }

    void savingNeverWritesThePermission()
    {
        QFETCH(bool, atOpening);
        QFETCH(bool, atSaving);
        storePermission(m_profile, atOpening);
        // Lets the first change settle before the page opens, so the page really starts from
        // atOpening.
        QCoreApplication::processEvents();
        RoomTabPaneOptionsPage* page = openPage();
        // An unrelated edit gives the save something to write; the switch is on by default and
        // ends up off.
        QTest::mouseClick(page->showPartyTypingIconCheckBox(), Qt::LeftButton);
        storePermission(m_profile, atSaving);
        QCoreApplication::processEvents();
        page->save();
        const RoomTabPaneConfig& stored = RoomTabPaneConfig::getFrom(m_profile);
        // In the row "revoked while open" the page opens with true and the store then gets false.
        // A page that wrote back the section it had read at opening would restore true and fail
        // here.
        QCOMPARE(stored.m_acceptVisitorCallsAutomaticallyEnabled, atSaving);
        QVERIFY(!stored.m_showPartyTypingIcon);
    }

    void everyKeyRoundTrips()
    {
        // Each user choice is set to the opposite of its default, so a key that the page fails to
        // load or to write makes the final comparison differ.
        RoomTabPaneConfig config;
        config.m_acceptVisitorCallsAutomaticallyEnabled = true;
        config.m_acceptVisitorCallsAutomatically = !config.m_acceptVisitorCallsAutomatically;
        config.m_askBeforeClosingRoom = !config.m_askBeforeClosingRoom;
        config.m_showChatRoomsWithNewIncomingMessagesAtTheTop =
            !config.m_showChatRoomsWithNewIncomingMessagesAtTheTop;
        config.m_showHasNewMessageIcon = !config.m_showHasNewMessageIcon;
        config.m_showPartyTypingIcon = !config.m_showPartyTypingIcon;
        config.saveTo(m_profile);
        RoomTabPaneOptionsPage* page = openPage();
        // The store returns to the default choices behind the open page, so an equal section at
        // the end can only come from the page's switches.
        RoomTabPaneConfig reset;
        // The save keeps the stored permission, so it must be on here too, or the comparison would
        // fail on that key alone.
        reset.m_acceptVisitorCallsAutomaticallyEnabled = true;
        reset.saveTo(m_profile);
        page->save();
        QVERIFY(RoomTabPaneConfig::getFrom(m_profile) == config);
    }

    // Without the permission: the switch greyed, the information button beside it.
    void pictures()
    {
        RoomTabPaneConfig config;
        config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = true;
        config.saveTo(m_profile);
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("room_tab_pane_page.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [](OptionsWidget* widget) { return new RoomTabPaneOptionsPage(widget); },
                        palette, 560);
                });
            });
        // An empty text means success; anything else is shown as the reason of the failure.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Returns the new page, which is good until the next call or cleanup. The callback hands the
    // page out through a reference to a local, so this works only because showOptionsWidget runs
    // it before returning.
    RoomTabPaneOptionsPage* openPage()
    {
        // The old widget must go first: the assignment below only replaces the pointer and would
        // leave the widget alive.
        delete m_widget;
        RoomTabPaneOptionsPage* page = nullptr;
        m_widget = showOptionsWidget(m_profile, [&page](OptionsWidget* widget) {
            page = new RoomTabPaneOptionsPage(widget);
            widget->addOptionsPage(page);
        });
        return page;
    }

    std::unique_ptr<OptionsPageTestConfig> m_store;
    Config* m_config = nullptr;
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(TestRoomTabPaneOptionsPage)
#include "tst_room_tab_pane_options_page.moc"
