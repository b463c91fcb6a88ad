/*
 * Defines ModelEvent's destructor, default printed form and copy constructor, which reports the
 * copy and gives it type -1.
 */
#include "model_event.h"

#include <QDebug>

ModelEvent::~ModelEvent() = default;

ModelEvent::ModelEvent(const ModelEvent& other)
    : m_type(-1)
{
    Q_ASSERT_X(false, "ModelEvent", "model events are delivered by direct connection only");
    // Names the source's type, since this copy's own is already -1.
    qCritical() << "Copied model event, connect to modelEvent directly:" << other.type().name();
}

QString ModelEvent::toString() const
{
    return m_type.name() + QLatin1String("[..]");
}
