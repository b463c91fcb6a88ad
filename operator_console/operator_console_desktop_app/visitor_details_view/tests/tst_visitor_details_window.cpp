/*
 * Tests the visitor details window through a real view context and model. WindowFixture puts two
 * visitors in the pool, relates one of them to a room, and opens the window through a guarded
 * pointer. The tests then click tabs, change the visitor or alter the model, and check the current
 * page and the checked button together, because the two must agree. Further tests cover saving a
 * room's details, deletion on close and the kept geometry, and the last one renders pictures.
 */
#include "impl/visitor_details_view_impl.h"
#include "impl/visitor_general_info_pane.h"
#include "visitor_details_view.h"
#include "visitor_details_window.h"

#include "model.h"
#include "operator_pool.h"
#include "picture_sheet.h"
#include "profile.h"
#include "room.h"
#include "room_details_view.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_navigations_view.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"
#include "visitor_to_room_relations.h"

#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "ui_prefs/ui_prefs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using visitor_details_view_impl::VisitorDetailsViewImpl;

namespace visitor_details_window_test {

constexpr qint64 roomId = 100;
// The fixture relates only this visitor to the room; roomlessVisitor is in the pool without a
// room.
constexpr qint64 roomedVisitor = 7;
constexpr qint64 roomlessVisitor = 8;

// Snapshots differ only in visitor id, session name and IP address, so the tests tell one
// visitor's page from another's by the address.
VisitorSnapshot visitorSnapshot(qint64 visitorId, const QString& ip)
{
    VisitorCustomFields custom;
    custom.add("Plan", "Gold");
    return VisitorSnapshot(
        visitorId, 1, QStringLiteral("session-%1").arg(visitorId),
        "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", ip,
        "host-10.isp.example", "https://search.example/?q=red+lamps",
        {WebPage(1, "https://shop.example/", 1000, 61000),
         WebPage(2, "https://shop.example/lamps", 61000, 241000),
         WebPage(3, "https://shop.example/lamps/red", 241000, 400000)},
        custom,
        GeoLocationInfo(52.5, 13.4, "DE", "Berlin", "Berlin", "10115", 60, 0, "Net", "net.example"),
        1000, UserAgentDisplayInfo("Firefox 120", QImage(), "Linux", QImage()),
        ReferrerDisplayInfo("Search", QImage(), "red lamps"));
}

// A profile with two visitors on the site, the first chatting in a room,
// and the visitor list's one guarded window.
class WindowFixture
{
public:
    WindowFixture()
    {
        views.logIn(10);
        views.createRoom(roomId);
        model()->roomPool()->findRoomById(roomId)->setOnlineTalkers(
            {RoomTalker(500, "Mia", TalkerDetails(), true),
             RoomTalker(10, "me", TalkerDetails(), true)});
        // Makes this the operator's current room, which a later test needs to differ from the room
        // of the visitor in the window.
        views.context()->setCurrentRoomId(roomId);
        model()->visitorPool()->setVisitorMonitoringOn();
        model()->visitorPool()->addOrUpdateVisitor(visitorSnapshot(roomedVisitor, "192.0.2.7"));
        model()->visitorPool()->addOrUpdateVisitor(visitorSnapshot(roomlessVisitor, "192.0.2.8"));
        // Set last, when both the room and the visitor it joins exist.
        model()->visitorToRoomRelations()->setRelations({{roomedVisitor, roomId}});
    }

    // What the visitor list does when asked for a visitor's details.
    VisitorDetailsWindow* open(VisitorDetailsView::TypeVisitorDetailsTab tab, qint64 visitorId)
    {
        // The pointer turns null once a closed window is deleted, so a living window is reused and
        // a deleted one replaced.
        if (!window)
            window = new VisitorDetailsWindow(views.context(), views.window());
        if (tab == VisitorDetailsView::GeneralInfoTab)
            window->showGeneralInfo();
        else
            window->showNavigations();
        // The tab is chosen before the visitor is set, so a reused window changes page while it
        // still holds the previous visitor.
        window->setVisitorId(visitorId);
        return window;
    }

    VisitorDetailsViewImpl* view() const
    {
        // The cast holds because VisitorDetailsView::create() makes a VisitorDetailsViewImpl. A
        // window must be open, as the pointer is not tested.
        return static_cast<VisitorDetailsViewImpl*>(window->view());
    }
    QWidget* currentPage() const { return view()->pages()->currentWidget(); }
    // Returns the first checked button in tab order, or null when none is checked. If General Info
    // stayed checked beside Navigations, this would return General Info and the comparison with
    // Navigations would fail.
    MButton* checkedButton() const
    {
        for (MButton* button : {view()->generalInfoButton(), view()->navigationsButton(),
                                view()->roomDetailsButton()}) {
            if (button->isChecked())
                return button;
        }
        return nullptr;
    }
    void showRoomDetails() const { view()->roomDetailsButton()->click(); }

    Model* model() const { return views.context()->model(); }

    ViewContextFixture views;
    QPointer<VisitorDetailsWindow> window;
};

} // namespace visitor_details_window_test

using namespace visitor_details_window_test;

class VisitorDetailsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the widgets they create get this style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void aWindowOfItsOwnWithThreeTabs()
    {
        WindowFixture fixture;
        // Visitor 7 is the one in a room, so the Room Details tab can be clicked further down.
        VisitorDetailsWindow* window = fixture.open(VisitorDetailsView::GeneralInfoTab, 7);
        // The window has a parent widget, yet must be a top-level window and not a child drawn
        // inside it.
        QVERIFY(window->isWindow());
        QVERIFY(window->isVisible());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->windowTitle(), "Visitor Details");
        QCOMPARE(window->centralWidget(), window->view());
        VisitorDetailsViewImpl* view = fixture.view();
        QCOMPARE(view->generalInfoButton()->text(), "General Info");
        QCOMPARE(view->navigationsButton()->text(), "Navigations");
        QCOMPARE(view->roomDetailsButton()->text(), "Room Details");
        QCOMPARE(view->pages()->count(), 3);
        QCOMPARE(view->pages()->widget(0), view->generalInfoPage());
        QCOMPARE(view->pages()->widget(1), view->navigationsPage());
        QCOMPARE(view->pages()->widget(2), view->roomDetailsPage());
        QCOMPARE(view->sizeHint(), QSize(600, 350));
        QCOMPARE(view->minimumSizeHint(), QSize(600, 350));

        view->navigationsButton()->click();
        QCOMPARE(fixture.currentPage(), view->navigationsPage());
        QCOMPARE(fixture.checkedButton(), view->navigationsButton());
        fixture.showRoomDetails();
        QCOMPARE(fixture.currentPage(), view->roomDetailsPage());
        QCOMPARE(fixture.checkedButton(), view->roomDetailsButton());
        // Returning to the first page shows that a click also leaves the last tab, not only moves
        // forward.
        view->generalInfoButton()->click();
        QCOMPARE(fixture.currentPage(), view->generalInfoPage());
        QCOMPARE(fixture.checkedButton(), view->generalInfoButton());
    }

    void openedAgainForAnotherVisitorTheSameWindow()
    {
        WindowFixture fixture;
        VisitorDetailsWindow* first =
            fixture.open(VisitorDetailsView::NavigationsTab, roomedVisitor);
        QCOMPARE(fixture.currentPage(), fixture.view()->navigationsPage());
        QCOMPARE(fixture.checkedButton(), fixture.view()->navigationsButton());
        QCOMPARE(fixture.view()->visitorId(), roomedVisitor);

        VisitorDetailsWindow* second =
            fixture.open(VisitorDetailsView::GeneralInfoTab, roomlessVisitor);
        // The same pointer proves that the second request reused the window.
        QCOMPARE(second, first);
        QCOMPARE(fixture.currentPage(), fixture.view()->generalInfoPage());
        QCOMPARE(fixture.checkedButton(), fixture.view()->generalInfoButton());
        QCOMPARE(fixture.view()->visitorId(), roomlessVisitor);
        const QString page = fixture.view()->generalInfoPage()->toPlainText();
        QVERIFY2(page.contains("192.0.2.8"), qPrintable(page));
        // The earlier visitor's address must be gone, so the page was replaced and not added to.
        QVERIFY(!page.contains("192.0.2.7"));
    }

    void roomDetailsOnlyForAVisitorInARoom_data()
    {
        QTest::addColumn<qint64>("visitorId");
        QTest::addColumn<bool>("shownBefore");
        // `shownBefore` tells whether Room Details was open for visitor 7 before the visitor is
        // set; the last two columns are the state expected afterwards.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("onGeneralPage");
        QTest::newRow("in a room") << roomedVisitor << false << true << true;
        // Setting the same visitor again must not throw the user off the room page, so this is the
        // one row that does not end on General Info.
        QTest::newRow("in a room, its details shown") << roomedVisitor << true << true << false;
        QTest::newRow("in no room") << roomlessVisitor << false << false << true;
        // Visitor 8 has no room, so the open room page has nothing to show: its button is disabled
        // and the view falls back to General Info.
        QTest::newRow("in no room, details were shown") << roomlessVisitor << true << false << true;
        // Id 99 is neither in the pool nor in a relation.
        QTest::newRow("unknown visitor") << qint64(99) << false << false << true;
    }
    void roomDetailsOnlyForAVisitorInARoom()
    {
        QFETCH(qint64, visitorId);
        QFETCH(bool, shownBefore);
        QFETCH(bool, enabled);
        QFETCH(bool, onGeneralPage);
        WindowFixture fixture;
        fixture.open(VisitorDetailsView::GeneralInfoTab, roomedVisitor);
        if (shownBefore) {
            fixture.showRoomDetails();
            QCOMPARE(fixture.currentPage(), fixture.view()->roomDetailsPage());
        }
        fixture.window->setVisitorId(visitorId);
        QCOMPARE(fixture.view()->roomDetailsButton()->isEnabled(), enabled);
        // Compares the outcome of the test with the expected flag, so one line serves rows that
        // stay on General Info and rows that do not.
        QCOMPARE(fixture.currentPage() == fixture.view()->generalInfoPage(), onGeneralPage);
        QCOMPARE(fixture.checkedButton() == fixture.view()->generalInfoButton(), onGeneralPage);
    }

    void theRoomClosedWhileItsDetailsShow_data()
    {
        // A visitor can lose the room in two ways: the room leaves the pool while the relation
        // stays, or the relation goes while the room stays. Both must end alike.
        QTest::addColumn<bool>("roomDeleted");
        QTest::newRow("room deleted") << true;
        QTest::newRow("visitor to room relation removed") << false;
    }
    void theRoomClosedWhileItsDetailsShow()
    {
        QFETCH(bool, roomDeleted);
        WindowFixture fixture;
        fixture.open(VisitorDetailsView::GeneralInfoTab, roomedVisitor);
        fixture.showRoomDetails();
        // The room page has to be really on screen, or the fallback below would prove nothing.
        QVERIFY(fixture.view()->roomDetailsPage()->isVisible());
        if (roomDeleted)
            fixture.model()->roomPool()->removeRoom(roomId);
        else
            fixture.model()->visitorToRoomRelations()->setRelations({});
        QCOMPARE(fixture.currentPage(), fixture.view()->generalInfoPage());
        QCOMPARE(fixture.checkedButton(), fixture.view()->generalInfoButton());
        QVERIFY(!fixture.view()->roomDetailsButton()->isEnabled());

        // Moves away from General Info first, so that the checks after the room returns can show
        // that the tab is enabled again without changing the user's page.
        fixture.view()->navigationsButton()->click();
        // Only the deleted room has to be made again, and before the relation that names it.
        if (roomDeleted)
            fixture.views.createRoom(roomId);
        fixture.model()->visitorToRoomRelations()->setRelations({{roomedVisitor, roomId}});
        QVERIFY(fixture.view()->roomDetailsButton()->isEnabled());
        QCOMPARE(fixture.currentPage(), fixture.view()->navigationsPage());
        QCOMPARE(fixture.checkedButton(), fixture.view()->navigationsButton());
    }

    // With one visitor's chat open and another visitor in the window, the
    // page shows the window's visitor's room, and Save as proposes and
    // writes that room.
    void roomDetailsOfTheVisitorShownNotOfTheCurrentRoom()
    {
        WindowFixture fixture;
        // Zoe is visitor 9 in room 200, while room 100 stays the current one. A page that followed
        // the current room would show Mia instead.
        constexpr qint64 zoeRoomId = 200;
        constexpr qint64 zoe = 9;
        fixture.model()->roomPool()->createOrUpdateRoom(zoeRoomId, RoomRelationType::Talker, "Zoe",
                                                        QString(), RoomStatus::Regular, QString(),
                                                        true);
        // An answer found only in Zoe's room, to recognise its details by.
        TalkerDetails answers;
        answers.add("Question", "Blue lamps?");
        fixture.model()->roomPool()->findRoomById(zoeRoomId)->setOnlineTalkers(
            {RoomTalker(600, "Zoe", answers, true), RoomTalker(10, "me", TalkerDetails(), true)});
        fixture.model()->visitorPool()->addOrUpdateVisitor(visitorSnapshot(zoe, "192.0.2.9"));
        fixture.model()->visitorToRoomRelations()->setRelations(
            {{roomedVisitor, roomId}, {zoe, zoeRoomId}});
        // The precondition of the whole test: adding Zoe's room has not changed the current one.
        QCOMPARE(fixture.views.context()->currentRoom()->roomId(), roomId);

        fixture.open(VisitorDetailsView::GeneralInfoTab, zoe);
        QVERIFY(fixture.view()->roomDetailsButton()->isEnabled());
        fixture.showRoomDetails();
        auto* browser = fixture.view()->roomDetailsPage()->findChild<QTextBrowser*>();
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        QVERIFY2(text.contains("Visitor - Zoe"), qPrintable(text));
        QVERIFY(text.contains("Blue lamps?"));
        QVERIFY(text.contains("192.0.2.9"));
        QVERIFY(!text.contains("Mia"));
        QVERIFY(!text.contains("192.0.2.7"));

        QTemporaryDir folder;
        const QString path = folder.filePath("zoe.txt");
        QString proposed;
        // Queued before the click, because the click opens a modal dialog and does not return
        // until it closes. The timer fires inside the dialog's own event loop and answers it
        // there.
        QTimer::singleShot(0, [&proposed, &path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read before selectFile() replaces the proposed name with the temporary path.
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(path);
            // Its own accept, which QFileDialog keeps protected.
            static_cast<QDialog*>(dialog)->accept();
        });
        MButton* save = nullptr;
        for (MButton* button : fixture.view()->roomDetailsPage()->findChildren<MButton*>()) {
            if (button->text() == "Save as...")
                save = button;
        }
        QVERIFY(save);
        save->click();
        // The final dot makes sure that the extension follows the visitor's name directly. If no
        // dialog was found, `proposed` is still empty and the check fails here.
        QVERIFY2(QFileInfo(proposed).fileName().contains("Visitor - Zoe."), qPrintable(proposed));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Carriage returns are dropped, so a file written with "\r\n" line ends still equals the
        // browser's text.
        QCOMPARE(QString::fromUtf8(file.readAll()).remove('\r'), text);

        // Zoe's chat over: no room of hers to show.
        fixture.model()->visitorToRoomRelations()->setRelations({{roomedVisitor, roomId}});
        // setRelations() was given a list without Zoe, which is what ends her relation.
        QVERIFY(!fixture.view()->roomDetailsButton()->isEnabled());
        QCOMPARE(fixture.currentPage(), fixture.view()->generalInfoPage());
    }

    void closingNullsTheGuardedPointer()
    {
        WindowFixture fixture;
        fixture.open(VisitorDetailsView::NavigationsTab, roomedVisitor);
        QVERIFY(fixture.window->close());
        // Closing only schedules the deletion. Delivering the deferred delete here carries it out
        // at once, without waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fixture.window.isNull());

        // With the pointer null, open() has to make a new window, which must honour the requested
        // tab like the first.
        VisitorDetailsWindow* again =
            fixture.open(VisitorDetailsView::NavigationsTab, roomedVisitor);
        QVERIFY(again);
        QCOMPARE(fixture.currentPage(), fixture.view()->navigationsPage());
    }

    void geometryIsKeptInTheProfile()
    {
        WindowFixture fixture;
        VisitorDetailsWindow* window = fixture.open(VisitorDetailsView::GeneralInfoTab, 7);
        // The view's own minimum, above the window's 512 × 300.
        QCOMPARE(window->minimumSize(), QSize(600, 350));
        // Larger than the 600 × 350 minimum, so it is not clamped, and different from the 1024 ×
        // 600 given in the window's constructor, so it can be recognised later.
        window->resize(700, 450);
        QVERIFY(window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first window must be gone, or open() would hand it back and its size would say
        // nothing about the stored geometry.
        QVERIFY(fixture.window.isNull());
        const UiPrefs prefs(fixture.views.profile()->profileName(), "VisitorDetailsWindow");
        // A missing entry would give the empty default rectangle, whose size is 0 × 0, and fail.
        QCOMPARE(prefs.value("geometry", QRect()).toRect().size(), QSize(700, 450));

        VisitorDetailsWindow* again = fixture.open(VisitorDetailsView::GeneralInfoTab, 7);
        QCOMPARE(again->size(), QSize(700, 450));
    }

    // For a person to look at: the window on each page.
    void pictures()
    {
        // Each call builds its own fixture and window, so no state passes from one palette's
        // pictures to the next.
        const auto render = [](MPalette* palette) {
            WindowFixture fixture;
            new MPaletteWatcher(palette, fixture.views.window());
            VisitorDetailsWindow* window =
                fixture.open(VisitorDetailsView::GeneralInfoTab, roomedVisitor);
            window->resize(720, 420);
            const auto grab = [window] {
                // Resizing and changing pages can leave layout requests queued; they are delivered
                // now so the picture shows the finished layout.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                return window->grab().toImage();
            };
            const QImage general = grab();
            fixture.view()->navigationsButton()->click();
            const QImage navigations = grab();
            fixture.showRoomDetails();
            const QImage room = grab();
            // Stacked from top to bottom: General Info, Navigations, Room Details.
            return oneAboveTheOther(oneAboveTheOther(general, navigations), room);
        };
        // An empty string means success; otherwise the text becomes the test's failure message.
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "visitor_details_window.png",
                                          [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Supplies main() with the QApplication that widgets need. The moc include has to stay below the
// class, because a Q_OBJECT class defined in a .cpp needs its generated code compiled there.
QTEST_MAIN(VisitorDetailsWindowTest)
#include "tst_visitor_details_window.moc"
