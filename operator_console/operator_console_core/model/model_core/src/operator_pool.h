#pragma once

#include "operator.h"

#include <QHash>
#include <QList>
#include <QObject>

class Model;
class ModelEvent;

// The company's operators as the server last listed them, in the order first
// added. Each update says what was added, removed and changed, and writes a
// display event for every presence change.
class OperatorPool : public QObject
{
    Q_OBJECT

public:
    explicit OperatorPool(Model* model);
    ~OperatorPool() override;

    // Brings the pool to exactly the given list, matched by operator number;
    // one pool event always.
    void setOperators(const QList<Operator>& operators);
    // Everyone not offline is announced as going offline.
    void clear();

    // The pool keeps ownership.
    const QList<Operator*>& operators() const { return m_operators; }
    Operator* findOperatorByNumber(qint64 operatorNumber) const;
    Operator* findOperatorBySessionId(qint64 sessionId) const;
    int countOperatorsByPresenceStatus(OperatorPresenceStatus status) const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    void removeOperators(const QList<Operator*>& leaving);
    void announcePresenceChange(const Operator& anOperator, OperatorPresenceStatus status);

    Model* m_model;
    QList<Operator*> m_operators;
    // The first operator of the list with each number.
    QHash<qint64, Operator*> m_byNumber;
    // Counts the changes of the list, so a caller can tell a listener made one.
    quint64 m_changeCount = 0;
};
