#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the objects it filters: tests
// that check that a view does some work once, or not at all.
struct EventCounter : QObject
{
    explicit EventCounter(QEvent::Type type)
        : type(type)
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == type;
        return false;
    }

    QEvent::Type type;
    int count = 0;
};
