/*
 * Tests the whole canned responses view: search field, tree and shortcut actions, fed by a
 * response pool and a fake network. Tests change the pool, the search text or the current room and
 * then read the tree, the view's signals, the clipboard or the commands sent. Pool and search
 * changes show in the tree as soon as the call returns, so no event loop runs in between. Such a
 * change may replace the tree's items, which is why they are looked up again by text and not kept.
 * Tests that depend on real focus first wait for an active window.
 */
#include "canned_response_pool.h"
#include "canned_responses_view.h"
#include "fake_network.h"
#include "generous_wait.h"
#include "impl/canned_responses_search.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_actions.h"
#include "impl/canned_responses_view_impl.h"
#include "impl/content_tree_item_widget.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using canned_responses_view_impl::CannedResponsesTreeView;
using canned_responses_view_impl::CannedResponsesViewActions;
using canned_responses_view_impl::CannedResponsesViewImpl;

namespace {

// Small set that the expectations below rely on. "greet" is found in the path of 1, the title of 2
// and the text of 3, in different case, and not in 4 or 5. The folder Misc exists under two
// owners. Calling this again gives equal ids, so a second fill counts as an update of the same
// responses.
QList<CannedResponse> viewTestPool()
{
    const auto response = [](const char* id, int owner, const char* titleAndText,
                             const char* path) {
        return CannedResponse(id, CannedResponseOwnerType(owner), titleAndText, path);
    };
    return {response("1", 1, "[Hi]Good morning", "Greetings"),
            response("2", 3, "[greeting card]Happy birthday", ""),
            response("3", 2, "[Offer]Say GREET to get 10 %", "Sales"),
            response("4", 3, "[Bye]Goodbye", "Misc"),
            response("5", 1, "[Prices]From 10 EUR", "Misc")};
}

// A complete view in a plain window. The window is declared after the views and so is destroyed
// before them, together with the view, while the context and its pool still exist.
struct ViewTestFixture
{
    ViewTestFixture()
    {
        window.resize(360, 560);
        auto* layout = new QVBoxLayout(&window);
        // create() hands back the public type; the cast gives access to the search field and the
        // tree, which the tests work on directly.
        view = static_cast<CannedResponsesViewImpl*>(
            CannedResponsesView::create(views.context(), &window));
        layout->addWidget(view);
    }

    CannedResponsePool* pool() const { return views.context()->model()->cannedResponsePool(); }
    CannedResponsesTreeView* tree() const { return view->tree(); }
    CannedResponsesViewActions* actions() const
    {
        // Found as a child object of the view, so this is null if the view has none; the shortcuts
        // test checks for that.
        return view->findChild<CannedResponsesViewActions*>();
    }

    // Titles in tree order, and whether every folder above them is open.
    QStringList titles(bool* ancestorsExpanded = nullptr) const
    {
        QStringList result;
        // Stays true when there are no titles, so a search without matches also passes the check
        // for open folders.
        bool expanded = true;
        for (QTreeWidgetItem* item :
             tree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (item->type() != canned_responses_view_impl::TitleTreeItemType)
                continue;
            result << item->text(0);
            // Climbs from the title to its top-level group. A single closed folder on the way
            // makes the result false for the whole tree.
            for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
                expanded = expanded && up->isExpanded();
        }
        if (ancestorsExpanded)
            *ancestorsExpanded = expanded;
        return result;
    }

    // Lists open folders and open titles alike, in tree order, so an empty list means that the
    // tree is fully collapsed.
    QStringList expandedTexts() const
    {
        QStringList result;
        for (QTreeWidgetItem* item :
             tree()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (item->isExpanded())
                result << item->text(0);
        }
        return result;
    }

    // nth picks among rows with equal text, counted from 0 in tree order. value() gives null when
    // there are too few matches, where an index would be out of range.
    QTreeWidgetItem* item(const QString& text, int nth = 0) const
    {
        return tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(nth);
    }

    // Puts the room into the pool before making its id current, so that whatever reacts to the new
    // id can find the room.
    void makeRoom(qint64 roomId, RoomRelationType relation, const QString& name)
    {
        views.context()->model()->roomPool()->createOrUpdateRoom(
            roomId, relation, name, QString(), RoomStatus::Regular, QString(), true);
        views.context()->setCurrentRoomId(roomId);
    }

    ViewContextFixture views;
    QWidget window;
    CannedResponsesViewImpl* view;
};

// Builds one picture of the view under the given palette, in a fixture of its own.
QImage viewPicture(MPalette* palette)
{
    ViewTestFixture fixture;
    new MPaletteWatcher(palette, &fixture.window);
    fixture.window.setAutoFillBackground(true);
    fixture.window.resize(340, 420);
    fixture.pool()->setCannedResponses(viewTestPool());
    fixture.view->searchField()->setText("greet");
    // Must come after the search text is set: the search fills the tree anew, and a row expanded
    // earlier would not be the one shown.
    fixture.item("Hi")->setExpanded(true);
    fixture.window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QImage image = fixture.window.grab().toImage();
    // Keeps the pixels as grabbed but counts them one to one, so the picture at ratio 2 comes out
    // twice as wide and high.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class CannedResponsesViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // The view starts on an empty pool and has to follow both its filling and its clearing.
    void emptyPoolThenUpdate()
    {
        ViewTestFixture fixture;
        QCOMPARE(fixture.tree()->topLevelItemCount(), 0);
        QVERIFY(fixture.view->findChild<QLabel*>());
        QCOMPARE(fixture.view->findChild<QLabel*>()->text(), "Canned responses");
        QCOMPARE(fixture.view->searchField()->placeholderText(), "Search");
        fixture.pool()->setCannedResponses(viewTestPool());
        // Groups follow their first response in the pool: Company from 1, Operator from 2,
        // Department from 3. "Prices" is fifth in the pool but second here, because it joins the
        // Company group.
        QCOMPARE(fixture.titles(), (QStringList{"Hi", "Prices", "greeting card", "Bye", "Offer"}));
        // Without a search, a newly filled tree starts fully collapsed.
        QCOMPARE(fixture.expandedTexts(), QStringList());
        fixture.pool()->clear();
        QCOMPARE(fixture.tree()->topLevelItemCount(), 0);
    }

    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("greet: path, title and text, any case")
            << "greet" << QStringList{"Hi", "greeting card", "Offer"};
        // The word is in no title, text or path of the pool; both rows match by the name of the
        // group they are shown under.
        QTest::newRow("company: the group's text") << "company" << QStringList{"Hi", "Prices"};
        // Groups come in the order of their first match.
        QTest::newRow("MISC in capitals") << "MISC" << QStringList{"Bye", "Prices"};
        QTest::newRow("nothing matches") << "zebra" << QStringList();
    }
    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, titles);
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.view->searchField()->setText(search);
        bool ancestorsExpanded = false;
        QCOMPARE(fixture.titles(&ancestorsExpanded), titles);
        // Folders are opened during a search, so that the matches can be seen without a click.
        QVERIFY(ancestorsExpanded);
    }

    // A search does not bring back what was open before it: Company is expanded first, yet after
    // clearing all five titles are back and nothing is expanded.
    void clearingTheSearchLeavesAllCollapsed()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.item("Company")->setExpanded(true);
        fixture.view->searchField()->setText("greet");
        fixture.view->searchField()->clear();
        QCOMPARE(fixture.titles().size(), 5);
        QCOMPARE(fixture.expandedTexts(), QStringList());
    }

    void expansionSurvivesPoolUpdates()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.item("Operator")->setExpanded(true);
        fixture.item("Bye")->setExpanded(true);
        fixture.pool()->setCannedResponses(viewTestPool());
        // Exactly these two: the folder Misc between them was closed and stays closed, even though
        // the title inside it is open.
        QCOMPARE(fixture.expandedTexts(), (QStringList{"Operator", "Bye"}));
        // A title restored as expanded must have its content row as well.
        QVERIFY(fixture.item("Bye")->child(0));
    }

    // Open folders are recognised after an update by their text, not by their full path. Misc
    // number 0 is Company's and 1 is Operator's; just the second is opened, yet both are open once
    // the pool is set again.
    void sameFolderTextInTwoGroups()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.item("Misc", 1)->setExpanded(true);
        QVERIFY(!fixture.item("Misc", 0)->isExpanded());
        fixture.pool()->setCannedResponses(viewTestPool());
        QVERIFY(fixture.item("Misc", 0)->isExpanded());
        QVERIFY(fixture.item("Misc", 1)->isExpanded());
    }

    void rememberedCurrentItem()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        // The view remembers this row. The steps below update the pool with the row selected, with
        // the selection cleared, and with the response gone.
        fixture.item("Bye")->setSelected(true);
        fixture.pool()->setCannedResponses(viewTestPool());
        QCOMPARE(fixture.tree()->selectedItems(), QList<QTreeWidgetItem*>{fixture.item("Bye")});
        // Nothing selected: the remembered row is selected again.
        fixture.tree()->clearSelection();
        fixture.pool()->setCannedResponses(viewTestPool());
        QCOMPARE(fixture.tree()->selectedItems(), QList<QTreeWidgetItem*>{fixture.item("Bye")});
        QCOMPARE(fixture.view->currentPath(), "Operator/Misc");
        // Gone from the pool: nothing is selected.
        fixture.tree()->clearSelection();
        // mid(0, 3) keeps responses 1 to 3, so "Bye", with id 4, is dropped.
        fixture.pool()->setCannedResponses(viewTestPool().mid(0, 3));
        QVERIFY(fixture.tree()->selectedItems().isEmpty());
    }

    // The rows' widgets go later than their items: a focused button of a row
    // must not reach its deleted item when the tree is rebuilt.
    void poolUpdateWithAFocusedRowButton()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.window.show();
        fixture.window.activateWindow();
        // hasFocus() below is true only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window, generousWaitMs));
        fixture.item("Bye")->setExpanded(true);
        auto* content = static_cast<canned_responses_view_impl::TitleTreeItem*>(fixture.item("Bye"))
                            ->contentItem();
        QVERIFY(content->itemWidget());
        content->itemWidget()->copyButton()->setFocus(Qt::TabFocusReason);
        QVERIFY(content->itemWidget()->copyButton()->hasFocus());
        fixture.pool()->setCannedResponses(viewTestPool());
        // Carries out the pending deleteLater() calls now. The focused button is destroyed here,
        // after the tree's items have been replaced, which is the order this test is about.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fixture.item("Bye")->isExpanded());
    }

    // Selecting by id makes the title current and expands it. An unknown id changes nothing:
    // "Prices" stays current.
    void selectCannedResponse()
    {
        ViewTestFixture fixture;
        fixture.pool()->setCannedResponses(viewTestPool());
        fixture.view->selectCannedResponse("5");
        QCOMPARE(fixture.tree()->currentItem(), fixture.item("Prices"));
        QVERIFY(fixture.item("Prices")->isExpanded());
        fixture.view->selectCannedResponse("no such id");
        QCOMPARE(fixture.tree()->currentItem(), fixture.item("Prices"));
    }

    // Copying needs no room, while inserting and sending need a current room in which the operator
    // is a talker. With no room, or through the shortcuts in a merely monitored one, nothing may
    // be sent or reported. "messages" is the number of MESSAGE commands expected on the network.
    void itemActions_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("performed");
        QTest::addColumn<int>("messages");
        QTest::newRow("copy without a room") << "none"
                                             << "copy" << true << 0;
        QTest::newRow("insert without a room") << "none"
                                               << "insert" << false << 0;
        QTest::newRow("send without a room") << "none"
                                             << "send" << false << 0;
        QTest::newRow("insert in a room") << "talker"
                                          << "insert" << true << 0;
        QTest::newRow("send in a room") << "talker"
                                        << "send" << true << 1;
        QTest::newRow("paste shortcut in a room") << "talker"
                                                  << "paste shortcut" << true << 0;
        QTest::newRow("send shortcut in a room") << "talker"
                                                 << "send shortcut" << true << 1;
        QTest::newRow("paste shortcut, monitored room") << "monitor"
                                                        << "paste shortcut" << false << 0;
        QTest::newRow("send shortcut, monitored room") << "monitor"
                                                       << "send shortcut" << false << 0;
    }
    void itemActions()
    {
        QFETCH(QString, room);
        QFETCH(QString, action);
        QFETCH(bool, performed);
        QFETCH(int, messages);
        ViewTestFixture fixture;
        fixture.views.logIn(42);
        fixture.pool()->setCannedResponses(viewTestPool());
        if (room != "none")
            fixture.makeRoom(
                9, room == "talker" ? RoomRelationType::Talker : RoomRelationType::Monitor,
                "Support");
        // Logging in and creating the room may have sent commands already; clearing them leaves
        // just those caused by the action.
        fixture.views.network()->clearCommands();
        // The two shortcut actions carry no text of their own and work on the current row. The
        // tree's signals emitted below pass the text along instead.
        fixture.tree()->setCurrentItem(fixture.item("Hi"));
        QSignalSpy inserted(fixture.view, &CannedResponsesView::insertCannedResponseTextRequested);
        QSignalSpy done(fixture.view, &CannedResponsesView::cannedResponseItemActionPerformed);
        // Without this, text left on the clipboard by something else could make the copy check
        // pass.
        QGuiApplication::clipboard()->clear();

        if (action == "copy")
            emit fixture.tree()->copyCannedResponseTextRequested("Good morning");
        else if (action == "insert")
            emit fixture.tree()->insertCannedResponseTextRequested("Good morning");
        else if (action == "send")
            emit fixture.tree()->sendCannedResponseTextRequested("Good morning");
        else if (action == "paste shortcut")
            fixture.actions()->pasteCannedResponseAction()->trigger();
        else
            fixture.actions()->sendCannedResponseAction()->trigger();

        // The view reports an action once if it was carried out and not at all if it was refused.
        QCOMPARE(done.size(), performed ? 1 : 0);
        const bool inserts = action == "insert" || action == "paste shortcut";
        // Inserting is handed to the owner of the view by signal, so it must show up here and not
        // on the network; copying and sending must not emit it.
        QCOMPARE(inserted.size(), performed && inserts ? 1 : 0);
        QCOMPARE(fixture.views.network()->sent("MESSAGE").size(), messages);
        if (action == "copy")
            QCOMPARE(QGuiApplication::clipboard()->text(), "Good morning");
    }

    void shortcuts()
    {
        ViewTestFixture fixture;
        CannedResponsesViewActions* actions = fixture.actions();
        QVERIFY(actions);
        QCOMPARE(actions->goToCannedResponsesAction()->shortcut(), QKeySequence("Ctrl+R"));
        QCOMPARE(actions->goToCannedResponsesSearchAction()->shortcut(),
                 QKeySequence("Ctrl+Shift+R"));
        QCOMPARE(actions->pasteCannedResponseAction()->shortcut(), QKeySequence("Ctrl+Shift+I"));
        QCOMPARE(actions->sendCannedResponseAction()->shortcut(), QKeySequence("Ctrl+Shift+M"));
        // A widget's actions() holds those added to it, which their shortcuts need in order to
        // work. A fifth action on the view would have to be counted here.
        QCOMPARE(fixture.view->actions().size(), 4);

        fixture.window.show();
        fixture.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window, generousWaitMs));
        // The keys are sent to the window, not to the view, so the shortcuts must work without the
        // focus being inside the view. The search comes first so that the tree's focus afterwards
        // is the work of the second shortcut.
        QTest::keyClick(&fixture.window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(fixture.view->searchField()->hasFocus());
        QTest::keyClick(&fixture.window, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(fixture.tree()->hasFocus());
    }

    void windowTitle()
    {
        ViewTestFixture fixture;
        QCOMPARE(fixture.view->windowTitle(), "Canned responses");
        fixture.makeRoom(9, RoomRelationType::Talker, "Support");
        QCOMPARE(fixture.view->windowTitle(), "Support - Canned responses");
        // No room has this id, so the title falls back to the plain text without a room name.
        fixture.views.context()->setCurrentRoomId(-1);
        QCOMPARE(fixture.view->windowTitle(), "Canned responses");
    }

    // Pictures for a person to look at: the view with a search for "greet",
    // light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // An empty string means that the pictures were saved; otherwise it says what failed and is
        // shown as the test's message.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("canned_responses_view.png"),
            [] { return lightAndDarkSheet(&viewPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The moc file is included last, because the code in it needs the full definition of the test
// class above.
QTEST_MAIN(CannedResponsesViewTest)
#include "tst_canned_responses_view.moc"
