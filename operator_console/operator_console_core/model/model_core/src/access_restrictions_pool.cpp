/*
 * Swaps lists of heap entries that the pool owns and announces each swap straight on the model's
 * signal, so the model needs no connection to this pool.
 */
#include "access_restrictions_pool.h"

#include "access_restrictions_ip_address.h"
#include "account_model_events.h"
#include "model.h"

#include <QSet>

AccessRestrictionsPool::AccessRestrictionsPool(Model* model)
    : QObject(model)
    , m_model(model)
{}

AccessRestrictionsPool::~AccessRestrictionsPool()
{
    clear();
}

void AccessRestrictionsPool::setIpAddresses(const QList<AccessRestrictionsIpAddress*>& ipAddresses)
{
    QList<AccessRestrictionsIpAddress*> kept;
    QSet<AccessRestrictionsIpAddress*> seen;
    for (AccessRestrictionsIpAddress* entry : ipAddresses) {
        if (entry && !seen.contains(entry)) {
            seen.insert(entry);
            kept.append(entry);
        }
    }
    // Entries are matched by pointer, not by content: with old [A, B] and new [B, null, B, C], A
    // is deleted and [B, C] is kept.
    for (AccessRestrictionsIpAddress* entry : std::as_const(m_ipAddresses)) {
        if (!seen.contains(entry))
            delete entry;
    }
    m_ipAddresses = kept;
    emit m_model->modelEvent(AccessRestrictionsPoolUpdatedModelEvent());
}

void AccessRestrictionsPool::clear()
{
    qDeleteAll(m_ipAddresses);
    m_ipAddresses.clear();
}
