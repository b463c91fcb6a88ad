#pragma once

#include <QString>
#include <QWidget>

class CannedResponsesView;
class MButton;
class QLineEdit;
class QTextEdit;
class ViewContext;

namespace canned_responses_view_impl {

// The form for a new response of the operator's own, in the group of their
// own responses chosen in the view above, or at the top of them.
class CannedResponseCreateWidget : public QWidget
{
    Q_OBJECT

public:
    CannedResponseCreateWidget(ViewContext* viewContext, CannedResponsesView* view,
                               QWidget* parent);

    void setTitle(const QString& title);
    void setText(const QString& text);

    // Inside the operator's group, without its name; "" for none.
    const QString& groupPath() const { return m_groupPath; }
    QLineEdit* titleField() const { return m_titleField; }
    QTextEdit* textField() const { return m_textField; }
    MButton* createButton() const { return m_createButton; }

    // The title to send for one typed in the group: "[group/sub] rest" from
    // "[sub]rest", else "[group] title"; without a group as typed.
    static QString titleInGroup(const QString& groupPath, const QString& title);

private slots:
    void updateView();
    void onCurrentPathChanged();
    void onSaveClicked();
    void onCreated();

private:
    ViewContext* m_viewContext;
    CannedResponsesView* m_view;
    QString m_groupPath;
    QLineEdit* m_titleField;
    QTextEdit* m_textField;
    MButton* m_createButton;
};

} // namespace canned_responses_view_impl
