/*
 * Holds a list that is replaced whole and searched from the front, so the first of several equal
 * matches wins. Lookups return copies, which outlive a later replacement.
 */
#include "canned_response_pool.h"

#include "account_model_events.h"

CannedResponsePool::CannedResponsePool(QObject* parent)
    : QObject(parent)
{}

void CannedResponsePool::setCannedResponses(const QList<CannedResponse>& cannedResponses)
{
    m_cannedResponses = cannedResponses;
    emit modelEvent(CannedResponsePoolUpdatedModelEvent());
}

// Runs through the setter, so listeners get the same event as for a new list.
void CannedResponsePool::clear()
{
    setCannedResponses({});
}

CannedResponse CannedResponsePool::findCannedResponseById(const QString& id) const
{
    for (const CannedResponse& response : m_cannedResponses) {
        if (response.id() == id)
            return response;
    }
    return CannedResponse();
}

CannedResponse CannedResponsePool::findCannedResponseByDisplayText(const QString& displayText) const
{
    for (const CannedResponse& response : m_cannedResponses) {
        if (response.displayText() == displayText)
            return response;
    }
    return CannedResponse();
}
