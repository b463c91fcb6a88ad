#include "operator_pool.h"

#include "account_model_events.h"
#include "display_event_list.h"
#include "model.h"
#include "model_core_texts.h"

namespace {

const Operator* firstWithNumber(const QList<Operator>& operators, qint64 operatorNumber)
{
    for (const Operator& anOperator : operators) {
        if (anOperator.operatorNumber() == operatorNumber)
            return &anOperator;
    }
    return nullptr;
}

} // namespace

OperatorPool::OperatorPool(Model* model)
    : QObject(model)
    , m_model(model)
{}

OperatorPool::~OperatorPool()
{
    qDeleteAll(m_operators);
}

void OperatorPool::setOperators(const QList<Operator>& operators)
{
    QList<const Operator*> newcomers;
    QList<qint64> created;
    for (const Operator& anOperator : operators) {
        if (!findOperatorByNumber(anOperator.operatorNumber())) {
            newcomers.append(&anOperator);
            created.append(anOperator.operatorNumber());
        }
    }
    QList<qint64> deleted;
    QList<qint64> kept;
    for (const Operator* anOperator : std::as_const(m_operators)) {
        if (firstWithNumber(operators, anOperator->operatorNumber()))
            kept.append(anOperator->operatorNumber());
        else
            deleted.append(anOperator->operatorNumber());
    }

    for (const Operator* newcomer : std::as_const(newcomers))
        m_operators.append(new Operator(*newcomer));
    for (qint64 operatorNumber : std::as_const(deleted))
        removeOperator(operatorNumber);
    QList<Operator> oldUpdated;
    for (qint64 operatorNumber : std::as_const(kept)) {
        const Operator& newRecord = *firstWithNumber(operators, operatorNumber);
        Operator* current = findOperatorByNumber(operatorNumber);
        // A listener of an earlier line may have changed the pool under us.
        if (!current || *current == newRecord)
            continue;
        oldUpdated.append(*current);
        if (current->presenceStatus() != newRecord.presenceStatus()) {
            announcePresenceChange(newRecord, newRecord.presenceStatus());
            current = findOperatorByNumber(operatorNumber);
            if (!current)
                continue;
        }
        *current = newRecord;
    }
    emit modelEvent(OperatorPoolUpdatedModelEvent(created, deleted, oldUpdated));
}

void OperatorPool::clear()
{
    setOperators({});
}

Operator* OperatorPool::findOperatorByNumber(qint64 operatorNumber) const
{
    for (Operator* anOperator : m_operators) {
        if (anOperator->operatorNumber() == operatorNumber)
            return anOperator;
    }
    return nullptr;
}

Operator* OperatorPool::findOperatorBySessionId(qint64 sessionId) const
{
    for (Operator* anOperator : m_operators) {
        if (anOperator->sessionId() == sessionId)
            return anOperator;
    }
    return nullptr;
}

int OperatorPool::countOperatorsByPresenceStatus(OperatorPresenceStatus status) const
{
    int count = 0;
    for (const Operator* anOperator : m_operators) {
        if (anOperator->presenceStatus() == status)
            ++count;
    }
    return count;
}

void OperatorPool::removeOperator(qint64 operatorNumber)
{
    Operator* anOperator = findOperatorByNumber(operatorNumber);
    if (!anOperator)
        return;
    if (anOperator->presenceStatus() != OperatorPresenceStatus::Offline) {
        announcePresenceChange(*anOperator, OperatorPresenceStatus::Offline);
        // A listener of the line may have removed it already.
        anOperator = findOperatorByNumber(operatorNumber);
        if (!anOperator)
            return;
    }
    m_operators.removeOne(anOperator);
    delete anOperator;
}

void OperatorPool::announcePresenceChange(const Operator& anOperator, OperatorPresenceStatus status)
{
    m_model->displayEventList()->addInfoDisplayEvent(
        ModelCoreTexts::operatorIsNow().arg(anOperator.nickName()) + QLatin1Char(' ') +
        status.displayName());
}
