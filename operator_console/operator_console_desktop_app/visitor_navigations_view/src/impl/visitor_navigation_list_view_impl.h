#pragma once

#include "visitor_navigations_view.h"

class ModelEvent;
class QTextBrowser;
class Visitor;

namespace visitor_navigations_view_impl {

// The side bar's form: when the visit began, how many pages in how long, the
// current page and every page, the latest first.
class VisitorNavigationListViewImpl : public VisitorNavigationsView
{
public:
    VisitorNavigationListViewImpl(Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId) override;
    qint64 visitorId() const { return m_visitorId; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }

    // The list's markup for the visitor (none: the empty summary), at `now`
    // (milliseconds since the epoch).
    QString html(const Visitor* visitor, qint64 nowUtcMillis) const;

private:
    void onModelEvent(const ModelEvent& event);
    void rebuild();

    Model* m_model;
    qint64 m_visitorId = 0;
    QTextBrowser* m_textBrowser;
};

} // namespace visitor_navigations_view_impl
