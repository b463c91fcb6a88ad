#include "impl/inner_widget.h"
#include "impl/left_tool_bar_icons.h"
#include "impl/left_tool_bar_impl.h"
#include "impl/left_tool_bar_login_button_style.h"
#include "impl/left_tool_bar_scroll_area.h"
#include "impl/login_button.h"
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
#include <QTimerEvent>

using namespace left_tool_bar_impl;

namespace {

struct LoginButtonFixture
{
    LoginButtonFixture()
        : global(new TestGlobalActions(views.context()))
        , actions(new TestMainWindowActions(views.context()))
    {
        views.context()->setGlobalActions(global);
        views.context()->setMainWindowActions(actions);
        bar = static_cast<LeftToolBarImpl*>(LeftToolBar::create(views.context(), views.window()));
        button = bar->scrollArea()->innerWidget()->loginButton();
        style = button->loginButtonStyle();
    }

    // What the style's running timer would deliver.
    void tick() const
    {
        QTimerEvent event(style->timerId());
        QCoreApplication::sendEvent(style, &event);
    }

    ViewContextFixture views;
    TestGlobalActions* global;
    TestMainWindowActions* actions;
    LeftToolBarImpl* bar;
    LoginButton* button;
    LeftToolBarLoginButtonStyle* style;
};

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

    // First: the phase of the animation is shared by the whole process.
    void connectingIconsTakeTurns()
    {
        LoginButtonFixture fixture;
        const Icons& icons = Icons::instance();
        QCOMPARE(fixture.button->icon(), icons.offline);
        QCOMPARE(fixture.style->timerId(), 0);

        fixture.views.network()->setState(NetworkState::Connecting);
        QCOMPARE(fixture.button->icon(), icons.connecting2);
        QVERIFY(fixture.style->timerId() != 0);
        fixture.tick();
        QCOMPARE(fixture.button->icon(), icons.connecting1);
        // Another connecting state keeps the running animation.
        fixture.views.network()->setState(NetworkState::Authenticating);
        QCOMPARE(fixture.button->icon(), icons.connecting1);
        fixture.tick();
        QCOMPARE(fixture.button->icon(), icons.connecting2);

        fixture.views.logIn(10);
        QCOMPARE(fixture.button->icon(), icons.online);
        QVERIFY(fixture.style->timerId() != 0);
        fixture.tick();
        QCOMPARE(fixture.style->timerId(), 0);
        QCOMPARE(fixture.button->icon(), icons.online);

        // A second window's button carries on with the shared phase.
        LoginButtonFixture other;
        other.views.network()->setState(NetworkState::Reconnecting);
        QCOMPARE(other.button->icon(), icons.connecting1);
    }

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
            MPalette palette;
            LoginButtonFixture fixture;
            if (isDark)
                palette.setDarkPalette(QColor(0x808080));
            else
                palette.setLightPalette(QColor(0x808080));
            new MPaletteWatcher(&palette, fixture.views.window());
            if (presence)
                fixture.views.logIn(10, presence);
            else
                fixture.views.network()->setState(NetworkState::Value(state));
            const SvgIcon& shown = fixture.button->icon();
            if (icon == "connecting")
                QVERIFY(shown == icons.connecting1 || shown == icons.connecting2);
            else
                QCOMPARE(shown, icon == "offline"  ? icons.offline
                                : icon == "online" ? icons.online
                                                   : icons.away);
            const QColor colour = isDark ? dark : light;
            QCOMPARE(fixture.style->iconColor(fixture.button), colour);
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
        QPointer<LoginButtonContextMenu> menu = loginMenusOf(fixture.button).first();
        QTRY_VERIFY(menu->isVisible());
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[0], core->setPresenceStatusToOnlineAction());
        QCOMPARE(entries[1], core->setPresenceStatusToAwayAction());
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3], core->forceLogoutAction());
        QCOMPARE(entries[4], core->loginLogoutAction());
        menu->close();
        QTRY_VERIFY(!menu);

        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                fixture.button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(fixture.button, &event);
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
            static_cast<QMenu*>(menu)->popup(QPoint(0, 0));
            const QImage image = inDevicePixels(menu->grab().toImage());
            menu->close();
            return image;
        };
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "login_menu.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(LeftToolBarLoginButtonTest)
#include "tst_left_tool_bar_login_button.moc"
