#pragma once

#include <QString>
#include <QTextBrowser>

class Model;
class ModelEvent;

namespace visitor_details_view_impl {

// The general-information page of one visitor, following the visitor's
// changes. Built only while visible, and set only when its text changed, so
// the scroll position and the selection stay. Links go to the shared opener.
class VisitorGeneralInfoPane : public QTextBrowser
{
public:
    VisitorGeneralInfoPane(Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId);
    // Empty when the visitor is not in the pool.
    QString generateHtml() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Only the page's own inline images; nothing from files or the network.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void refresh();
    void onModelEvent(const ModelEvent& event);

    qint64 m_visitorId = -1;
    Model* m_model;
    bool m_stale = false;
    QString m_lastHtml;
};

} // namespace visitor_details_view_impl
