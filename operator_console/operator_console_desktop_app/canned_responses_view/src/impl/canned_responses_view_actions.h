#pragma once

#include <QObject>

class QAction;

namespace canned_responses_view_impl {

class CannedResponsesViewImpl;

// The view's four shortcuts, live while the window holding the view is
// active: Ctrl+R to the tree, Ctrl+Shift+R to the search field, Ctrl+Shift+I
// and Ctrl+Shift+M insert and send the current title's text.
class CannedResponsesViewActions : public QObject
{
    Q_OBJECT

public:
    explicit CannedResponsesViewActions(CannedResponsesViewImpl* view);

    QAction* goToCannedResponsesAction() const { return m_goToCannedResponses; }
    QAction* goToCannedResponsesSearchAction() const { return m_goToCannedResponsesSearch; }
    QAction* pasteCannedResponseAction() const { return m_pasteCannedResponse; }
    QAction* sendCannedResponseAction() const { return m_sendCannedResponse; }

private:
    QAction* addViewAction(const QString& text, const char* shortcut);

    CannedResponsesViewImpl* m_view;
    QAction* m_goToCannedResponses;
    QAction* m_goToCannedResponsesSearch;
    QAction* m_pasteCannedResponse;
    QAction* m_sendCannedResponse;
};

} // namespace canned_responses_view_impl
