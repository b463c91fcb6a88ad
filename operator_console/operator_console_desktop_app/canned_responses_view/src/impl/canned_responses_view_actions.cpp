/*
 * Builds the view's four keyboard actions and ties them to the tree, the search field and the
 * view's insert and send methods. The actions hold no text themselves: insert and send read the
 * tree's current title when triggered, and the view then decides whether that text can be used.
 */
#include "impl/canned_responses_view_actions.h"

#include "canned_responses_view_texts.h"
#include "impl/canned_responses_search.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_impl.h"

#include <QAction>
#include <QKeySequence>

namespace canned_responses_view_impl {

CannedResponsesViewActions::CannedResponsesViewActions(CannedResponsesViewImpl* view)
    : QObject(view)
    , m_view(view)
{
    m_goToCannedResponses =
        addViewAction(CannedResponsesViewTexts::goToCannedResponses(), "Ctrl+R");
    m_goToCannedResponsesSearch =
        addViewAction(CannedResponsesViewTexts::goToCannedResponsesSearch(), "Ctrl+Shift+R");
    m_pasteCannedResponse =
        addViewAction(CannedResponsesViewTexts::pasteCannedResponse(), "Ctrl+Shift+I");
    m_sendCannedResponse =
        addViewAction(CannedResponsesViewTexts::sendCannedResponse(), "Ctrl+Shift+M");

    connect(m_goToCannedResponses, &QAction::triggered, this,
            [this] { m_view->tree()->setFocus(Qt::TabFocusReason); });
    connect(m_goToCannedResponsesSearch, &QAction::triggered, this,
            [this] { m_view->searchField()->setFocus(Qt::TabFocusReason); });
    // On a row that is not a title the tree returns "", which insertText() drops, so the shortcut
    // does nothing there; sending works the same way.
    connect(m_pasteCannedResponse, &QAction::triggered, this,
            [this] { m_view->insertText(m_view->tree()->currentCannedResponseText()); });
    connect(m_sendCannedResponse, &QAction::triggered, this,
            [this] { m_view->sendText(m_view->tree()->currentCannedResponseText()); });
}

QAction* CannedResponsesViewActions::addViewAction(const QString& text, const char* shortcut)
{
    auto* action = new QAction(text, this);
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    // Parentage only settles ownership; the shortcut works because the action is added to the
    // view.
    m_view->addAction(action);
    return action;
}

} // namespace canned_responses_view_impl
