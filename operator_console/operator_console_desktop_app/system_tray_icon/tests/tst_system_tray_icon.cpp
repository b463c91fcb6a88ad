/*
 * Checks the tray icon's pictures, tool tip, blinking, click handling and context menu. A
 * TrayFixture supplies the model, network and window actions; a test sets states on it, then
 * either takes the drawn picture through image() or makes a SystemTrayIcon with createTray and
 * compares its icon's cacheKey, which differs once another icon has been set. Expected pictures
 * come from the shared Icons instance, rendered at 64 by 64. The blink phase belongs to one
 * TwinkTimer shared by the whole run, so tests that depend on it set or flip it themselves.
 */
#include "impl/system_tray_icons.h"
#include "impl/twink_timer.h"
#include "tray_test_fixture.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <memory>

using namespace system_tray_icon_impl;

namespace {

// Lets data rows carry a readable name instead of an icon. A name that matches none of the four
// comparisons, "offline" among them, gives the offline icon.
const SvgIcon& trayIconNamed(const QString& name)
{
    const Icons& icons = Icons::instance();
    if (name == "connecting1")
        return icons.connecting1;
    if (name == "connecting2")
        return icons.connecting2;
    if (name == "away")
        return icons.away;
    if (name == "online")
        return icons.online;
    return icons.offline;
}

// Renders at the size the fixture's images have, because QImage equality needs the same dimensions
// as well as the same pixels.
QImage fullSize(const SvgIcon& icon)
{
    return icon.toImage(QSize(64, 64), Qt::IgnoreAspectRatio);
}

// Puts the blink phase where the test wants it.
void setBlinkPhase(bool phase)
{
    // The phase carries over from earlier tests, so it is flipped only when it differs. This
    // counts on one onService call turning the phase over, and on invokeMethod calling it directly
    // within the same thread, so the new phase holds on return.
    if (TwinkTimer::instance()->phase() != phase)
        QMetaObject::invokeMethod(TwinkTimer::instance(), "onService");
}

// Stands in for one tick of the timer, so that blink tests need not wait for real time to pass.
void flipBlinkPhase()
{
    QMetaObject::invokeMethod(TwinkTimer::instance(), "onService");
}

} // namespace

class SystemTrayIconTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. QApplication takes ownership of the style and uses it for
    // the whole run, so the menus made later are drawn with it.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // The pictures themselves: their colours where the icons' parts lie.
    void iconColours_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // Sample points in the 64 by 64 rendering. The two line points share column 32 and lie
        // only 5 pixels apart, so a shifted or rescaled drawing would show up in the connecting
        // rows.
        const QPoint square(6, 32);
        const QPoint bubble(32, 28);
        const QPoint outerLine(32, 14);
        const QPoint innerLine(32, 19);
        QTest::newRow("offline square") << "offline" << square << QColor(0xC0C0C0);
        QTest::newRow("offline bubble") << "offline" << bubble << QColor(0x404040);
        QTest::newRow("online square") << "online" << square << QColor(0x296800);
        QTest::newRow("online bubble") << "online" << bubble << QColor(0x58FF00);
        QTest::newRow("away square") << "away" << square << QColor(0x665500);
        QTest::newRow("away bubble") << "away" << bubble << QColor(0xFFDA00);
        QTest::newRow("connecting1 square") << "connecting1" << square << QColor(0xA0A0A0);
        QTest::newRow("connecting1 bubble") << "connecting1" << bubble << QColor(0x404040);
        // The two connecting pictures swap the colours of the outer and inner line: 0x404040
        // outside and 0xF0F0F0 inside here, the other way round in connecting2. That swap is what
        // is seen as blinking.
        QTest::newRow("connecting1 outer") << "connecting1" << outerLine << QColor(0x404040);
        QTest::newRow("connecting1 inner") << "connecting1" << innerLine << QColor(0xF0F0F0);
        QTest::newRow("connecting2 outer") << "connecting2" << outerLine << QColor(0xF0F0F0);
        QTest::newRow("connecting2 inner") << "connecting2" << innerLine << QColor(0x404040);
    }
    void iconColours()
    {
        QFETCH(QString, icon);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const SvgIcon& svg = trayIconNamed(icon);
        QVERIFY(!svg.isNull());
        // A QColor made from a plain RGB number is opaque, so the sampled pixel must be opaque
        // too, not just of the right hue.
        QCOMPARE(fullSize(svg).pixelColor(at), colour);
    }

    void stateIcon_data()
    {
        // States are the numbers NetworkState::fromInt takes. For 2, 3 and 4 the phase picks the
        // picture, connecting1 when set and connecting2 when not. State 6 keeps the online or away
        // picture, and its rows set the phase to show that it has no effect there.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("away");
        QTest::addColumn<bool>("phase");
        QTest::addColumn<QString>("icon");
        QTest::newRow("steady offline") << 0 << false << false << "offline";
        QTest::newRow("failure offline") << 1 << false << false << "offline";
        QTest::newRow("getting config, phase set") << 2 << false << true << "connecting1";
        QTest::newRow("getting config") << 2 << false << false << "connecting2";
        QTest::newRow("connecting, phase set") << 3 << false << true << "connecting1";
        QTest::newRow("connecting") << 3 << false << false << "connecting2";
        QTest::newRow("authenticating, phase set") << 4 << false << true << "connecting1";
        QTest::newRow("authenticating") << 4 << false << false << "connecting2";
        QTest::newRow("logged in") << 5 << false << false << "online";
        QTest::newRow("logged in, away") << 5 << true << false << "away";
        QTest::newRow("reconnecting") << 6 << false << true << "online";
        QTest::newRow("reconnecting, away") << 6 << true << true << "away";
    }
    void stateIcon()
    {
        QFETCH(int, state);
        QFETCH(bool, away);
        QFETCH(bool, phase);
        QFETCH(QString, icon);
        TrayFixture fixture;
        // The visitor count stays out: monitoring is off.
        fixture.setShowVisitorCount(true);
        fixture.addVisitors(7, false);
        fixture.context()->model()->setMyPresenceStatus(away ? OperatorPresenceStatus::Away
                                                             : OperatorPresenceStatus::Online);
        fixture.network()->setState(NetworkState::fromInt(state));
        // Set after the network state and right before the picture is taken, so the drawing sees
        // exactly the phase of the row.
        setBlinkPhase(phase);
        QCOMPARE(fixture.image(), fullSize(trayIconNamed(icon)));
    }

    void unknownStateShowsOffline()
    {
        TrayFixture fixture;
        // The value is cast straight into the enum, without fromInt, so that a number outside the
        // handled states reaches the drawing code.
        fixture.network()->setState(NetworkState(NetworkState::Value(9)));
        // Must be registered before image() runs, since the message is logged while drawing. QTest
        // also fails the test if the announced message does not come.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 9");
        QCOMPARE(fixture.image(), fullSize(Icons::instance().offline));
    }

    void visitorCount_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        // A default QColor is invalid; visitorCount() takes an invalid text colour to mean that no
        // count may be drawn.
        const QColor none;
        // The count needs the option, monitoring and a login together. These first two rows have
        // all three and differ in presence, which changes both colours; each of the last three
        // rows takes one condition away.
        QTest::newRow("online") << true << true << true << false << QColor(0x58FF00)
                                << QColor(0x234809);
        QTest::newRow("away") << true << true << true << true << QColor(0xFFDA00)
                              << QColor(0x473B00);
        QTest::newRow("option off") << false << true << true << false << none << none;
        QTest::newRow("monitoring off") << true << false << true << false << none << none;
        QTest::newRow("logged out") << true << true << false << false << none << none;
    }
    void visitorCount()
    {
        QFETCH(bool, option);
        QFETCH(bool, monitoring);
        QFETCH(bool, loggedIn);
        QFETCH(bool, away);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        TrayFixture fixture;
        fixture.setShowVisitorCount(option);
        fixture.views.logIn(10, away ? 3 : 1);
        fixture.context()->model()->setMyPresenceStatus(away ? OperatorPresenceStatus::Away
                                                             : OperatorPresenceStatus::Online);
        fixture.addVisitors(7, monitoring);
        // Logging out comes after the visitors were added, so the pool is filled and only the
        // network state can keep the count away.
        if (!loggedIn)
            fixture.network()->setState(NetworkState::SteadyOffline);
        const QImage image = fixture.image();
        // Without a count the whole picture must equal the plain state icon, which proves more
        // than sampling pixels would. There are no count colours to check then, hence the early
        // return.
        if (!text.isValid()) {
            QCOMPARE(image,
                     fullSize(loggedIn ? Icons::instance().online : Icons::instance().offline));
            return;
        }
        QCOMPARE(image.size(), QSize(64, 64));
        // Two opposite corners in the background colour show that the count's background reaches
        // the edges of the picture.
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(63, 63), background);
        // A bold digit: solid strokes in the text colour.
        QVERIFY(countPixels(image, text.rgba()) > 40);
    }

    // The tray icon redraws on a changed count only.
    void unchangedCountRedrawsNothing()
    {
        TrayFixture fixture;
        fixture.setShowVisitorCount(true);
        fixture.views.logIn(10);
        // Declared after the fixture, so the tray is destroyed first, while the model, network and
        // actions it works with still exist.
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        fixture.addVisitors(7);
        const qint64 seven = tray->icon().cacheKey();
        VisitorPool* pool = fixture.context()->model()->visitorPool();
        // Visitor 3 is already among the 7, so this updates an entry and the count stays at 7; the
        // icon must keep its key. Visitor 8 below is new and must bring a new icon.
        pool->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(3));
        QCOMPARE(tray->icon().cacheKey(), seven);
        pool->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(8));
        QVERIFY(tray->icon().cacheKey() != seven);
    }

    void countOptionOffIgnoresThePool()
    {
        TrayFixture fixture;
        fixture.views.logIn(10);
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        // The option has not been switched on in this test, so visitors added from here on must
        // leave the icon as it is.
        const qint64 before = tray->icon().cacheKey();
        fixture.addVisitors(3, false);
        QCOMPARE(tray->icon().cacheKey(), before);
        // Switching the option on shows the count at once.
        fixture.addVisitors(3);
        fixture.setShowVisitorCount(true);
        // 0x234809 is the background of the count when online, so finding it in the corner shows
        // that the tray redrew without any further change in the pool.
        QCOMPARE(tray->icon().pixmap(64, 64).toImage().pixelColor(0, 0), QColor(0x234809));
    }

    // The SSL note is part of the status line, so the two online rows differ only in that suffix.
    void toolTip_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("secured");
        QTest::addColumn<QString>("status");
        QTest::newRow("online, secured") << true << true << "Status: Online (SSL Secured)";
        QTest::newRow("online") << true << false << "Status: Online";
        QTest::newRow("offline") << false << false << "Status: Offline";
    }
    void toolTip()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, secured);
        QFETCH(QString, status);
        TrayFixture fixture;
        // Made before the names, the SSL flag and the login are set, so the tip must follow each
        // later change and not just hold what was known at construction.
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        fixture.setLogins("a", "b");
        fixture.network()->setSslSecured(secured);
        if (loggedIn)
            fixture.views.logIn(10);
        QCOMPARE(tray->toolTip(), "Quillmere Console 7.2.3\r\nAccount Name: a\r\nOperator Login: "
                                  "b\r\n" +
                                      status);
    }

    // Linux trays show the tip as plain text: the StatusNotifierItem carries it
    // as the title of its tool tip, which holds no markup, and the tray of the
    // X11 fallback takes a tip as markup only when its first line looks like it.
    void toolTipShowsNamesAsTyped()
    {
        TrayFixture fixture;
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        fixture.setLogins("<b>Acme</b> & Co", "<img src=x>");
        // The line breaks on both sides are part of the search, so the name must fill its line
        // exactly: neither escaped, nor cut, nor wrapped in markup.
        QVERIFY2(tray->toolTip().contains("\r\nAccount Name: <b>Acme</b> & Co\r\n"),
                 qPrintable(tray->toolTip()));
        QVERIFY2(tray->toolTip().contains("\r\nOperator Login: <img src=x>\r\n"),
                 qPrintable(tray->toolTip()));
        QVERIFY(!Qt::mightBeRichText(tray->toolTip()));
    }

    // Only states 2, 3 and 4 blink. Reconnecting, state 6, is steady because it goes on showing
    // the online or away picture.
    void blinksOnlyWhileConnecting_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("steady offline") << 0 << false;
        QTest::newRow("failure offline") << 1 << false;
        QTest::newRow("getting config") << 2 << true;
        QTest::newRow("connecting") << 3 << true;
        QTest::newRow("authenticating") << 4 << true;
        QTest::newRow("logged in") << 5 << false;
        QTest::newRow("reconnecting") << 6 << false;
    }
    void blinksOnlyWhileConnecting()
    {
        QFETCH(int, state);
        QFETCH(bool, blinks);
        TrayFixture fixture;
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        // From a connecting state, so that leaving it must stop the blinking.
        fixture.network()->setState(NetworkState::Connecting);
        // In the "connecting" row this sets the same state a second time, and the blinking has to
        // survive that.
        fixture.network()->setState(NetworkState::fromInt(state));
        const QImage before = tray->icon().pixmap(64, 64).toImage();
        // Taken after both state changes, so the flip is the only thing left that can change the
        // key.
        const qint64 key = tray->icon().cacheKey();
        flipBlinkPhase();
        QCOMPARE(tray->icon().cacheKey() != key, blinks);
        // The starting phase depends on earlier tests, so the expected picture is chosen by the
        // phase after the flip instead of being fixed.
        if (blinks) {
            const QImage after = tray->icon().pixmap(64, 64).toImage();
            QVERIFY(after != before);
            QCOMPARE(after,
                     fullSize(TwinkTimer::instance()->phase() ? Icons::instance().connecting1
                                                              : Icons::instance().connecting2));
        }
    }

    // Here the connecting state is set before the icon exists, so no state change will start the
    // blinking; construction itself has to do it.
    void madeWhileConnectingBlinks()
    {
        TrayFixture fixture;
        fixture.network()->setState(NetworkState::Authenticating);
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        const qint64 key = tray->icon().cacheKey();
        flipBlinkPhase();
        QVERIFY(tray->icon().cacheKey() != key);
    }

    // A context activation belongs to the menu and must leave the window alone. The other reasons,
    // a double click included, trigger the show or hide action exactly once; a second trigger
    // would undo the first.
    void activation_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("triggers");
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << 0;
        QTest::newRow("trigger") << int(QSystemTrayIcon::Trigger) << 1;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 1;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 1;
    }
    void activation()
    {
        QFETCH(int, reason);
        QFETCH(int, triggers);
        TrayFixture fixture;
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        QSignalSpy shownOrHidden(fixture.windowActions->showHideMainWindowAction(),
                                 &QAction::triggered);
        // The test emits QSystemTrayIcon's own signal in place of the platform, so it needs no
        // real click on a tray.
        emit tray->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(shownOrHidden.size(), triggers);
    }

    void menuHoldsTheWindowsActions()
    {
        TrayFixture fixture;
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        CoreActions* core = fixture.context()->coreActions();
        TrayTestWindowActions* window = fixture.windowActions;
        QMenu* menu = tray->contextMenu();
        QVERIFY(menu);
        const QList<QAction*> entries = menu->actions();
        // Checked first because the fixed indices below rely on it: 5 separators and 7 entries
        // make 12.
        QCOMPARE(entries.size(), 12);
        const QList<int> separators{1, 3, 5, 7, 10};
        for (int i : separators)
            QVERIFY2(entries[i]->isSeparator(), qPrintable(QString::number(i)));
        // Comparing pointers shows that the menu holds the very actions of the window and the
        // core, so their text and enabled state are shared and need no syncing.
        QCOMPARE(entries[0], window->showOptionsAction());
        QCOMPARE(entries[2], core->checkForNewVersionAction());
        QCOMPARE(entries[4], core->loginLogoutAction());
        // This entry belongs to the submenu rather than to a shared action, so it is known by its
        // English text and by the two presence actions inside.
        QCOMPARE(entries[6]->text(), "My Status");
        QVERIFY(entries[6]->menu());
        QCOMPARE(entries[6]->menu()->actions(),
                 (QList<QAction*>{core->setPresenceStatusToOnlineAction(),
                                  core->setPresenceStatusToAwayAction()}));
        QCOMPARE(entries[8], window->showHideMainWindowAction());
        QCOMPARE(entries[9], window->closeAction());
        QCOMPARE(entries[11], fixture.globalActions->exitAction());
    }

    void menuGoesWithTheIcon()
    {
        TrayFixture fixture;
        // A raw pointer, because the test deletes the icon itself to see what goes with it.
        auto* tray = fixture.createTray();
        QVERIFY(tray->isVisible());
        // A QPointer turns null when its object is destroyed. QSystemTrayIcon::setContextMenu does
        // not take ownership, so the menu and its status submenu vanish only if the tray icon sees
        // to it.
        const QPointer<QMenu> menu = tray->contextMenu();
        const QPointer<QMenu> status = menu->actions()[6]->menu();
        delete tray;
        QVERIFY(menu.isNull());
        QVERIFY(status.isNull());
    }

    // The window may get its palette after the icon: the menu takes it when
    // it opens, and answers only the window's palette of the moment.
    void menuFollowsTheWindowsPaletteWhenOpened()
    {
        TrayFixture fixture;
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        QMenu* menu = tray->contextMenu();
        MPalette first;
        first.setDarkPalette(QColor(0x808080));
        MPalette second;
        second.setLightPalette(QColor(0x4060A0));
        // Each pass puts a further watcher on the window, so the second one must win over the
        // first. Emitting aboutToShow stands in for opening the menu.
        for (MPalette* palette : {&first, &second}) {
            new MPaletteWatcher(palette, fixture.views.window());
            emit menu->aboutToShow();
            QCOMPARE(menu->palette().color(QPalette::Window),
                     palette->palette().color(QPalette::Window));
        }
        // The watcher has no meta-object of its own, so findChildren cannot tell it.
        const QObjectList children = menu->children();
        // Two openings must leave one watcher in the menu: the second replaces the first instead
        // of joining it.
        QCOMPARE(std::count_if(children.cbegin(), children.cend(),
                               [](QObject* child) {
                                   return dynamic_cast<MPaletteWatcher*>(child) != nullptr;
                               }),
                 1);
        // A change of the first palette leaves the menu in the second.
        first.setLightPalette(QColor(0xA04040));
        QCOMPARE(menu->palette().color(QPalette::Window), second.palette().color(QPalette::Window));
    }

    // For a person to look at: every state's picture and the menu.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            const qreal ratio = qGuiApp->devicePixelRatio();
            QList<QImage> icons;
            {
                // Lives in its own scope, so this fixture is gone before the one for the menu is
                // made. It yields five plain icons and three counts: 7 online, 7 away and one with
                // two digits.
                TrayFixture fixture;
                for (const SvgIcon* icon :
                     {&Icons::instance().offline, &Icons::instance().connecting1,
                      &Icons::instance().connecting2, &Icons::instance().online,
                      &Icons::instance().away})
                    icons.append(fullSize(*icon));
                fixture.setShowVisitorCount(true);
                fixture.views.logIn(10);
                fixture.addVisitors(7);
                icons.append(fixture.image());
                fixture.context()->model()->setMyPresenceStatus(OperatorPresenceStatus::Away);
                icons.append(fixture.image());
                fixture.addVisitors(42);
                icons.append(fixture.image());
            }
            TrayFixture fixture;
            new MPaletteWatcher(palette, fixture.views.window());
            std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
            QMenu* menu = tray->contextMenu();
            // The menu is never opened here, so it is given its proper size before being grabbed.
            menu->adjustSize();
            const QImage menuImage = menu->grab().toImage();

            const int gap = 8;
            const int cell = 64 + gap;
            // Sizes are worked out in logical pixels and then multiplied by the ratio, so the
            // grabbed menu's device pixels are divided first. Eight icons take 8 * 72 + 8 = 584
            // logical pixels, or 1168 device pixels at ratio 2, unless the menu is wider.
            QImage sheet(QSize(std::max<int>(icons.size() * cell, menuImage.width() / ratio) + gap,
                               cell + menuImage.height() / ratio + gap) *
                             ratio,
                         QImage::Format_ARGB32);
            // Set before the painter is made, so that all drawing positions below are in logical
            // pixels at either ratio.
            sheet.setDevicePixelRatio(ratio);
            sheet.fill(palette->bg(0));
            QPainter painter(&sheet);
            for (int i = 0; i < icons.size(); ++i) {
                // As a tray of 64 logical pixels would show it.
                const QPixmap shown =
                    QIcon(QPixmap::fromImage(icons[i])).pixmap(QSize(64, 64), ratio);
                painter.drawPixmap(gap + i * cell, gap, shown);
            }
            painter.drawImage(gap, cell, menuImage);
            return sheet;
        };
        // The result is a failure text, and empty means that the pictures were saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "system_tray_icon.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the QApplication that widgets, pixmaps and the tray need before any test runs. The class
// is declared in a .cpp, so its moc output is included below.
QTEST_MAIN(SystemTrayIconTest)
#include "tst_system_tray_icon.moc"
