#pragma once

#include "impl/profile_random.h"

#include <QList>

// The profile's random source for one test: hands out the queued values in
// order and then repeats the last one.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(const QList<quint32>& values = {0})
    {
        s_values = values;
        network_profile_impl::ProfileRandom::setForTesting(&next);
    }
    ~ScriptedRandom() { network_profile_impl::ProfileRandom::setForTesting(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void setValues(const QList<quint32>& values) { s_values = values; }

private:
    static quint32 next() { return s_values.size() > 1 ? s_values.takeFirst() : s_values.first(); }

    static inline QList<quint32> s_values;
};
