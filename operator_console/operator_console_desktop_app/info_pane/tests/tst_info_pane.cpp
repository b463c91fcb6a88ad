/*
 * Tests the pane with real views on a model and window supplied by a fixture: building views on
 * demand, switching and storing the index, the tab bar, the map's view model and the monitoring
 * adjuster. Most checks read state directly and need no shown window, because visibility is asked
 * relative to the pane. Stored settings are read and written through small helpers, so that a test
 * can prepare them before a pane is built and inspect them afterwards. The last test renders
 * pictures instead of comparing values.
 */
#include "impl/geo_location_map_view_model_impl.h"
#include "impl/info_pane_impl.h"
#include "impl/info_pane_tab_bar.h"
#include "impl/visitor_monitoring_adjuster.h"
#include "info_pane_texts.h"

#include "event_list_view.h"
#include "geo_location_map_view.h"
#include "operator_list_view.h"
#include "visitor_list_view.h"

#include "display_event_list.h"
#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "views_test_config.h"
#include "visitor_pool.h"

#include "display_languages.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <QTimer>
#include <memory>

#include <algorithm>

using namespace info_pane_impl;
using geo_location_map_view_model::ViewModelUpdatedEvent;

namespace {

// Spells out the scope again instead of sharing it with the pane, so a changed scope or key there
// makes these tests fail.
UiPrefs indexPrefs(const Profile* profile)
{
    return UiPrefs(profile->profileName(), QStringLiteral("InfoPane"));
}

int storedIndex(const Profile* profile)
{
    // The fallback is no view index and not -1 either, so a missing entry cannot pass for a stored
    // one.
    return indexPrefs(profile).intValue(QStringLiteral("CurrentIndex"), -100);
}

void storeIndex(const Profile* profile, int index)
{
    indexPrefs(profile).setIntValue(QStringLiteral("CurrentIndex"), index);
}

// The visible one of the four views; -1 for none, -2 for several.
int shownView(const InfoPaneImpl& pane)
{
    int shown = -1;
    const QList<QWidget*> views = pane.views();
    for (int i = 0; i < views.size(); ++i) {
        // isVisibleTo ignores that the window itself was never shown. With views 0 and 2 visible,
        // the result goes from -1 to 0 and then to -2, where it stays for any further view.
        if (views[i] && views[i]->isVisibleTo(&pane))
            shown = shown == -1 ? i : -2;
    }
    return shown;
}

// Gives the visitor a single page, whose address becomes the label of the map item.
void addVisitor(Model* model, qint64 visitorId, const QString& url)
{
    model->visitorPool()->addOrUpdateVisitor(
        ModelFixtures::visitorSnapshot(visitorId, {ModelFixtures::page(1, url)}));
}

// The pool's pending switch-off, if any.
QTimer* offTimer(Model* model)
{
    for (QTimer* timer : model->visitorPool()->findChildren<QTimer*>()) {
        // Only a running single-shot timer counts; repeating or stopped timers of the pool are
        // passed over.
        if (timer->isSingleShot() && timer->isActive())
            return timer;
    }
    return nullptr;
}

} // namespace

class InfoPaneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void newProfileShowsTeam()
    {
        ViewContextFixture fixture;
        // Declared after the fixture, the pane is destroyed first and leaves its parent window
        // before that window deletes its children.
        InfoPaneImpl pane(fixture.context(), fixture.window());
        // Nothing is stored yet, so the pane falls back to index 0.
        QCOMPARE(pane.currentIndex(), 0);
        QCOMPARE(shownView(pane), 0);
        QVERIFY(qobject_cast<OperatorListView*>(pane.views()[0]));
        QVERIFY(!pane.tabBar());
    }

    // A view is built when it is first shown, and kept.
    void viewsAreBuiltWhenFirstShown()
    {
        ViewContextFixture fixture;
        InfoPaneImpl pane(fixture.context(), fixture.window());
        pane.resize(600, 400);
        // The first entry is compared with itself; what this line proves is that the other three
        // are null.
        QCOMPARE(pane.views(), QList<QWidget*>({pane.views()[0], nullptr, nullptr, nullptr}));

        pane.setCurrentIndex(2);
        QVERIFY(qobject_cast<GeoLocationMapView*>(pane.views()[2]));
        // The map is built after the resize, so its size comes from view() and not from a later
        // layout.
        QCOMPARE(pane.views()[2]->geometry(), QRect(0, 0, 600, 400));
        QVERIFY(!pane.views()[1]);
        QVERIFY(!pane.views()[3]);
        QCOMPARE(shownView(pane), 2);

        pane.setCurrentIndex(3);
        QVERIFY(qobject_cast<EventListView*>(pane.views()[3]));
        QWidget* map = pane.views()[2];
        pane.setCurrentIndex(2);
        // The same pointer shows that coming back to the map did not build a new one.
        QCOMPARE(pane.views()[2], map);
        QCOMPARE(shownView(pane), 2);

        // Visitor details need the visitor list, on screen or not.
        pane.showVisitorDetails(17);
        QVERIFY(qobject_cast<VisitorListView*>(pane.views()[1]));
        // The list now exists, yet the map is still the view shown.
        QCOMPARE(shownView(pane), 2);
    }

    void indexShowsItsViewAndIsStored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Team") << 0;
        QTest::newRow("Visitors") << 1;
        QTest::newRow("Location") << 2;
        QTest::newRow("Events") << 3;
    }
    void indexShowsItsViewAndIsStored()
    {
        QFETCH(int, index);
        ViewContextFixture fixture;
        {
            // Starts on a different view, so that setting the index is a real change: row 3 starts
            // from 2, the others from 3.
            storeIndex(fixture.profile(), index == 3 ? 2 : 3);
            InfoPaneImpl pane(fixture.context(), fixture.window());
            // Made after the pane, so the signal from the constructor's own switch is not counted.
            QSignalSpy changed(&pane, &InfoPaneImpl::currentChanged);
            pane.setCurrentIndex(index);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(pane.currentIndex(), index);
            QCOMPARE(shownView(pane), index);
            QCOMPARE(storedIndex(fixture.profile()), index);
        }
        // The next pane of the profile starts there.
        InfoPaneImpl again(fixture.context(), fixture.window());
        // The first pane is gone by now, so the index can only have come from the settings.
        QCOMPARE(again.currentIndex(), index);
        QCOMPARE(shownView(again), index);
    }

    void currentIndexAgainChangesNothing()
    {
        ViewContextFixture fixture;
        storeIndex(fixture.profile(), 2);
        InfoPaneImpl pane(fixture.context(), fixture.window());
        // Changes the setting behind the pane's back; if the repeated call below stored anything,
        // this 1 would turn into 2.
        storeIndex(fixture.profile(), 1);
        QSignalSpy changed(&pane, &InfoPaneImpl::currentChanged);
        pane.setCurrentIndex(2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedIndex(fixture.profile()), 1);
    }

    void invalidIndexIsLoggedAndIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
    }
    void invalidIndexIsLoggedAndIgnored()
    {
        QFETCH(int, index);
        ViewContextFixture fixture;
        // Starting from 3 matters for the -1 row: an index equal to the current one returns before
        // the range check and logs nothing.
        storeIndex(fixture.profile(), 3);
        InfoPaneImpl pane(fixture.context(), fixture.window());
        QSignalSpy changed(&pane, &InfoPaneImpl::currentChanged);
        // The test also fails when this message does not appear, so the line checks the logging as
        // well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("Invalid index: %1").arg(index)));
        pane.setCurrentIndex(index);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(pane.currentIndex(), 3);
        QCOMPARE(shownView(pane), 3);
        // The rejected index must not reach the settings either.
        QCOMPARE(storedIndex(fixture.profile()), 3);
    }

    void damagedStoredIndexShowsTeam()
    {
        ViewContextFixture fixture;
        // Outside 0 to 3, as a damaged settings file might hold.
        storeIndex(fixture.profile(), 7);
        QTest::ignoreMessage(QtCriticalMsg, "Invalid index: 7");
        InfoPaneImpl pane(fixture.context(), fixture.window());
        QCOMPARE(pane.currentIndex(), 0);
        QCOMPARE(shownView(pane), 0);
        // The bad value has been replaced, so the next pane starts without the message.
        QCOMPARE(storedIndex(fixture.profile()), 0);
    }

    void tabBarFollowsAndSwitches()
    {
        ViewContextFixture fixture;
        storeIndex(fixture.profile(), 2);
        InfoPaneImpl pane(fixture.context(), fixture.window());
        pane.resize(600, 400);
        pane.setTabBarVisible(true);
        InfoPaneTabBar* bar = pane.tabBar();
        QVERIFY(bar);
        // A second request must keep the existing bar rather than build another.
        pane.setTabBarVisible(true);
        QCOMPARE(pane.tabBar(), bar);

        const QStringList texts{QStringLiteral("Team"), QStringLiteral("Visitors"),
                                QStringLiteral("Location"), QStringLiteral("Events")};
        QCOMPARE(bar->buttons().size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar->buttons()[i]->text(), texts[i]);
            // The bar is made after the pane went to view 2 and has to pick that index up.
            QCOMPARE(bar->buttons()[i]->isChecked(), i == 2);
        }
        // The views lie below the bar.
        const int barHeight = bar->minimumSizeHint().height();
        // setTabBarVisible lays the pane out itself, so the geometry is right without the window
        // being shown.
        QCOMPARE(bar->geometry(), QRect(0, 0, 600, barHeight));
        for (QWidget* view : pane.views()) {
            if (view)
                QCOMPARE(view->geometry(), QRect(0, barHeight, 600, 400 - barHeight));
        }

        QSignalSpy changed(&pane, &InfoPaneImpl::currentChanged);
        // A click unchecks the checkable button that was checked; the bar has to check it again
        // without reporting a change.
        QTest::mouseClick(bar->buttons()[2], Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QVERIFY(bar->buttons()[2]->isChecked());

        QTest::mouseClick(bar->buttons()[3], Qt::LeftButton);
        // Exactly one signal, although the bar and the pane each tell the other about the new
        // index.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pane.currentIndex(), 3);
        QCOMPARE(shownView(pane), 3);
        QCOMPARE(storedIndex(fixture.profile()), 3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bar->buttons()[i]->isChecked(), i == 3);

        // Set from outside, the bar follows.
        pane.setCurrentIndex(0);
        // Both buttons are looked at, since the new one must be checked and the old one released.
        QVERIFY(bar->buttons()[0]->isChecked());
        QVERIFY(!bar->buttons()[3]->isChecked());

        pane.setTabBarVisible(false);
        QVERIFY(!pane.tabBar());
        // With the bar gone, the view takes back the strip at the top.
        QCOMPARE(pane.views()[0]->geometry(), QRect(0, 0, 600, 400));
    }

    void visitorRequestShowsTheVisitorList_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("known visitor") << true;
        QTest::newRow("absent visitor") << false;
    }
    void visitorRequestShowsTheVisitorList()
    {
        QFETCH(bool, present);
        ViewContextFixture fixture;
        Model* model = fixture.context()->model();
        model->visitorPool()->setVisitorMonitoringOn();
        addVisitor(model, 5, QStringLiteral("https://a.example/"));
        InfoPaneImpl pane(fixture.context(), fixture.window());
        QSignalSpy changed(&pane, &InfoPaneImpl::currentChanged);
        // Emitted on the context, so the connection made in the pane's constructor is tested too.
        // The pool holds visitor 5 only, which makes 99 the absent one.
        emit fixture.context()->showVisitorInVisitorListRequested(present ? 5 : 99);
        // A new profile starts on view 0, so the request causes one switch, whether or not the
        // visitor is known.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pane.currentIndex(), 1);
        QCOMPARE(shownView(pane), 1);
    }

    void textsInEveryLanguage_data() { addDisplayLanguageRows(); }
    void textsInEveryLanguage()
    {
        QFETCH(int, language);
        const Tr::LanguageId before = Tr::currentLanguageId();
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        // The captions are returned by reference; the list keeps copies, so they stay in the
        // chosen language after it is set back.
        const QStringList texts{InfoPaneTexts::team(), InfoPaneTexts::visitors(),
                                InfoPaneTexts::location(), InfoPaneTexts::events()};
        // Set back before the checks, because a failing check leaves the function at once and
        // would pass the language on to later tests.
        Tr::setCurrentLanguageId(before);
        for (const QString& text : texts)
            QVERIFY(!text.trimmed().isEmpty());
        // A set drops duplicates, so four entries mean four different captions.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 4);
    }

    void mapItemsFollowThePool()
    {
        ViewContextFixture fixture;
        Model* model = fixture.context()->model();
        model->visitorPool()->setVisitorMonitoringOn();
        addVisitor(model, 1, QStringLiteral("https://a.example/one"));
        GeoLocationMapViewModelImpl viewModel(fixture.context(), nullptr);
        QCOMPARE(viewModel.visitorItems().size(), 1);
        QCOMPARE(viewModel.visitorItems()[0].visitorId(), 1);
        // The visitor has only one page so far, so that is also the last one.
        QCOMPARE(viewModel.visitorItems()[0].label(), QStringLiteral("https://a.example/one"));
        QVERIFY(viewModel.visitorItems()[0].isPresent());
        QCOMPARE(viewModel.isLoading(), model->visitorPool()->isLoading());

        // Made after visitor 1 was added, so only later pool updates are counted.
        QSignalSpy events(&viewModel, &GeoLocationMapViewModelImpl::viewModelUpdatedEvent);
        addVisitor(model, 2, QStringLiteral("https://a.example/two"));
        QCOMPARE(events.count(), 1);
        // takeFirst also empties the spy, so that each later count starts from zero.
        auto event = events.takeFirst()[0].value<ViewModelUpdatedEvent>();
        QCOMPARE(event.newVisitorItems().size(), 1);
        QCOMPARE(event.newVisitorItems()[0].visitorId(), 2);
        QVERIFY(event.visitorUpdates().isEmpty());
        QVERIFY(event.removedVisitorIds().isEmpty());

        // A second page: the update carries the new state first.
        model->visitorPool()->updateVisitorNavigations(
            1, {ModelFixtures::page(1, QStringLiteral("https://a.example/one")),
                ModelFixtures::page(2, QStringLiteral("https://a.example/next"))});
        QCOMPARE(events.count(), 1);
        event = events.takeFirst()[0].value<ViewModelUpdatedEvent>();
        QVERIFY(event.newVisitorItems().isEmpty());
        QCOMPARE(event.visitorUpdates().size(), 1);
        // The label follows the last page, which is now the second one.
        QCOMPARE(event.visitorUpdates()[0].newVisitorItem().label(),
                 QStringLiteral("https://a.example/next"));
        // The old item is made from the visitor as it was before the update, so it still shows the
        // first page.
        QCOMPARE(event.visitorUpdates()[0].oldVisitorItem().label(),
                 QStringLiteral("https://a.example/one"));

        // Removals only.
        model->visitorPool()->clear();
        // Both visitors leave in a single event, not in one event each.
        QCOMPARE(events.count(), 1);
        event = events.takeFirst()[0].value<ViewModelUpdatedEvent>();
        QVERIFY(event.newVisitorItems().isEmpty());
        QVERIFY(event.visitorUpdates().isEmpty());
        QList<qint64> removed = event.removedVisitorIds();
        // The order of the removed ids is not part of what is tested.
        std::sort(removed.begin(), removed.end());
        QCOMPARE(removed, QList<qint64>({1, 2}));
    }

    void oneAdjusterWatchesEveryPaneOfTheProfile()
    {
        ViewContextFixture fixture;
        Model* model = fixture.context()->model();
        InfoPaneImpl first(fixture.context(), fixture.window());
        // On the heap, so that it can be deleted in the middle of the test.
        auto* second = new InfoPaneImpl(fixture.context(), fixture.window());
        // Watched as they are built.
        for (InfoPaneImpl* pane : {&first, second}) {
            // Going through views 1 and 2 builds the visitor list and the map, the two that are
            // watched.
            pane->setCurrentIndex(1);
            pane->setCurrentIndex(2);
        }
        const QList<VisitorMonitoringAdjuster*> adjusters =
            model->findChildren<VisitorMonitoringAdjuster*>();
        // Two panes were built on the same model, and the second one found the adjuster of the
        // first.
        QCOMPARE(adjusters.size(), 1);
        VisitorMonitoringAdjuster* adjuster = adjusters[0];
        QCOMPARE(adjuster, VisitorMonitoringAdjuster::getOrCreateInstance(model));
        QCOMPARE(adjuster->timer()->interval(), 1000);
        QVERIFY(adjuster->timer()->isActive());
        // Widgets are listed in the order they were built: the list and map of the first pane,
        // then those of the second.
        QCOMPARE(adjuster->watchedWidgets(),
                 QList<QWidget*>({first.visitorListView(), first.geoLocationMapView(),
                                  second->visitorListView(), second->geoLocationMapView()}));

        QTest::ignoreMessage(QtCriticalMsg, "This QWidget already added");
        adjuster->addWatchedWidget(first.visitorListView());
        // The repeated list was refused, so the count is still two for each pane.
        QCOMPARE(adjuster->watchedWidgets().size(), 4);

        delete second;
        // The deleted pane takes its views with it, and their destroyed signals remove them at
        // once, without waiting for a timer tick.
        QCOMPARE(adjuster->watchedWidgets(),
                 QList<QWidget*>({first.visitorListView(), first.geoLocationMapView()}));
    }

    void monitoringFollowsWhatCanBeSeen()
    {
        ViewContextFixture fixture;
        Model* model = fixture.context()->model();
        auto* window = fixture.window();
        // Both panes belong to the window and are deleted with it.
        auto* first = new InfoPaneImpl(fixture.context(), window);
        auto* second = new InfoPaneImpl(fixture.context(), window);
        first->setCurrentIndex(0);
        // The events list is not watched, and at this point neither pane has built a view that is.
        second->setCurrentIndex(3);
        window->show();
        VisitorMonitoringAdjuster* adjuster = VisitorMonitoringAdjuster::getOrCreateInstance(model);

        // Called directly, here and below, so that the test need not wait for the one-second
        // timer.
        adjuster->onService();
        QVERIFY(!model->visitorPool()->isVisitorMonitoringOn());
        QVERIFY(offTimer(model));

        // The second pane shows the map: on, whatever the first shows.
        second->setCurrentIndex(2);
        adjuster->onService();
        QVERIFY(model->visitorPool()->isVisitorMonitoringOn());
        // Switching monitoring on has also cancelled the pending switch-off.
        QVERIFY(!offTimer(model));

        // The window goes to the tray: the map still counts as seen.
        window->hide();
        adjuster->onService();
        QVERIFY(model->visitorPool()->isVisitorMonitoringOn());
        QVERIFY(!offTimer(model));
        window->show();

        // The window shows its chats: the pane is hidden.
        second->hide();
        adjuster->onService();
        // Still on: losing sight of the map only starts the delay.
        QVERIFY(model->visitorPool()->isVisitorMonitoringOn());
        QTimer* timer = offTimer(model);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), VisitorPool::visitorMonitoringOffDelayMillis);
        // Fires the timeout by hand instead of waiting for the delay. It is invoked by name
        // because QTimer's signal is private and cannot be emitted from outside.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QVERIFY(!model->visitorPool()->isVisitorMonitoringOn());

        // The first pane switches to Visitors.
        first->setCurrentIndex(1);
        adjuster->onService();
        QVERIFY(model->visitorPool()->isVisitorMonitoringOn());
    }

    // For a person to look at: the pane with its tab bar on the events list.
    void pictures()
    {
        // Builds everything anew for each palette, so that no picture depends on the one before.
        const auto render = [](MPalette* palette) {
            ViewContextFixture fixture;
            new MPaletteWatcher(palette, fixture.window());
            fixture.context()->model()->displayEventList()->addWarningDisplayEvent(
                QStringLiteral("Missed call from visitor 17"));
            fixture.context()->model()->displayEventList()->addInfoDisplayEvent(
                QStringLiteral("Operator Anna is online"));
            // Stored before the pane is built, so that it opens on the events list with no switch.
            storeIndex(fixture.profile(), 3);
            auto* pane = new InfoPaneImpl(fixture.context(), fixture.window());
            pane->setTabBarVisible(true);
            // The window takes ownership of the pane and stretches it over its central area.
            fixture.window()->setCentralWidget(pane);
            fixture.window()->resize(700, 260);
            fixture.window()->show();
            // Layout changes are posted as events; delivering them now settles the sizes before
            // the picture is taken, without running the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return pane->grab().toImage();
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "info_pane.png", [&render] { return lightAndDarkSheet(render); });
        // The helper returns a text, and an empty one means success; otherwise it becomes the
        // failure message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Made with the test object, before the first test function runs, and kept until after the
    // last.
    const std::unique_ptr<ApplicationConfig> m_config = makeViewsTestConfig();
};

// Supplies the main function with the application object that widgets need. The include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(InfoPaneTest)
#include "tst_info_pane.moc"
