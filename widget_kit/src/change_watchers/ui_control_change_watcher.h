#pragma once

#include <QList>
#include <QObject>

// Turns the change signals of any mix of input controls into one changed();
// options pages learn from it that the user edited something.
class UiControlChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UiControlChangeWatcher(QObject* parent);

    // A control added twice is still connected once.
    void addControl(QObject* control);
    void addControls(const QList<QObject*>& controls);

signals:
    void changed();

private:
    template <typename Control, typename Signal>
    bool watch(QObject* control, Signal signal);
};
