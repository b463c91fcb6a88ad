/*
 * Fills the two action sets with plain actions that carry readable texts. Each constructor hands
 * its texts to plainActions(), and the resulting order decides which accessor in the header
 * returns which action.
 */
#include "test_window_actions.h"

#include <QAction>
#include <QMenu>

namespace {

QList<QAction*> plainActions(const QList<const char*>& texts, QObject* parent)
{
    QList<QAction*> actions;
    for (const char* text : texts)
        actions.append(new QAction(QString::fromUtf8(text), parent));
    return actions;
}

} // namespace

// The accessors pick by position: "FAQ" is ninth, so faqAction() returns it as m_actions[8].
// Inserting a text in the middle shifts each later accessor.
TestGlobalActions::TestGlobalActions(QObject* parent)
    : GlobalActions(parent)
    , m_actions(plainActions({"Exit", "Profile Manager", "Language", "Division by Zero",
                              "Assert Failure", "Fatal Error", "Log Viewer", "User Manual", "FAQ",
                              "Shortcuts", "Home Page", "Prices"},
                             this))
{}

// An empty menu, new on every call and owned by the parent passed in.
QMenu* TestGlobalActions::createLanguageMenu(QWidget* parent)
{
    return new QMenu(parent);
}

// The same rule of position holds here: "Blocked IPs" is seventh and is what
// showAccessRestrictionsAction() returns.
TestMainWindowActions::TestMainWindowActions(QObject* parent)
    : MainWindowActions(parent)
    , m_actions(plainActions({"Close", "Menu Bar", "Side Bar", "Status Bar", "Split Mode",
                              "Canned Responses", "Blocked IPs", "File Transfers", "Options",
                              "About", "Show or Hide", "Main Menu"},
                             this))
{}
