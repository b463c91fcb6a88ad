/*
 * Owns the visitor records in a hash, fills it from snapshots and page updates, and thins it by a
 * repeating service timer and by the monitoring switch. While monitoring is off, being in a room
 * decides whether an update is taken, and clearing spares the visitors in rooms. Removals run
 * through one helper that deletes the records and hands copies to the event. For an update the
 * event is built before the record changes.
 */
#include "visitor_pool.h"

#include "model.h"
#include "prime/log_text.h"
#include "visitor.h"
#include "visitor_model_events.h"
#include "visitor_snapshot.h"
#include "visitor_to_room_relations.h"

#include "time/clock.h"

#include <QDebug>
#include <QTimer>

VisitorPool::VisitorPool(Model* model)
    : QObject(model)
    , m_model(model)
{
    auto* serviceTimer = new QTimer(this);
    connect(serviceTimer, &QTimer::timeout, this, &VisitorPool::onService);
    serviceTimer->start(servicePeriodMillis);
}

VisitorPool::~VisitorPool()
{
    qDeleteAll(m_visitors);
}

void VisitorPool::addOrUpdateVisitor(const VisitorSnapshot& snapshot)
{
    // Noted before any check, so a snapshot that is refused below still counts as received.
    m_lastUpdateUtcMillis = Clock::currentMSecsSinceEpoch();
    if (!m_isVisitorMonitoringOn && !isInRoom(snapshot.visitorId())) {
        qWarning() << "Visitor without Room update while visitor monitoring is off.";
        return;
    }
    if (Visitor* visitor = m_visitors.value(snapshot.visitorId())) {
        // Built before the update, from the record as it was; the record itself holds the new
        // state by the time listeners run.
        const VisitorPoolUpdatedModelEvent event({}, {*visitor}, {});
        visitor->update(snapshot);
        emit m_model->modelEvent(event);
        return;
    }
    auto* visitor = new Visitor(snapshot);
    // The check needs the built record, which is not in the hash yet, so a plain delete is enough
    // to drop it.
    if (visitor->navigations().pages().isEmpty()) {
        qWarning().noquote() << QLatin1String("Invalid new visitor - at least one visitor "
                                              "navigation expected; visitorSnapshot=") +
                                    LogText::cut(snapshot.toString());
        delete visitor;
        return;
    }
    m_visitors.insert(visitor->visitorId(), visitor);
    emit m_model->modelEvent(VisitorPoolUpdatedModelEvent({visitor->visitorId()}, {}, {}));
}

void VisitorPool::updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages)
{
    // Pages alone do not create a record; that takes a snapshot.
    Visitor* visitor = m_visitors.value(visitorId);
    if (!visitor)
        return;
    if (!m_isVisitorMonitoringOn && !isInRoom(visitorId)) {
        qWarning() << "Visitor without Room update while visitor monitoring is off.";
        return;
    }
    m_lastUpdateUtcMillis = Clock::currentMSecsSinceEpoch();
    const VisitorPoolUpdatedModelEvent event({}, {*visitor}, {});
    visitor->addOrUpdatePages(pages);
    emit m_model->modelEvent(event);
}

void VisitorPool::startLoading(int expectedVisitorCount)
{
    m_isLoading = true;
    m_expectedVisitorCount = expectedVisitorCount;
    emit m_model->modelEvent(VisitorPoolLoadingStartedModelEvent());
}

void VisitorPool::finishLoading()
{
    m_isLoading = false;
    emit m_model->modelEvent(VisitorPoolLoadingFinishedModelEvent());
}

qint64 VisitorPool::loadingProgressPercent() const
{
    if (!m_isLoading || m_expectedVisitorCount == 0)
        return 100;
    // Multiplied before dividing, as whole-number division would lose the fraction: 30 of 40 gives
    // 3000 / 40 = 75. With 50 held and 40 expected it gives 125. The check above keeps a zero out
    // of the divisor.
    return qint64(m_visitors.size()) * 100 / m_expectedVisitorCount;
}

QList<Visitor*> VisitorPool::visitors() const
{
    QList<Visitor*> result;
    result.reserve(m_visitors.size());
    for (Visitor* visitor : m_visitors) {
        // The hash also holds visitors who are not online, so visitorCount can be larger than this
        // list.
        if (visitor->presenceStatus() == VisitorPresenceStatus::Online)
            result.append(visitor);
    }
    return result;
}

void VisitorPool::setVisitorMonitoringOn()
{
    // Comes before the early return, so a call while monitoring is already on still cancels a
    // pending switch-off.
    dropVisitorMonitoringOffTimer();
    if (m_isVisitorMonitoringOn)
        return;
    m_isVisitorMonitoringOn = true;
    emit m_model->modelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::startVisitorMonitoringOffTimer()
{
    // Later calls do not extend the delay: with calls at 0 and 50 seconds, monitoring goes off at
    // 60.
    if (m_visitorMonitoringOffTimer)
        return;
    m_visitorMonitoringOffTimer = new QTimer(this);
    connect(m_visitorMonitoringOffTimer, &QTimer::timeout, this,
            &VisitorPool::setVisitorMonitoringOff);
    m_visitorMonitoringOffTimer->setSingleShot(true);
    m_visitorMonitoringOffTimer->start(visitorMonitoringOffDelayMillis);
}

void VisitorPool::setVisitorMonitoringOff()
{
    dropVisitorMonitoringOffTimer();
    if (!m_isVisitorMonitoringOn)
        return;
    // Lowered before clear, so listeners to the events clear sends already see monitoring off.
    m_isVisitorMonitoringOn = false;
    clear();
    emit m_model->modelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::clear()
{
    m_isLoading = false;
    // With monitoring on, this cancels a pending switch-off: monitoring then stays on until a
    // switch-off is requested again.
    dropVisitorMonitoringOffTimer();
    m_expectedVisitorCount = 0;
    removeVisitors([this](const Visitor* visitor) { return !isInRoom(visitor->visitorId()); });
    emit m_model->modelEvent(VisitorPoolClearedModelEvent());
}

void VisitorPool::onService()
{
    // Read once, so all visitors are measured against the same moment. Being in a room does not
    // spare a stale visitor here, unlike in clear.
    const qint64 now = Clock::currentMSecsSinceEpoch();
    removeVisitors([now](const Visitor* visitor) { return visitor->isNavigationStale(now); });
}

template <typename Predicate>
void VisitorPool::removeVisitors(Predicate shouldRemove)
{
    QList<Visitor> removed;
    for (auto it = m_visitors.begin(); it != m_visitors.end();) {
        if (shouldRemove(it.value())) {
            // Copied first, since the event needs the visitor's data after the record is deleted.
            removed.append(*it.value());
            delete it.value();
            it = m_visitors.erase(it);
        } else {
            ++it;
        }
    }
    // Sent after the walk: a listener that changed the pool during it would invalidate the
    // iterator.
    if (!removed.isEmpty())
        emit m_model->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, removed));
}

bool VisitorPool::isInRoom(qint64 visitorId) const
{
    return m_model->visitorToRoomRelations()->roomOfVisitor(visitorId) != nullptr;
}

void VisitorPool::dropVisitorMonitoringOffTimer()
{
    if (!m_visitorMonitoringOffTimer)
        return;
    // A timeout already due must not switch monitoring off after all.
    m_visitorMonitoringOffTimer->stop();
    m_visitorMonitoringOffTimer->disconnect(this);
    // This may run inside the timer's own timeout, where deleting it at once would destroy the
    // sender of the running signal.
    m_visitorMonitoringOffTimer->deleteLater();
    // Null means no switch-off is pending, which lets the next start create a new timer.
    m_visitorMonitoringOffTimer = nullptr;
}
