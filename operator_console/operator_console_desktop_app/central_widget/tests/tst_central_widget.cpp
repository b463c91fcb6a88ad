/*
 * Tests that the central widget shows either the chats or the info pane, as the context's current
 * view asks, and that the info pane is built only when first needed. The tests drive a
 * CentralWidgetImpl through a ViewContextFixture by changing the view, requesting a visitor or
 * creating a room, and check the result at once, as the signals are handled directly. A last test
 * renders the plain and the split layout to a picture file.
 */
#include "generous_wait.h"
#include "impl/central_widget_impl.h"

#include "impl/central_splitter.h"
#include "impl/info_pane_impl.h"
#include "impl/info_pane_tab_bar.h"
#include "impl/left_pane.h"
#include "impl/room_splitter.h"
#include "impl/room_splitter_stacked_widget.h"
#include "impl/top_splitter_impl.h"
#include "impl/workspace_splitter.h"
#include "info_pane_place.h"
#include "pane_place.h"
#include "top_splitter.h"

#include "fake_network.h"
#include "profile.h"
#include "view_config.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "views_test_config.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace central_widget_impl;

namespace {

void saveViewConfig(Profile* profile, bool splitMode)
{
    // Starts from the stored config, so the other view settings keep their values.
    ViewConfig config = ViewConfig::getFrom(profile);
    config.m_isSplitModeEnabled = splitMode;
    // wait() counts only signals that come while it waits, so this relies on the update arriving
    // through the event loop after saveTo() has returned.
    QSignalSpy updated(profile, &Profile::profileUpdated);
    config.saveTo(profile);
    QVERIFY(updated.wait(generousWaitMs));
}

// The places are empty: a label in each says which is which on the picture.
void label(PanePlace* place, const QString& text)
{
    auto* name = new QLabel(text);
    name->setAlignment(Qt::AlignCenter);
    place->setPane(name);
}

} // namespace

class CentralWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void viewsShowTheirChild_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("chats");
        QTest::addColumn<int>("infoPaneIndex");
        // The info pane has no page for the chats, so its index is one less than the view's: Team
        // is view 1 and page 0. The 0 in the chats row is not checked.
        QTest::newRow("chats") << int(CurrentViewIndex::Chats) << true << 0;
        QTest::newRow("team") << int(CurrentViewIndex::Team) << false << 0;
        QTest::newRow("visitors") << int(CurrentViewIndex::Visitors) << false << 1;
        QTest::newRow("location") << int(CurrentViewIndex::Location) << false << 2;
        QTest::newRow("events") << int(CurrentViewIndex::Events) << false << 3;
    }

    void viewsShowTheirChild()
    {
        QFETCH(int, view);
        QFETCH(bool, chats);
        QFETCH(int, infoPaneIndex);
        ViewContextFixture fixture;
        CentralWidgetImpl central(fixture.context(), nullptr);
        central.resize(900, 600);
        // isVisible() is true only when the parents are shown too, so the widget itself has to be
        // shown first.
        central.show();
        // Start from another view, so every row is a change.
        fixture.context()->setCurrentViewIndex(view == int(CurrentViewIndex::Events)
                                                   ? CurrentViewIndex::Team
                                                   : CurrentViewIndex::Events);
        // Made after the starting view is set, so it counts only the change this row makes.
        QSignalSpy index(central.infoPanePlace(), &InfoPanePlace::currentIndexRequested);
        fixture.context()->setCurrentViewIndex(CurrentViewIndex(view));
        QCOMPARE(central.topSplitter()->isVisible(), chats);
        QCOMPARE(central.infoPanePlace()->isVisible(), !chats);
        if (!chats) {
            QCOMPARE(central.infoPanePlace()->currentIndex(), infoPaneIndex);
            QCOMPARE(index.size(), 1);
            // The info pane in the place shows that view and remembers it.
            QWidget* pane = central.infoPanePlace()->pane();
            // Nothing in the test puts a pane there: it is built by the place as it shows.
            QVERIFY(pane && pane->inherits("info_pane_impl::InfoPaneImpl"));
            // The default of -1 is no valid index, so a missing entry can't pass for a stored one.
            QCOMPARE(UiPrefs(fixture.profile()->profileName(), QStringLiteral("InfoPane"))
                         .intValue(QStringLiteral("CurrentIndex"), -1),
                     infoPaneIndex);
        }
        // Both fill the widget, the hidden one too.
        QCOMPARE(central.topSplitter()->geometry(), QRect(0, 0, 900, 600));
        QCOMPARE(central.infoPanePlace()->geometry(), QRect(0, 0, 900, 600));
    }

    // The chats show at start: the info pane and its first view wait until
    // the place first shows, or a visitor is to be shown in it.
    void infoPaneIsBuiltWhenFirstNeeded_data()
    {
        QTest::addColumn<bool>("visitorRequest");
        QTest::newRow("the team view chosen") << false;
        QTest::newRow("a visitor to show") << true;
    }
    void infoPaneIsBuiltWhenFirstNeeded()
    {
        QFETCH(bool, visitorRequest);
        ViewContextFixture fixture;
        // The map was shown last: only the view asked for is built all the same.
        UiPrefs(fixture.profile()->profileName(), QStringLiteral("InfoPane"))
            .setIntValue(QStringLiteral("CurrentIndex"), 2);
        // Created after the index is stored, so a pane that went by the stored value would open
        // view 2 and fail the test.
        CentralWidgetImpl central(fixture.context(), nullptr);
        central.show();
        // Once the window is exposed, its show events have been handled, so a pane still missing
        // shows that the start doesn't build it.
        QVERIFY(QTest::qWaitForWindowExposed(&central, generousWaitMs));
        QVERIFY(!central.infoPanePlace()->pane());
        QVERIFY(!central.findChild<info_pane_impl::InfoPaneImpl*>());

        // The visitor request leaves the current view at the chats, so the pane is built while its
        // place is hidden.
        if (visitorRequest)
            emit fixture.context()->showVisitorInVisitorListRequested(5);
        else
            fixture.context()->setCurrentViewIndex(CurrentViewIndex::Team);
        // Gives null both for an empty place and for a widget of another class.
        auto* pane = qobject_cast<info_pane_impl::InfoPaneImpl*>(central.infoPanePlace()->pane());
        QVERIFY(pane);
        // View 1 is the visitors' and 0 the team's; neither is the stored 2.
        QCOMPARE(pane->currentIndex(), visitorRequest ? 1 : 0);
        QCOMPARE(central.findChildren<info_pane_impl::InfoPaneImpl*>().size(), 1);
        const QList<QWidget*> views = pane->views();
        // views() has null entries for views not built yet, so this counts the built ones.
        QCOMPARE(std::count_if(views.begin(), views.end(), [](QWidget* view) { return view; }), 1);
        // Shown later, the pane shows the view the request chose.
        if (visitorRequest)
            fixture.context()->setCurrentViewIndex(CurrentViewIndex::Visitors);
        // value() returns null for an index out of range, which the next check catches.
        QWidget* shown = pane->views().value(pane->currentIndex());
        QVERIFY(shown && shown->isVisible());
    }

    void aNewRoomShowsTheChats()
    {
        ViewContextFixture fixture;
        CentralWidgetImpl central(fixture.context(), nullptr);
        central.show();
        fixture.context()->setCurrentViewIndex(CurrentViewIndex::Location);
        QVERIFY(!central.topSplitter()->isVisible());
        // The room is the first in the pool, so the message is expected; it must be announced
        // before the room is created.
        QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
        fixture.createRoom(100);
        // The view index still says Location: the switch comes from the RoomCreated event that the
        // widget handles itself.
        QVERIFY(central.topSplitter()->isVisible());
        QVERIFY(!central.infoPanePlace()->isVisible());
    }

    // For a person to look at: the plain layout and the split layout, each
    // with the side bar place.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            QList<QImage> images;
            // The order matters: images[0] becomes the plain layout and images[1] the split one.
            for (const bool split : {false, true}) {
                ViewContextFixture fixture;
                new MPaletteWatcher(palette, fixture.window());
                if (split) {
                    // Saved before the widget is made, so that it is built in split mode. The room
                    // is needed as well, since its page holds two of the places labelled below.
                    saveViewConfig(fixture.profile(), true);
                    fixture.logIn(10);
                    QTest::ignoreMessage(QtCriticalMsg, "Current room wasn't set yet");
                    fixture.createRoom(100);
                }
                auto* central = new CentralWidgetImpl(fixture.context(), fixture.window());
                auto* top =
                    static_cast<central_splitter_impl::TopSplitterImpl*>(central->topSplitter());
                label(top->centralSplitter()->leftPane(), QStringLiteral("room tabs"));
                label(top->sideBarPlace(), QStringLiteral("side bar"));
                auto* workspace = top->centralSplitter()->workspaceSplitter();
                if (split) {
                    label(workspace->infoPanePlace(), QStringLiteral("info pane"));
                    auto* page = workspace->roomStack()->currentRoomSplitter();
                    label(page->textMessagePanePlace(), QStringLiteral("messages"));
                    label(page->inputPanePlace(), QStringLiteral("input"));
                }
                fixture.window()->setCentralWidget(central);
                fixture.window()->resize(900, 560);
                fixture.window()->show();
                // Delivers the pending layout requests, so grab() takes the final arrangement
                // without a turn of the event loop.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                images.append(central->grab().toImage());
            }
            return oneAboveTheOther(images[0], images[1]);
        };
        // An empty string means that the pictures were saved; otherwise it is the text of the
        // failure.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "central_widget.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Lives as long as the test object, so it outlasts the fixture of each test.
    const std::unique_ptr<ApplicationConfig> m_config = makeViewsTestConfig();
};

QTEST_MAIN(CentralWidgetTest)
#include "tst_central_widget.moc"
