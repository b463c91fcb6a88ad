#include "visitor_model_events.h"

QString VisitorPoolUpdatedModelEvent::toString() const
{
    // Sizes only: the records carry visitor data that does not belong in a log.
    return type().name() + QLatin1String("[m_createdVisitors[size=") +
           QString::number(m_createdVisitors.size()) +
           QLatin1String("], m_oldUpdatedVisitors[size=") +
           QString::number(m_oldUpdatedVisitors.size()) +
           QLatin1String("], m_deletedVisitors[size=") + QString::number(m_deletedVisitors.size()) +
           QLatin1String("]]");
}

QString VisitorPoolClearedModelEvent::toString() const
{
    return type().name() + QLatin1String("[]");
}
