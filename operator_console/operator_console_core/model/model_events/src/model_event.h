#pragma once

#include "model_event_type.h"

#include <QString>

// One change of a profile's model. Emitters build the event on their stack and
// pass it by constant reference through direct connections; receivers switch
// on type(), cast to the class of that type and copy what they keep.
class ModelEvent
{
public:
    virtual ~ModelEvent();

    // Only a queued connection copies an event (and slices it to this class on
    // the way): that is a programming error. The test build stops on it; a
    // release build logs it and hands out a copy whose type matches no class.
    ModelEvent(const ModelEvent& other);
    ModelEvent& operator=(const ModelEvent&) = delete;

    ModelEventType type() const { return m_type; }
    // "TypeName[..]" unless a class says more.
    virtual QString toString() const;

protected:
    explicit ModelEvent(ModelEventType type)
        : m_type(type)
    {}

private:
    ModelEventType m_type;
};
