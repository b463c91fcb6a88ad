/*
 * Keeps a bounded list of notices and reports each addition together with the ids it pushed out.
 */
#include "display_event_list.h"

#include "account_model_events.h"

DisplayEventList::DisplayEventList(QObject* parent)
    : QObject(parent)
{}

void DisplayEventList::addDisplayEvent(const QString& text, DisplayEventType type)
{
    const DisplayEvent event(text, type);
    m_displayEvents.append(event);
    QList<qint64> removed;
    // With 1024 notices held, the next makes 1025, so one goes.
    while (m_displayEvents.size() > maxDisplayEventCount)
        removed.append(m_displayEvents.takeFirst().id());
    emit modelEvent(DisplayEventListUpdatedModelEvent({event.id()}, removed));
}
