/*
 * Checks the whole side bar on top of a model and a view context: a test changes rooms, visitors,
 * relations or settings, or clicks a tab, and reads which tabs, pages and widgets follow.
 * SideBarFixture gives most tests the same start, and runStep() turns short texts into such
 * changes, so that data rows can list whole sequences. The order of steps matters, since the
 * chosen tab and the visitor last shown outlive a change of room. Further tests cover sizes, the
 * stored splitter height, relayed signals, tab looks, the Tab order and rendered pictures.
 */
#include "impl/room_auto_translations_widget.h"
#include "impl/room_details.h"
#include "impl/side_bar_impl.h"
#include "impl/side_bar_scroll_area.h"
#include "impl/top_widget.h"
#include "impl/top_widget_button_style.h"
#include "impl/top_widget_tab_bar.h"
#include "impl/visitor_navigation_list_view_impl.h"
#include "side_bar.h"

#include "canned_response_pool.h"
#include "canned_responses_view.h"
#include "model.h"
#include "model_fixtures.h"
#include "name_value_pairs.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_talker.h"
#include "room_translation_settings.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"
#include "web_page.h"

#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>

#include <memory>

using namespace side_bar_impl;
using visitor_navigations_view_impl::VisitorNavigationListViewImpl;

namespace {

// Rooms 100, 101 and 102; visitors 7 and 8 on the site, of no room until
// related (7 to 100, 8 to 101). No room is current at first.
struct SideBarFixture
{
    // The side bar is made last, over a filled model with no current room, so that a test sees the
    // first room arrive.
    SideBarFixture()
    {
        views.logIn(10);
        for (qint64 roomId : {100, 101, 102})
            views.createRoom(roomId);
        VisitorPool* visitors = model()->visitorPool();
        visitors->setVisitorMonitoringOn();
        visitors->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(7));
        visitors->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(8));
        // The context picks a room of its own a turn after each is made.
        QCoreApplication::processEvents();
        // Has to follow the event processing, or the context's own pick would come later and
        // replace it. -1 stands for no room.
        views.context()->setCurrentRoomId(-1);
        // The window is the parent and deletes the side bar, hence the plain pointer.
        sideBar = new SideBarImpl(views.context(), views.window());
    }

    Model* model() const { return views.context()->model(); }
    TopWidget* top() const { return sideBar->topWidget(); }
    TopWidgetTabBar* tabBar() const { return top()->tabBar(); }
    // Also called for data rows that never open the navigation, so it relies on navigationsView()
    // giving a list even then. To test whether the list has been made, use childOf(), which only
    // looks.
    qint64 navigationsVisitorId() const
    {
        return static_cast<VisitorNavigationListViewImpl*>(top()->navigationsView())->visitorId();
    }

    // Keys are visitor ids and values room ids: {7, 100} puts visitor 7 in room 100.
    void relate(const QHash<qint64, qint64>& relations) const
    {
        model()->visitorToRoomRelations()->setRelations(relations);
    }

    ViewContextFixture views;
    SideBarImpl* sideBar;
};

// The widget's child of that class; these classes have no meta-object of
// their own to find them by.
template <typename T>
T* childOf(QWidget* widget)
{
    // Searches at any depth and gives the first match. Null means there is none, which tests use
    // to prove that a widget has not been made yet.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// Steps are matched as whole texts, except "current <id>": the id is what follows the first 8
// characters, so "current 102" gives 102. On an unknown step QFAIL marks the test as failed but
// returns from this function only, so the steps after it still run.
void runStep(SideBarFixture& fixture, const QString& step)
{
    ViewContext* context = fixture.views.context();
    if (step.startsWith("current "))
        context->setCurrentRoomId(step.mid(8).toLongLong());
    else if (step == "relate 100")
        fixture.relate({{7, 100}});
    else if (step == "relate both")
        fixture.relate({{7, 100}, {8, 101}});
    else if (step == "navigations")
        fixture.tabBar()->navigationsButton()->click();
    else if (step == "visitor details")
        fixture.tabBar()->visitorDetailsButton()->click();
    else if (step == "pool updated") {
        // Makes the list forget its visitor first. Otherwise it would still hold 7 and the row
        // would pass even if the pool update did nothing.
        fixture.top()->navigationsView()->setVisitorId(0);
        fixture.model()->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(7));
    } else if (step == "all rooms gone") {
        // The current one last, so that no other room becomes current on the way.
        for (qint64 roomId : {102, 101, 100})
            fixture.model()->roomPool()->removeRoom(roomId);
    } else if (step == "room 101 again") {
        // An earlier step removed this room, so it is made anew. Its relation to visitor 8 is not
        // set again, yet the row expects the list to find that visitor.
        fixture.views.createRoom(101);
        context->setCurrentRoomId(101);
    } else
        QFAIL(qPrintable("unknown step " + step));
}

} // namespace

class SideBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so that their widgets are all made under this style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // "D"/"N": the tab enabled and checked ("d"/"n" checked but disabled, "-"
    // neither checked nor enabled, "+" enabled, unchecked).
    void tabsAndPagesFollowTheRoomAndItsVisitor_data()
    {
        // The page is an index into the stacked pages, 0 for the details and 1 for the navigation.
        // The last column is the visitor the navigation list points at; it stays 0 until the
        // navigation is first opened.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("page");
        QTest::addColumn<qint64>("navigationsOf");
        // The details tab is checked from the start, though disabled and in a hidden bar.
        QTest::newRow("no room") << QStringList() << "d-" << false << 0 << qint64(0);
        QTest::newRow("a room without a known visitor")
            << QStringList{"current 102"} << "D-" << true << 0 << qint64(0);
        // The visitor arrives after the room became current. That enables the navigation tab but
        // does not switch to its page.
        QTest::newRow("its visitor becomes known")
            << QStringList{"current 100", "relate 100"} << "D+" << true << 0 << qint64(0);
        QTest::newRow("first room with a known visitor")
            << QStringList{"relate both", "current 100"} << "D+" << true << 0 << qint64(0);
        QTest::newRow("navigations chosen")
            << QStringList{"relate both", "current 100", "navigations"} << "+N" << true << 1
            << qint64(7);
        // Going back to the details leaves the list pointing at visitor 7.
        QTest::newRow("details chosen again")
            << QStringList{"relate both", "current 100", "navigations", "visitor details"} << "D+"
            << true << 0 << qint64(7);
        QTest::newRow("a pool update re-points")
            << QStringList{"relate both", "current 100", "navigations", "pool updated"} << "+N"
            << true << 1 << qint64(7);
        // The navigation stays open across the change and moves from visitor 7 to visitor 8, the
        // one of room 101.
        QTest::newRow("a room change re-points")
            << QStringList{"relate both", "current 100", "navigations", "current 101"} << "+N"
            << true << 1 << qint64(8);
        // Room 102 has no visitor to show, so the details tab becomes the checked one. The list is
        // not cleared and keeps 7.
        QTest::newRow("a room without a visitor goes back to details")
            << QStringList{"relate both", "current 100", "navigations", "current 102"} << "D-"
            << true << 0 << qint64(7);
        // Unlike a room without a visitor, having no room leaves the navigation tab checked,
        // though disabled. The page shown is the details all the same, so tab and page differ
        // here.
        QTest::newRow("the room gone")
            << QStringList{"relate both", "current 100", "navigations", "all rooms gone"} << "-n"
            << false << 0 << qint64(7);
        // The tab left checked while there was no room takes effect again: the navigation opens
        // for visitor 8 without another click.
        QTest::newRow("navigations back with the next known visitor")
            << QStringList{"relate both", "current 100", "navigations", "all rooms gone",
                           "room 101 again"}
            << "+N" << true << 1 << qint64(8);
    }
    void tabsAndPagesFollowTheRoomAndItsVisitor()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, tabs);
        QFETCH(bool, barShown);
        QFETCH(int, page);
        QFETCH(qint64, navigationsOf);
        SideBarFixture fixture;
        for (const QString& step : std::as_const(steps))
            runStep(fixture, step);
        // Gives one character for a button, in the notation described above the data. The details
        // tab comes first in the joined text.
        const auto state = [](const MButton* button, QChar selected) {
            if (button->isEnabled())
                return button->isChecked() ? selected : QChar('+');
            return button->isChecked() ? selected.toLower() : QChar('-');
        };
        TopWidgetTabBar* bar = fixture.tabBar();
        QCOMPARE(QString(state(bar->visitorDetailsButton(), 'D')) +
                     state(bar->navigationsButton(), 'N'),
                 tabs);
        // The window is not shown in this test, so isHidden() is asked, which tells the bar's own
        // state; isVisible() would be false in any case.
        QCOMPARE(!bar->isHidden(), barShown);
        QCOMPARE(fixture.top()->pages()->currentIndex(), page);
        QCOMPARE(fixture.navigationsVisitorId(), navigationsOf);
    }

    void firstStartGivesTheTopItsHeightAndKeepsIt()
    {
        ViewContextFixture views;
        // Opened with the same profile and group name that the side bar uses, so the test reads
        // and writes the very value that its splitter stores.
        const UiPrefs prefs(views.profile()->profileName(), "SideBarImpl");
        const QString key = "VerticalSplitter-PreferableMasterExtent";
        {
            // Without a parent and held by a unique_ptr, so that the end of the block destroys it;
            // the stored height is checked on both sides of that moment.
            auto sideBar = std::make_unique<SideBarImpl>(views.context(), nullptr);
            sideBar->resize(320, 700);
            sideBar->show();
            QCOMPARE(sideBar->topWidget()->geometry(), QRect(0, 0, 320, 265));
            // Starts right where the top part ends, so no gap for a handle lies between the two.
            QCOMPARE(sideBar->cannedResponsesView()->geometry().top(), 265);
            const SplitterBoundaryBaseWidget* handle = sideBar->splitter()->boundaryWidget();
            QVERIFY(!handle || !handle->isVisible());
            // -1 is the default passed in, so reading it back means that nothing is stored while
            // the side bar lives.
            QCOMPARE(prefs.intValue(key, -1), -1);
        }
        // Written by the time the side bar is gone, though nobody moved the boundary.
        QCOMPARE(prefs.intValue(key, -1), 265);

        // Differs from the 265 of a first start, so the check below can pass only if the stored
        // height is used.
        prefs.setIntValue(key, 300);
        auto sideBar = std::make_unique<SideBarImpl>(views.context(), nullptr);
        sideBar->resize(320, 700);
        sideBar->show();
        QCOMPARE(sideBar->topWidget()->height(), 300);
    }

    void theDetailsAreAsWideAsTheirScrollArea_data()
    {
        QTest::addColumn<int>("width");
        // One width above the 320 that the test starts with and two below it, so the details have
        // to grow as well as shrink.
        QTest::newRow("wide") << 420;
        QTest::newRow("narrower") << 240;
        QTest::newRow("narrow") << 120;
    }
    void theDetailsAreAsWideAsTheirScrollArea()
    {
        QFETCH(int, width);
        SideBarFixture fixture;
        runStep(fixture, "current 100");
        // Shown at 320 first and resized only then, so that the test covers a change of width, not
        // just the first layout.
        fixture.sideBar->resize(320, 700);
        fixture.views.window()->show();
        fixture.sideBar->resize(width, 700);
        // Delivers the layout requests still waiting, for all objects, without running the event
        // loop. The widths read below would otherwise be those from before the layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        SideBarScrollArea* area = fixture.top()->scrollArea();
        QCOMPARE(area->width(), width);
        QCOMPARE(fixture.top()->roomDetails()->width(), area->width());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }

    void cannedResponsesAreRelayed()
    {
        SideBarFixture fixture;
        // The spies have to be connected before the signals are sent, as they record only what
        // comes later.
        QSignalSpy inserted(fixture.sideBar, &SideBar::insertCannedResponseTextRequested);
        QSignalSpy performed(fixture.sideBar, &SideBar::cannedResponseItemActionPerformed);
        // Sent by hand in the view's name. The text must arrive unchanged and each signal once.
        emit fixture.sideBar->cannedResponsesView()->insertCannedResponseTextRequested("Hello");
        emit fixture.sideBar->cannedResponsesView()->cannedResponseItemActionPerformed();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().first().toString(), "Hello");
        QCOMPARE(performed.size(), 1);
    }

    // An unselected tab reads as a link, the selected one as plain text.
    void tabLooks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("underlined");
        // The colours are given by name because the palette, light or dark, is made only inside
        // the test.
        QTest::newRow("selected") << true << true << "text 0" << false;
        QTest::newRow("unselected") << true << false << "accent" << true;
        QTest::newRow("disabled") << false << false << "text 5" << false;
        // Disabled goes before checked: this looks the same as a disabled tab that is not checked.
        QTest::newRow("disabled, checked") << false << true << "text 5" << false;
    }
    void tabLooks()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(QString, colour);
        QFETCH(bool, underlined);
        for (bool dark : {false, true}) {
            QWidget window;
            MPalette palette;
            if (dark)
                palette.setDarkPalette(QColor(0x808080));
            else
                palette.setLightPalette(QColor(0x808080));
            // The style is one shared instance and is handed only the button, so the palette has
            // to reach it through the watcher on the button's window. Each palette therefore gets
            // a window of its own.
            new MPaletteWatcher(&palette, &window);
            MButton button(&window);
            button.setCheckable(true);
            button.setChecked(checked);
            button.setEnabled(enabled);
            const TopWidgetButtonStyle* style = TopWidgetButtonStyle::instance();
            const QColor expected = colour == "accent"   ? palette.accent()
                                    : colour == "text 0" ? palette.text(0)
                                                         : palette.text(5);
            QCOMPARE(style->textColor(&button), expected);
            QCOMPARE(style->font(&button).underline(), underlined);
            QCOMPARE(style->font(&button).pointSizeF(), 10.5);
            // Fully transparent in each of the four states, so that what lies behind the tab shows
            // through.
            QCOMPARE(style->backgroundColor(&button).alpha(), 0);
        }
    }

    // Neither shows at the start: each is made when first wanted, and shows
    // then what it would have shown had it been there all along.
    void navigationsAndTranslationsAreMadeWhenFirstWanted()
    {
        // Searches again on each call, since the widget may have been made in between. It takes
        // the fixture as an argument because a second one follows.
        const auto translationsOf = [](const SideBarFixture& fixture) {
            return childOf<RoomAutoTranslationsWidget>(fixture.top());
        };
        SideBarFixture fixture;
        const auto translations = [&] { return translationsOf(fixture); };
        QVERIFY(!translations());
        QVERIFY(!childOf<VisitorNavigationListViewImpl>(fixture.top()));

        fixture.views.context()->setCurrentRoomId(101);
        QVERIFY(!translations());
        // The current room's answer offers it.
        fixture.model()->roomPool()->findRoomById(101)->setTranslationSettings(
            RoomTranslationSettings(true, true, "de"));
        // The settings arrived while the room was already current, so no change of room was needed
        // to make the widget.
        QVERIFY(translations());
        QVERIFY(!translations()->isHidden());
        // The switch follows the second value of the settings, true here and false for the second
        // fixture.
        QVERIFY(translations()->translationSwitch()->isChecked());
        fixture.views.context()->setCurrentRoomId(102);
        // Room 102 was given no settings. The widget is hidden, not deleted, or the search would
        // give null here.
        QVERIFY(translations()->isHidden());

        // Takes the other way in: the settings are there before their room becomes current.
        SideBarFixture second;
        // A pane of the window made after the side bar, as the main window's are.
        auto* laterPane = new QLineEdit(second.views.window());
        second.model()->roomPool()->findRoomById(100)->setTranslationSettings(
            RoomTranslationSettings(true, false, "de"));
        // Room 100 is not current yet, so its settings make nothing.
        QVERIFY(!translationsOf(second));
        // Becoming current with it offered.
        second.views.context()->setCurrentRoomId(100);
        RoomAutoTranslationsWidget* made = translationsOf(second);
        QVERIFY(made);
        QVERIFY(!made->isHidden());
        QVERIFY(!made->translationSwitch()->isChecked());

        second.relate({{7, 100}});
        // A known visitor enables the tab, but the list is not made before the click.
        QVERIFY(!childOf<VisitorNavigationListViewImpl>(second.top()));
        second.tabBar()->navigationsButton()->click();
        auto* list = childOf<VisitorNavigationListViewImpl>(second.top());
        QVERIFY(list);
        QCOMPARE(second.top()->pages()->currentWidget(), list);
        // The relation was set before the list existed, so the list has to be told its visitor
        // when it is made.
        QCOMPARE(list->visitorId(), qint64(7));

        // In the Tab order where they would be had they been made with the
        // side bar: the tab bar, the translation settings, the details, the
        // navigation.
        QList<QWidget*> order;
        // The focus chain is a ring through the whole window: the walk starts behind the side bar
        // and ends on coming back to it. Widgets outside the side bar are left out except the
        // later pane, and so are those that Tab does not stop at. Hidden widgets do count.
        for (QWidget* w = second.sideBar->nextInFocusChain(); w != second.sideBar;
             w = w->nextInFocusChain()) {
            if ((second.sideBar->isAncestorOf(w) || w == laterPane) &&
                (w->focusPolicy() & Qt::TabFocus))
                order << w;
        }
        // Gives the place in the Tab order, or -1 for a widget that is not in it. The cast is
        // needed only because the list holds non-const pointers.
        const auto at = [&order](const QWidget* w) {
            return order.indexOf(const_cast<QWidget*>(w));
        };
        const int tabs = at(second.tabBar()->navigationsButton());
        // Has to hold before the sums below: with -1 the language box would be expected at 0, and
        // the checks would no longer say anything about the tab bar.
        QVERIFY(tabs >= 0);
        // Directly after the tab, with no widget in between, and the switch directly after the
        // language box.
        QCOMPARE(at(made->languageBox()), tabs + 1);
        QCOMPARE(at(made->translationSwitch()), tabs + 2);
        // The room's details (their sections are made with the first current
        // room) lie between the translation settings and the navigation list,
        // and all of it before the panes made after the side bar.
        const auto within = [&order](const QWidget* root) {
            // Collected in ascending order, so first() and last() are the bounds of the part below
            // that root.
            QList<int> indexes;
            for (int i = 0; i < order.size(); ++i) {
                if (order[i] == root || root->isAncestorOf(order[i]))
                    indexes << i;
            }
            return indexes;
        };
        const QList<int> details = within(second.top()->roomDetails());
        const QList<int> navigation = within(list);
        // Neither first() nor last() may be called on an empty list, so this comes before the
        // comparisons.
        QVERIFY(!details.isEmpty() && !navigation.isEmpty());
        QVERIFY(details.first() > tabs + 2);
        QVERIFY(details.last() < navigation.first());
        QVERIFY(navigation.last() < at(laterPane));
    }

    // A hairline closes the top part and another opens the translation settings.
    void hairlines()
    {
        SideBarFixture fixture;
        Room* room = fixture.model()->roomPool()->findRoomById(100);
        // Set before the room becomes current, so that the translation settings are part of the
        // picture.
        room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
        fixture.views.context()->setCurrentRoomId(100);
        fixture.views.window()->resize(300, 640);
        fixture.sideBar->resize(300, 640);
        fixture.views.window()->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Renders the side bar into an image; the checks below read its pixels.
        const QImage image = fixture.sideBar->grab().toImage();
        const QRect translations = fixture.top()->translationsWidget()->geometry();
        QVERIFY(fixture.top()->translationsWidget()->isVisible());
        // Compares a pixel halfway across the 300 wide side bar with the one two rows below. A
        // line one pixel high differs from the plain background there, while background against
        // background does not.
        const auto differs = [&image](int y) {
            return image.pixel(150, y) != image.pixel(150, y + 2);
        };
        QVERIFY(differs(translations.top()));
        // The last row of the top part is compared with the second row of the part under it.
        QVERIFY(differs(fixture.top()->height() - 1));
        // The counter-check: with the line at row t, rows t + 2 and t + 4 are both background and
        // must match. Without it a background that changes from row to row would pass for a
        // hairline.
        QVERIFY(!differs(translations.top() + 2));
    }

    // For a person to look at: the room's details, its visitor's navigation,
    // and the translation settings under the details.
    void pictures()
    {
        // Draws the three states side by side in one palette; the sheet made at the end calls it
        // for its light and dark halves.
        const auto render = [](MPalette* palette) {
            // Each state gets a fixture of its own, so that nothing chosen for one picture carries
            // over to the next.
            const auto grab = [palette](const QString& state) {
                SideBarFixture fixture;
                new MPaletteWatcher(palette, fixture.views.window());
                // A visit of a few minutes so far, over two pages.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                // The times count back from now in milliseconds: the first page lasts from 300000
                // to 120000 before now, three minutes, and the second takes the remaining two. The
                // visit is thus five minutes long whenever the test runs.
                fixture.model()->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(
                    7, {WebPage(1, "https://shop.example/lamps", now - 300000, now - 120000),
                        WebPage(2, "https://shop.example/lamps/red", now - 120000, now)}));
                fixture.relate({{7, 100}, {8, 101}});
                Room* room = fixture.model()->roomPool()->findRoomById(100);
                TalkerDetails details;
                details.add("Name", "Ann Smith");
                details.add("Question", "Do the red lamps come with a bulb?");
                room->setOnlineTalkers({RoomTalker(55, "Ann", details, true)});
                if (state == "translation")
                    room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
                // Two entries, one with a group and one without, so that the lower part of the
                // side bar is not empty in the picture.
                fixture.model()->cannedResponsePool()->setCannedResponses(
                    {CannedResponse("1", CannedResponseOwnerType(1), "[Hi]Good morning",
                                    "Greetings"),
                     CannedResponse("2", CannedResponseOwnerType(3), "[Bye]Goodbye", "")});
                // Made current only after its talker, visitor and settings are in place, so that
                // the details start from a filled room.
                fixture.views.context()->setCurrentRoomId(100);
                // Has to wait for the current room and its visitor: the tab is disabled until
                // then, and click() does nothing on a disabled button.
                if (state == "navigations")
                    fixture.tabBar()->navigationsButton()->click();
                fixture.views.window()->resize(300, 640);
                fixture.sideBar->resize(300, 640);
                fixture.views.window()->show();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                return fixture.sideBar->grab().toImage();
            };
            return sideBySide(sideBySide(grab("details"), grab("navigations")),
                              grab("translation"));
        };
        // Nothing about the look is compared. The result is a text, empty on success, so the test
        // fails only when the pictures could not be made.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "side_bar.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(SideBarTest)
#include "tst_side_bar.moc"
