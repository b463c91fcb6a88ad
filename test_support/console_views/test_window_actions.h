/*
 * Implements the two action interfaces with stored QAction objects that a test can trigger or
 * connect to. Each set creates its actions once in its constructor, and each accessor returns one
 * fixed element of the list, so repeated calls give the same object. The code under test and the
 * test therefore meet on the same action: one connects to it, the other triggers it.
 */
#pragma once

#include "global_actions.h"
#include "main_window_actions.h"

#include <QList>

// A forward declaration is enough to return and store pointers; a test that triggers an action
// must include QAction itself.
class QAction;

// The application's actions as plain actions: a test triggers Exit and
// watches who saves what.
class TestGlobalActions : public GlobalActions
{
public:
    // The actions are children of this object, so they go when the set is deleted; a parent given
    // here deletes the set in turn.
    explicit TestGlobalActions(QObject* parent);

    // Indexes run from 0 to 11 and are written out by hand, so the constructor must create at
    // least 12 actions, in the order of these accessors.
    QAction* exitAction() override { return m_actions[0]; }
    QAction* profileManagerAction() override { return m_actions[1]; }
    QAction* languageAction() override { return m_actions[2]; }
    QAction* simulateDivisionByZeroAction() override { return m_actions[3]; }
    QAction* simulateAssertFailureAction() override { return m_actions[4]; }
    QAction* simulateFatalErrorAction() override { return m_actions[5]; }
    QAction* openLogViewerAction() override { return m_actions[6]; }
    QAction* onlineUserManualAction() override { return m_actions[7]; }
    QAction* faqAction() override { return m_actions[8]; }
    QAction* faqShortcutsAction() override { return m_actions[9]; }
    QAction* homePageAction() override { return m_actions[10]; }
    QAction* pricesAction() override { return m_actions[11]; }
    QMenu* createLanguageMenu(QWidget* parent) override;
    // Does nothing, so the texts stay as constructed after a change of language and a test can
    // rely on them.
    void retranslate() override {}

private:
    // Filled once by the constructor. The list does not own what it points at; the QObject parent
    // does.
    QList<QAction*> m_actions;
};

// A main window's actions as plain actions that do nothing by themselves: a
// test connects what the main window would do to the one it needs.
class TestMainWindowActions : public MainWindowActions
{
public:
    // Independent of the global set: it has its own list and its own parent, so index 0 is Close
    // here and Exit there.
    explicit TestMainWindowActions(QObject* parent);

    QAction* closeAction() override { return m_actions[0]; }
    QAction* toggleMenuBarAction() override { return m_actions[1]; }
    QAction* toggleSideBarAction() override { return m_actions[2]; }
    QAction* toggleStatusBarAction() override { return m_actions[3]; }
    QAction* toggleSplitModeAction() override { return m_actions[4]; }
    QAction* showCannedResponsesAction() override { return m_actions[5]; }
    QAction* showAccessRestrictionsAction() override { return m_actions[6]; }
    QAction* showFileTransferManagerAction() override { return m_actions[7]; }
    QAction* showOptionsAction() override { return m_actions[8]; }
    QAction* aboutAction() override { return m_actions[9]; }
    // Plain triggers like the others: the action holds no record of whether the window is visible,
    // and its text does not change with it.
    QAction* showHideMainWindowAction() override { return m_actions[10]; }
    QAction* mainMenuAction() override { return m_actions[11]; }

private:
    // Nothing is added or removed after construction, which keeps the fixed indexes above valid
    // for the life of the object.
    QList<QAction*> m_actions;
};
