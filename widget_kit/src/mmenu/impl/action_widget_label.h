#pragma once

#include "mlabel/m_label.h"

#include <QPointer>

class QAction;

namespace action_widget_impl {

// The text of a row: the action's text, red when destructive, faint when
// disabled, elided when short of room.
class ActionWidgetLabel : public MLabel
{
    Q_OBJECT

public:
    ActionWidgetLabel(QAction* action, QWidget* parent);
    ~ActionWidgetLabel() override;

protected:
    bool event(QEvent* event) override;

private slots:
    void refresh();

private:
    QPointer<QAction> m_action;
};

} // namespace action_widget_impl
