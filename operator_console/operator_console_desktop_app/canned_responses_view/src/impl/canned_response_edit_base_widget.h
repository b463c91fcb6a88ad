#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CannedResponsesView;
class QVBoxLayout;
class ViewContext;

namespace canned_responses_view_impl {

// The editing panel under the view of the canned responses window: the create
// form, or the update form of one response while asked for. Follows the view
// context's create and update requests.
class CannedResponseEditBaseWidget : public QWidget
{
    Q_OBJECT

public:
    CannedResponseEditBaseWidget(ViewContext* viewContext, CannedResponsesView* view,
                                 QWidget* parent);
    ~CannedResponseEditBaseWidget() override;

    // The create or the update form shown now.
    QWidget* currentForm() const { return m_form; }

private slots:
    void onCreateCannedResponseRequested(const QString& title, const QString& text);
    void onUpdateCannedResponseRequested(const QString& cannedResponseId);
    void onUpdateWidgetDestroyed();

private:
    QVBoxLayout* resetLayout();
    QVBoxLayout* newLayout();

    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QPointer<QWidget> m_form;
};

} // namespace canned_responses_view_impl
