/*
 * Sets up a profile with a fake network and test actions, so that the tray icon can be tested
 * without the real main window. TrayFixture puts the action sets into the context as it is built,
 * after which createTray may be called. Its setters change the profile and the visitor pool, and
 * its image method draws the resulting picture without a tray icon. The countPixels function lets
 * a test tell pictures apart by colour.
 */
#pragma once

#include "impl/tray_icon_painter.h"
#include "system_tray_icon.h"

#include "fake_network.h"
#include "general_config.h"
#include "global_actions.h"
#include "login_config.h"
#include "main_window_actions.h"
#include "model.h"
#include "model_fixtures.h"
#include "profile.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QMenu>

// The window's actions with the texts the tray's menu shows.
class TrayTestWindowActions : public TestMainWindowActions
{
public:
    explicit TrayTestWindowActions(QObject* parent)
        : TestMainWindowActions(parent)
    {
        closeAction()->setText(QStringLiteral("Close"));
        showOptionsAction()->setText(QStringLiteral("Options..."));
        showHideMainWindowAction()->setText(QStringLiteral("Show/Hide"));
    }
};

// The application's actions: only Exit matters to the tray.
class TrayTestGlobalActions : public GlobalActions
{
public:
    explicit TrayTestGlobalActions(QObject* parent)
        : GlobalActions(parent)
        , m_exit(new QAction(QStringLiteral("Exit"), this))
        , m_other(new QAction(QStringLiteral("Other"), this))
    {}

    QAction* exitAction() override { return m_exit; }
    // One action serves all the getters below, so a change made through one shows in the others.
    QAction* profileManagerAction() override { return m_other; }
    QAction* languageAction() override { return m_other; }
    QAction* simulateDivisionByZeroAction() override { return m_other; }
    QAction* simulateAssertFailureAction() override { return m_other; }
    QAction* simulateFatalErrorAction() override { return m_other; }
    QAction* openLogViewerAction() override { return m_other; }
    QAction* onlineUserManualAction() override { return m_other; }
    QAction* faqAction() override { return m_other; }
    QAction* faqShortcutsAction() override { return m_other; }
    QAction* homePageAction() override { return m_other; }
    QAction* pricesAction() override { return m_other; }
    // The parent owns the new menu; with a null parent the caller must delete it.
    QMenu* createLanguageMenu(QWidget* parent) override { return new QMenu(parent); }
    void retranslate() override {}

private:
    QAction* m_exit;
    QAction* m_other;
};

// One open profile whose window holds its actions, as the main window does
// before it makes its tray icon.
class TrayFixture
{
public:
    // Both sets get the window as their parent, and the fixture itself deletes neither.
    TrayFixture()
        : windowActions(new TrayTestWindowActions(views.window()))
        , globalActions(new TrayTestGlobalActions(views.window()))
    {
        views.context()->setMainWindowActions(windowActions);
        views.context()->setGlobalActions(globalActions);
    }

    ViewContext* context() const { return views.context(); }
    FakeNetwork* network() const { return views.network(); }

    // The tray icon is a child of the window, so a test need not delete it.
    SystemTrayIcon* createTray() { return SystemTrayIcon::create(context(), views.window()); }
    QImage image() const { return system_tray_icon_impl::TrayIconPainter(context()).image(); }

    void setShowVisitorCount(bool show)
    {
        // The stored settings are read first and one field is changed, so the save keeps the
        // others as they were.
        GeneralConfig general = GeneralConfig::getFrom(views.profile());
        general.m_showNumberOfVisitorsInSystemTrayIcon = show;
        general.saveTo(views.profile());
        // The profile tells of the change on the next pass of the event loop.
        QCoreApplication::processEvents();
    }

    void setLogins(const QString& companyLogin, const QString& operatorLogin)
    {
        LoginConfig login = LoginConfig::getFrom(views.profile());
        login.m_szCompanyLogin = companyLogin;
        login.m_szOperatorLogin = operatorLogin;
        login.saveTo(views.profile());
        // As in setShowVisitorCount, the change is told only when the event loop runs, and the
        // tray refreshes its tool tip on that signal.
        QCoreApplication::processEvents();
    }

    void addVisitors(int count, bool monitoring = true)
    {
        VisitorPool* pool = context()->model()->visitorPool();
        // Passing false leaves monitoring as it is; it does not switch it off.
        if (monitoring)
            pool->setVisitorMonitoringOn();
        // Ids start at 1 on every call, so a second call passes the same ids again and not further
        // ones.
        for (int id = 1; id <= count; ++id)
            pool->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(id));
    }

    // Must stay declared before the action sets: members are built in this order, and both take
    // its window as parent.
    ViewContextFixture views;
    TrayTestWindowActions* windowActions;
    TrayTestGlobalActions* globalActions;
};

// How many pixels of the image have exactly that colour.
inline int countPixels(const QImage& image, QRgb colour)
{
    // This format stores each pixel as one QRgb, which the cast below needs, and turns the
    // painter's premultiplied colours back into plain ones.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // A match adds 1 and a miss 0. Alpha is compared too, so the half-transparent red at a
        // letter's edge does not count as opaque red.
        for (int x = 0; x < argb.width(); ++x)
            count += line[x] == colour;
    }
    return count;
}
