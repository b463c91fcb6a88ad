#pragma once

#include <QString>
#include <QWidget>

class CannedResponsesView;
class MButton;
class QLineEdit;
class QTextEdit;
class ViewContext;

namespace canned_responses_view_impl {

// The form that changes one existing response: its bracketed path and title
// and its text, saved or given up with Cancel. Deletes itself on Cancel and
// once the change is saved.
class CannedResponseUpdateWidget : public QWidget
{
    Q_OBJECT

public:
    CannedResponseUpdateWidget(ViewContext* viewContext, CannedResponsesView* view,
                               const QString& cannedResponseId, QWidget* parent);

    const QString& cannedResponseId() const { return m_cannedResponseId; }
    QLineEdit* titleField() const { return m_titleField; }
    QTextEdit* textField() const { return m_textField; }
    MButton* saveButton() const { return m_saveButton; }
    MButton* cancelButton() const { return m_cancelButton; }

private slots:
    void updateView();
    void onSaveClicked();

private:
    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QString m_cannedResponseId;
    QLineEdit* m_titleField;
    QTextEdit* m_textField;
    MButton* m_saveButton;
    MButton* m_cancelButton;
};

} // namespace canned_responses_view_impl
