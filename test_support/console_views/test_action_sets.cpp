/*
 * Supplies sets of ready-made actions whose texts are short identifiers, so a test can tell from
 * the text which action it has. Both constructors pass a list of names to namedActions(), which
 * makes one action per name and gives it the set as parent.
 */
#include "test_action_sets.h"

#include <QAction>
#include <QMenu>

namespace {

// The result keeps the order of the names, and the name becomes the text of the action, not its
// object name. The parent owns the actions; the list only points at them.
QList<QAction*> namedActions(std::initializer_list<const char*> names, QObject* parent)
{
    QList<QAction*> actions;
    for (const char* name : names)
        actions.append(new QAction(QString::fromUtf8(name), parent));
    return actions;
}

} // namespace

// The base class is constructed before m_actions, so `this` can already serve as the parent of the
// new actions.
TestGlobalActions::TestGlobalActions(QObject* parent)
    : GlobalActions(parent)
    , m_actions(namedActions({"exit", "profileManager", "language", "simulateDivisionByZero",
                              "simulateAssertFailure", "simulateFatalError", "openLogViewer",
                              "onlineUserManual", "faq", "faqShortcuts", "homePage", "prices"},
                             this))
{}

// The menu belongs to the given parent, but the language action in it still belongs to this set:
// QMenu does not take over an action added this way, so it outlives the menu.
QMenu* TestGlobalActions::createLanguageMenu(QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("Language"), parent);
    menu->addAction(languageAction());
    return menu;
}

TestMainWindowActions::TestMainWindowActions(QObject* parent)
    : MainWindowActions(parent)
    , m_actions(namedActions({"close", "toggleMenuBar", "toggleSideBar", "toggleStatusBar",
                              "toggleSplitMode", "showCannedResponses", "showAccessRestrictions",
                              "showFileTransferManager", "showOptions", "about",
                              "showHideMainWindow", "mainMenu"},
                             this))
{}
