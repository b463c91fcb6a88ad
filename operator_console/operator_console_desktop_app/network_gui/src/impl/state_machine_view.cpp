/*
 * Stacks state boxes in a titled group, hands them the machine's history and passes their clicks
 * on as its own signal. The boxes are recorded only as child widgets, so the child list also gives
 * their order.
 */
#include "impl/state_machine_view.h"

#include "impl/state_widget.h"

#include <QVBoxLayout>

namespace network_gui_impl {

StateMachineView::StateMachineView(const QString& name, QWidget* parent)
    : QGroupBox(QLatin1Char(' ') + name + QLatin1Char(' '), parent)
{}

void StateMachineView::addState(int value, const QString& name)
{
    // The stretch must stay last: the column is laid out anew for each box.
    delete layout();
    auto* column = new QVBoxLayout(this);
    // Taken before the new box is created as a child, or that box would be added twice.
    const QList<StateWidget*> existing = stateWidgets();
    for (StateWidget* widget : existing)
        column->addWidget(widget);
    auto* widget = new StateWidget(value, name, this);
    connect(widget, &StateWidget::clicked, this, &StateMachineView::stateClicked);
    column->addWidget(widget);
    column->addStretch(0);
}

void StateMachineView::updateStates(const QList<int>& history, int timeoutSeconds)
{
    const QList<StateWidget*> widgets = stateWidgets();
    for (StateWidget* widget : widgets)
        widget->setHistory(history, timeoutSeconds);
}

QList<StateWidget*> StateMachineView::stateWidgets() const
{
    return findChildren<StateWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace network_gui_impl
