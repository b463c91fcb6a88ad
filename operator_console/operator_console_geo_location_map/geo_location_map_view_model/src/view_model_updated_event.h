#pragma once

#include "visitor_item.h"
#include "visitor_update.h"

#include <QList>
#include <QMetaType>

namespace geo_location_map_view_model {

// One batch of changes to the visitors; any of the three lists may be empty.
// Passed by value: the lists are shared, not copied.
class ViewModelUpdatedEvent
{
public:
    ViewModelUpdatedEvent() = default;
    ViewModelUpdatedEvent(const QList<VisitorItem>& newVisitorItems,
                          const QList<VisitorUpdate>& visitorUpdates,
                          const QList<qint64>& removedVisitorIds)
        : m_newVisitorItems(newVisitorItems)
        , m_visitorUpdates(visitorUpdates)
        , m_removedVisitorIds(removedVisitorIds)
    {}

    const QList<VisitorItem>& newVisitorItems() const { return m_newVisitorItems; }
    const QList<VisitorUpdate>& visitorUpdates() const { return m_visitorUpdates; }
    const QList<qint64>& removedVisitorIds() const { return m_removedVisitorIds; }

private:
    QList<VisitorItem> m_newVisitorItems;
    QList<VisitorUpdate> m_visitorUpdates;
    QList<qint64> m_removedVisitorIds;
};

} // namespace geo_location_map_view_model

Q_DECLARE_METATYPE(geo_location_map_view_model::ViewModelUpdatedEvent)
