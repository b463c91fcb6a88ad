#pragma once

#include <QObject>

// How many connections a signal has, for tests that check that a view
// follows what it needs and not every object of its kind. QObject::receivers
// is protected; its address, taken in a class of our own, is not.
struct SignalReceivers : QObject
{
    // `signal` as SIGNAL() writes it.
    static int of(const QObject* sender, const char* signal)
    {
        return (sender->*&SignalReceivers::receivers)(signal);
    }
};
