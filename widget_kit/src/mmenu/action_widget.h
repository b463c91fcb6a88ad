#pragma once

#include <QPointer>
#include <QWidget>

class QAction;

namespace action_widget_impl {
class ActionWidgetIcon;
class ActionWidgetLabel;
} // namespace action_widget_impl

// One clickable row bound to an action: its icon (or check figure) and its
// text. A click asks an MAction's clicked() first, then announces itself with
// beforeActionTrigger() and triggers the action. The row follows the
// action's changes and deletes itself with the action.
class ActionWidget : public QWidget
{
    Q_OBJECT

public:
    ActionWidget(QAction* action, QWidget* parent);
    ~ActionWidget() override;

    QAction* action() const { return m_action; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // An enabled row of an action that is no separator.
    bool isTriggerable() const;
    // Marks the row chosen from the keyboard, as hovering marks it.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    // What a click does.
    void click();

signals:
    void beforeActionTrigger();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void adjust();

private:
    void updateLayout();

    QPointer<QAction> m_action;
    action_widget_impl::ActionWidgetIcon* m_icon;
    action_widget_impl::ActionWidgetLabel* m_label;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_current = false;
};
