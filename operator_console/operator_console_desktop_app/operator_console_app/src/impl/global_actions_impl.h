/*
 * Keeps one set of QAction objects and hands them out through the GlobalActions interface. Each
 * getter returns its stored pointer, so menus built from it hold the same action, and a new text
 * or state set on that action shows in all of them. The language menu differs: createLanguageMenu
 * takes the widget that is to be its parent.
 */
#pragma once

#include "global_actions.h"

#include <QList>
#include <QPointer>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

// The program-wide actions every main window's menus share: Exit, Profile
// Manager, the language menu, the diagnostic tools and the maker's web pages.
// Exit and Profile Manager call the application's slots of those names.
class GlobalActionsImpl : public GlobalActions
{
    Q_OBJECT

public:
    // MainWindowRegistry searches only the direct children of the application for a GlobalActions
    // object, so this one must be such a child for the windows to get it.
    explicit GlobalActionsImpl(QObject* application);

    QAction* exitAction() override { return m_exitAction; }
    QAction* profileManagerAction() override { return m_profileManagerAction; }
    QAction* languageAction() override { return m_languageAction; }
    QAction* simulateDivisionByZeroAction() override { return m_simulateDivisionByZeroAction; }
    QAction* simulateAssertFailureAction() override { return m_simulateAssertFailureAction; }
    QAction* simulateFatalErrorAction() override { return m_simulateFatalErrorAction; }
    QAction* openLogViewerAction() override { return m_openLogViewerAction; }
    QAction* onlineUserManualAction() override { return m_onlineUserManualAction; }
    QAction* faqAction() override { return m_faqAction; }
    QAction* faqShortcutsAction() override { return m_faqShortcutsAction; }
    QAction* homePageAction() override { return m_homePageAction; }
    QAction* pricesAction() override { return m_pricesAction; }
    QMenu* createLanguageMenu(QWidget* parent) override;
    void retranslate() override;

private slots:
    void onActionTriggered();
    void onConfigUpdated(const ConfigUpdatedEvent& event);

private:
    // Turns null by itself once the application object is destroyed, so it can be tested before
    // use.
    QPointer<QObject> m_application;
    // The action pointers have no initial value here and the getters return them unchecked, so the
    // constructor must set them.
    QAction* m_exitAction;
    QAction* m_profileManagerAction;
    QAction* m_languageAction;
    QAction* m_simulateDivisionByZeroAction;
    QAction* m_simulateAssertFailureAction;
    QAction* m_simulateFatalErrorAction;
    QAction* m_openLogViewerAction;
    QAction* m_onlineUserManualAction;
    QAction* m_faqAction;
    QAction* m_faqShortcutsAction;
    QAction* m_homePageAction;
    QAction* m_pricesAction;
};

} // namespace operator_console_app_impl
