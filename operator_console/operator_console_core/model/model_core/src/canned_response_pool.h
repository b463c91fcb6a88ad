#pragma once

#include "canned_response.h"

#include <QList>
#include <QObject>

class ModelEvent;

// The company's canned responses in the order received.
class CannedResponsePool : public QObject
{
    Q_OBJECT

public:
    explicit CannedResponsePool(QObject* parent = nullptr);

    // Both announce the change, also when nothing changed.
    void setCannedResponses(const QList<CannedResponse>& cannedResponses);
    void clear();

    const QList<CannedResponse>& cannedResponses() const { return m_cannedResponses; }
    // Exact, case-sensitive matches; the null response when none matches.
    CannedResponse findCannedResponseById(const QString& id) const;
    CannedResponse findCannedResponseByDisplayText(const QString& displayText) const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    QList<CannedResponse> m_cannedResponses;
};
