/*
 * Builds the Tools menu from shared actions and adds a tool tip for one entry while that entry is
 * disabled. event() looks up the entry under the pointer, shows or hides the tip, and passes what
 * it has not answered on to QMenu.
 */
#include "impl/tools_menu.h"

#include "main_menu_texts.h"

#include "global_actions.h"
#include "main_window_actions.h"
#include "view_context.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace main_menu_impl {

ToolsMenu::ToolsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::tools(), parent)
    , m_viewContext(viewContext)
{
    MainWindowActions* window = viewContext->mainWindowActions();
    GlobalActions* global = viewContext->globalActions();
    addAction(window->showCannedResponsesAction());
    addAction(window->showAccessRestrictionsAction());
    addAction(window->showFileTransferManagerAction());
    addSeparator();
    addAction(global->profileManagerAction());
    addAction(window->showOptionsAction());
    addSeparator();
    // The language submenu gets this menu as its parent and is deleted with it.
    addMenu(global->createLanguageMenu(this));
}

bool ToolsMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        QAction* restrictions = accessRestrictionsAction();
        auto* helpEvent = static_cast<QHelpEvent*>(event);
        if (restrictions && actionAt(helpEvent->pos()) == restrictions &&
            !restrictions->isEnabled()) {
            // Returning true ends the handling here, before QMenu sees the event.
            QToolTip::showText(helpEvent->globalPos(), restrictions->toolTip(), this, QRect());
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        QAction* hovered = actionAt(pos);
        // An empty text hides the tip once the pointer is on another entry; on the restrictions
        // entry itself it stays.
        if (hovered && hovered != accessRestrictionsAction())
            QToolTip::showText(QPoint(), QString());
    }
    return QMenu::event(event);
}

QAction* ToolsMenu::accessRestrictionsAction() const
{
    // The QPointer turns null when the context is deleted, so event() then finds no entry to
    // explain.
    MainWindowActions* window = m_viewContext ? m_viewContext->mainWindowActions() : nullptr;
    return window ? window->showAccessRestrictionsAction() : nullptr;
}

} // namespace main_menu_impl
