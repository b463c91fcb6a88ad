#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

namespace network_gui_impl {

class StateWidget;

// A state machine as a column of state boxes, in the order they were added.
class StateMachineView : public QGroupBox
{
    Q_OBJECT

public:
    explicit StateMachineView(const QString& name, QWidget* parent = nullptr);

    void addState(int value, const QString& name);
    // Every box gets the machine's history (oldest first, current last) and
    // the time left in the current state.
    void updateStates(const QList<int>& history, int timeoutSeconds);

    QList<StateWidget*> stateWidgets() const;

signals:
    void stateClicked(int stateValue);
};

} // namespace network_gui_impl
