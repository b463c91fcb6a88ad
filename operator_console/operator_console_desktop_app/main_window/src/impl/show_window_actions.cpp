/*
 * Actions that bring up the main window's secondary windows. Each one adds itself to the main
 * window and asks it for the dialog only when triggered. The blocked addresses action also follows
 * the operator's permissions through model events and disables itself when blocking is not
 * allowed.
 */
#include "impl/show_window_actions.h"

#include "impl/main_window_impl.h"
#include "main_window_texts.h"

#include "access_restrictions_dialog.h"
#include "canned_responses_dialog.h"
#include "files_transfer_dialog.h"
#include "model.h"
#include "model_event.h"
#include "my_operator_permissions.h"
#include "view_context.h"

#include "widget_util/widget_util.h"

namespace main_window_impl {

ShowCannedResponsesAction::ShowCannedResponsesAction(MainWindowImpl* mainWindow, QObject* parent)
    : QAction(MainWindowTexts::cannedResponses(), parent)
    , m_mainWindow(mainWindow)
{
    mainWindow->addAction(this);
    // The dialog is fetched inside the lambda, so building the action does not create it.
    connect(this, &QAction::triggered, this,
            [this] { WidgetUtil::bringToFront(m_mainWindow->cannedResponsesDialog()); });
}

ShowAccessRestrictionsAction::ShowAccessRestrictionsAction(MainWindowImpl* mainWindow,
                                                           QObject* parent)
    : QAction(MainWindowTexts::blockedIps(), parent)
    , m_mainWindow(mainWindow)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    // Qt handles a shortcut only for an action that belongs to a widget; without this line Ctrl+B
    // would depend on a menu or toolbar holding the action.
    mainWindow->addAction(this);
    connect(this, &QAction::triggered, this,
            [this] { WidgetUtil::bringToFront(m_mainWindow->accessRestrictionsDialog()); });
    connect(mainWindow->viewContext()->model(), &Model::modelEvent, this,
            &ShowAccessRestrictionsAction::onModelEvent);
    // Model events report only later changes, so the permission held now is read here.
    updateEnabledState();
}

void ShowAccessRestrictionsAction::onModelEvent(const ModelEvent& event)
{
    // Other model events cannot alter the permission and are passed over.
    if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
        updateEnabledState();
}

void ShowAccessRestrictionsAction::updateEnabledState()
{
    const bool allowed =
        m_mainWindow->viewContext()->model()->myOperatorPermissions()->blockVisitors();
    setEnabled(allowed);
    // An empty tooltip makes QAction fall back to its text; the explanation appears only while the
    // action is disabled.
    setToolTip(allowed ? QString() : MainWindowTexts::optionDisabledByAccountAdmin());
}

ShowFileTransferManagerAction::ShowFileTransferManagerAction(MainWindowImpl* mainWindow,
                                                             QObject* parent)
    : QAction(MainWindowTexts::filesTransferManager(), parent)
    , m_mainWindow(mainWindow)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    // Ties Ctrl+M to the main window, as with Ctrl+B above.
    mainWindow->addAction(this);
    connect(this, &QAction::triggered, this,
            [this] { WidgetUtil::bringToFront(m_mainWindow->filesTransferDialog()); });
}

} // namespace main_window_impl
