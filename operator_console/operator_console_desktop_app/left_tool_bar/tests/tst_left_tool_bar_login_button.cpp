/*
 * Puts the login button through network and presence states and checks its icon, colour, blinking
 * and menu. Blinking buttons share one LoginButtonBlinkTimer, whose phase carries over from test
 * to test, so the checks compare icons with one another or accept either connecting icon. No test
 * waits for the clock: blinkPeriodPasses() calls its timeout slot directly. The menu test, in
 * contrast, lets the event loop run until a menu has opened or is gone.
 */
#include "impl/inner_widget.h"
#include "impl/left_tool_bar_icons.h"
#include "impl/left_tool_bar_impl.h"
#include "impl/left_tool_bar_login_button_style.h"
#include "impl/left_tool_bar_scroll_area.h"
#include "impl/login_button.h"
#include "impl/login_button_blink_timer.h"
#include "impl/login_button_context_menu.h"
#include "left_tool_bar.h"

#include "core_actions.h"
#include "fake_network.h"
#include "model.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QTest>

using namespace left_tool_bar_impl;

namespace {

// A window with a bar, and direct access to its login button and that button's style. Several can
// exist at once, each with its own context and network.
struct LoginButtonFixture
{
    LoginButtonFixture()
        : global(new TestGlobalActions(views.context()))
        , actions(new TestMainWindowActions(views.context()))
    {
        // Both sets have to be in place before the bar is created from the context.
        views.context()->setGlobalActions(global);
        views.context()->setMainWindowActions(actions);
        bar = static_cast<LeftToolBarImpl*>(LeftToolBar::create(views.context(), views.window()));
        button = bar->scrollArea()->innerWidget()->loginButton();
        style = button->loginButtonStyle();
    }

    // Must come first, because the action sets below are built on its context in the initialiser
    // list.
    ViewContextFixture views;
    TestGlobalActions* global;
    TestMainWindowActions* actions;
    LeftToolBarImpl* bar;
    LoginButton* button;
    LeftToolBarLoginButtonStyle* style;
};

// One period of the connecting animation, for every button that blinks.
void blinkPeriodPasses()
{
    // Calls the slot by its name, which needs no public access and no waiting. A failing QVERIFY
    // returns from this helper only: the failure is recorded, but the calling test goes on.
    QVERIFY(QMetaObject::invokeMethod(LoginButtonBlinkTimer::instance(), "onTimeout"));
}

// Finds the menus as children of the button, whether shown or not, so a closed menu that is not
// deleted yet is counted too.
QList<LoginButtonContextMenu*> loginMenusOf(LoginButton* button)
{
    return button->findChildren<LoginButtonContextMenu*>();
}

} // namespace

class LeftToolBarLoginButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void connectingIconsTakeTurns()
    {
        LoginButtonFixture fixture;
        const Icons& icons = Icons::instance();
        const LoginButtonBlinkTimer* clock = LoginButtonBlinkTimer::instance();
        QCOMPARE(fixture.button->icon(), icons.offline);
        QVERIFY(!fixture.style->isBlinking());

        fixture.views.network()->setState(NetworkState::Connecting);
        QVERIFY(fixture.style->isBlinking());
        QVERIFY(clock->isActive());
        // The phase is the process's: a test before this one may have moved it.
        const SvgIcon first = fixture.button->icon();
        QVERIFY(first == icons.connecting1 || first == icons.connecting2);
        const SvgIcon second = first == icons.connecting1 ? icons.connecting2 : icons.connecting1;
        blinkPeriodPasses();
        QCOMPARE(fixture.button->icon(), second);
        // Another connecting state keeps the running animation.
        fixture.views.network()->setState(NetworkState::Authenticating);
        QCOMPARE(fixture.button->icon(), second);
        // The second period leads back to the first icon, so there are just two that take turns.
        blinkPeriodPasses();
        QCOMPARE(fixture.button->icon(), first);

        fixture.views.logIn(10);
        QCOMPARE(fixture.button->icon(), icons.online);
        QVERIFY(!fixture.style->isBlinking());
        // With no button left blinking, the clock rests.
        blinkPeriodPasses();
        // Checked after one more period, so the clock need not stop at the login itself but must
        // rest by its next timeout.
        QVERIFY(!clock->isActive());
        QCOMPARE(fixture.button->icon(), icons.online);
    }

    // Two windows connecting at once: every button changes its icon each
    // period, and all show the same one.
    void windowsConnectingAtOnceBlinkInStep()
    {
        LoginButtonFixture first;
        LoginButtonFixture second;
        first.views.network()->setState(NetworkState::Connecting);
        second.views.network()->setState(NetworkState::Connecting);
        for (int period = 0; period < 3; ++period) {
            const SvgIcon before = first.button->icon();
            blinkPeriodPasses();
            // If each button flipped the common phase itself, two buttons would flip it twice in a
            // period and the icon would seem to stand still.
            QVERIFY2(!(first.button->icon() == before), qPrintable(QString::number(period)));
            QCOMPARE(second.button->icon(), first.button->icon());
        }
        // A window that starts connecting later joins in step.
        LoginButtonFixture late;
        // Reconnecting blinks as well, and the new button must take the current phase instead of
        // starting its own.
        late.views.network()->setState(NetworkState::Reconnecting);
        QCOMPARE(late.button->icon(), first.button->icon());
        // One window done: the other blinks on, alone.
        first.views.logIn(10);
        const SvgIcon before = second.button->icon();
        blinkPeriodPasses();
        QVERIFY(!(second.button->icon() == before));
        // The late window is still connecting too and has to keep in step with the second one.
        QCOMPARE(late.button->icon(), second.button->icon());
    }

    // A presence of 0 marks the rows that are not logged in. The two colours are those expected
    // under a light and under a dark palette.
    void iconAndColourFollowThePresence_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("presence");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        QTest::newRow("offline") << int(NetworkState::SteadyOffline) << 0 << "offline"
                                 << QColor(0xFF3B30) << QColor(0xFF453A);
        QTest::newRow("connecting") << int(NetworkState::Connecting) << 0 << "connecting"
                                    << QColor(0x5AC8FA) << QColor(0x64D2FF);
        QTest::newRow("online") << int(NetworkState::LoggedIn) << 1 << "online" << QColor(0x34C759)
                                << QColor(0x30D158);
        QTest::newRow("away") << int(NetworkState::LoggedIn) << 3 << "away" << QColor(0xFFCC00)
                              << QColor(0xFFD60A);
    }
    void iconAndColourFollowThePresence()
    {
        QFETCH(int, state);
        QFETCH(int, presence);
        QFETCH(QString, icon);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        const Icons& icons = Icons::instance();
        for (const bool isDark : {false, true}) {
            // Declared before the fixture so that it outlives the watcher, which is given its
            // address.
            MPalette palette;
            LoginButtonFixture fixture;
            if (isDark)
                palette.setDarkPalette(QColor(0x808080));
            else
                palette.setLightPalette(QColor(0x808080));
            new MPaletteWatcher(&palette, fixture.views.window());
            // With a presence the login sets the network state, so the state column is used just
            // for the rows without one.
            if (presence)
                fixture.views.logIn(10, presence);
            else
                fixture.views.network()->setState(NetworkState::Value(state));
            const SvgIcon& shown = fixture.button->icon();
            // Either icon is right here, since the shared clock may be in either phase.
            if (icon == "connecting")
                QVERIFY(shown == icons.connecting1 || shown == icons.connecting2);
            else
                QCOMPARE(shown, icon == "offline"  ? icons.offline
                                : icon == "online" ? icons.online
                                                   : icons.away);
            const QColor colour = isDark ? dark : light;
            QCOMPARE(fixture.style->iconColor(fixture.button), colour);
            // Set by hand in place of a real pointer; under the mouse the same colour is expected,
            // made lighter by half.
            fixture.button->setAttribute(Qt::WA_UnderMouse, true);
            QCOMPARE(fixture.style->iconColor(fixture.button), colour.lighter(150));
            QVERIFY(fixture.button->toolTip().isEmpty());
        }
    }

    void clickAndRightClickOpenTheLoginMenu()
    {
        LoginButtonFixture fixture;
        CoreActions* core = fixture.views.context()->coreActions();
        fixture.views.window()->resize(300, 500);
        fixture.bar->resize(44, 500);
        fixture.views.window()->show();
        fixture.button->click();
        QCOMPARE(loginMenusOf(fixture.button).size(), 1);
        // A QPointer becomes null when its object is deleted, so the test can wait for that
        // without touching a deleted menu.
        QPointer<LoginButtonContextMenu> menu = loginMenusOf(fixture.button).first();
        // Runs the event loop until the menu is visible, so the menu may open after click() has
        // returned.
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 5);
        // These compare pointers: the menu must hold the context's own actions, not copies with
        // the same text.
        QCOMPARE(entries[0], core->setPresenceStatusToOnlineAction());
        QCOMPARE(entries[1], core->setPresenceStatusToAwayAction());
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3], core->forceLogoutAction());
        QCOMPARE(entries[4], core->loginLogoutAction());
        menu->close();
        // The menu is deleted after it closes. Waiting for that ensures that the single menu found
        // after the right click is a new one.
        QTRY_VERIFY(!menu);

        // Sent straight to the button, with the same point in local and in global coordinates, as
        // a real right click would carry it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                fixture.button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(fixture.button, &event);
        // An accepted event is not passed on to the parent widget, so no other context menu can
        // answer the same click.
        QVERIFY(event.isAccepted());
        QCOMPARE(loginMenusOf(fixture.button).size(), 1);
        menu = loginMenusOf(fixture.button).first();
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QTRY_VERIFY(!menu);
    }

    // For a person to look at: the login menu.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            LoginButtonFixture fixture;
            new MPaletteWatcher(palette, fixture.views.window());
            fixture.views.logIn(10);
            fixture.views.window()->resize(300, 500);
            fixture.bar->resize(44, 500);
            fixture.views.window()->show();
            auto* menu = new LoginButtonContextMenu(fixture.views.context(), fixture.button);
            // The cast selects QMenu's own popup(), which takes a position, whatever the derived
            // class declares under that name.
            static_cast<QMenu*>(menu)->popup(QPoint(0, 0));
            // Grabbed before close(), since a closed menu is deleted.
            const QImage image = inDevicePixels(menu->grab().toImage());
            menu->close();
            return image;
        };
        // The render function runs for light and dark palettes; an empty result means that the
        // pictures were saved.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "login_menu.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Writes the main() for this test program, which is separate from the one for the rest of the bar.
QTEST_MAIN(LeftToolBarLoginButtonTest)
#include "tst_left_tool_bar_login_button.moc"
