/*
 * Turns the model's visitors into map items, as a full list on request and as changes while the
 * pool moves. The constructor subscribes to the model, and each pool update it reports becomes one
 * event with the new items, the updates and the removed ids. No items are kept here: the list and
 * the loading state are read from the pool at every call, so the view context has to outlive this
 * object.
 */
#include "impl/geo_location_map_view_model_impl.h"

#include "model.h"
#include "model_event.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"

#include <QDebug>

using geo_location_map_view_model::ViewModelUpdatedEvent;
using geo_location_map_view_model::VisitorItem;
using geo_location_map_view_model::VisitorUpdate;

namespace info_pane_impl {

GeoLocationMapViewModelImpl::GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent)
    : GeoLocationMapViewModel(parent)
    , m_viewContext(viewContext)
{
    connect(viewContext->model(), &Model::modelEvent, this,
            &GeoLocationMapViewModelImpl::onModelEvent);
}

QList<VisitorItem> GeoLocationMapViewModelImpl::visitorItems() const
{
    QList<VisitorItem> items;
    for (const Visitor* visitor : m_viewContext->model()->visitorPool()->visitors())
        items.append(makeVisitorItem(*visitor));
    return items;
}

bool GeoLocationMapViewModelImpl::isLoading() const
{
    return m_viewContext->model()->visitorPool()->isLoading();
}

VisitorItem GeoLocationMapViewModelImpl::makeVisitorItem(const Visitor& visitor) const
{
    // Looked up in the model by id rather than taken from the visitor passed in.
    const int chatStatus = m_viewContext->model()->visitorChatStatus(visitor.visitorId()).value();
    return VisitorItem(visitor.visitorId(), visitor.geoLocationInfo().latitude(),
                       visitor.geoLocationInfo().longitude(),
                       visitor.navigations().lastPage().url(),
                       geo_location_map_view_model::VisitorChatStatus::fromInt(chatStatus),
                       visitor.presenceStatus() == VisitorPresenceStatus::Online);
}

void GeoLocationMapViewModelImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::VisitorPoolUpdated)
        return;
    // The type check above is what makes this downcast valid.
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    const VisitorPool* pool = m_viewContext->model()->visitorPool();

    QList<VisitorItem> newItems;
    // Created visitors arrive as ids, so each is looked up; one the pool no longer holds is logged
    // and left out, and the rest still go out.
    for (const qint64 visitorId : poolEvent.createdVisitors()) {
        if (const Visitor* visitor = pool->findVisitorById(visitorId))
            newItems.append(makeVisitorItem(*visitor));
        else
            qCritical().noquote() << ModelUtil::visitorNotFoundMessage(visitorId);
    }
    QList<qint64> removedIds;
    // Deleted visitors arrive as objects, so no lookup is needed.
    for (const Visitor& visitor : poolEvent.deletedVisitors())
        removedIds.append(visitor.visitorId());
    QList<VisitorUpdate> updates;
    for (const Visitor& oldVisitor : poolEvent.oldUpdatedVisitors()) {
        // The event holds the old state and the pool the new one; the new item goes first in the
        // pair.
        if (const Visitor* visitor = pool->findVisitorById(oldVisitor.visitorId()))
            updates.append(VisitorUpdate(makeVisitorItem(*visitor), makeVisitorItem(oldVisitor)));
        else
            qCritical().noquote() << ModelUtil::visitorNotFoundMessage(oldVisitor.visitorId());
    }
    emit viewModelUpdatedEvent(ViewModelUpdatedEvent(newItems, updates, removedIds));
}

} // namespace info_pane_impl

#include "moc_geo_location_map_view_model_impl.cpp"
