/*
 * Brings a pool of owned operators in line with a given list: it sorts them into newcomers,
 * leaving and kept, then adds, removes and updates in that order and ends with one pool event.
 * Presence notices go through the model's display event list, whose listeners run at once and may
 * change this pool in mid-update. Pointers are therefore checked or looked up again after a
 * notice. The list, the number hash and the change count have to be altered together.
 */
#include "operator_pool.h"

#include "account_model_events.h"
#include "display_event_list.h"
#include "model.h"
#include "model_core_texts.h"

#include <QHash>
#include <QSet>

OperatorPool::OperatorPool(Model* model)
    : QObject(model)
    , m_model(model)
{}

OperatorPool::~OperatorPool()
{
    qDeleteAll(m_operators);
}

// With operators 1, 2, 3 in the pool and 2, 3, 4 listed, where only 3 differs, created is [4],
// deleted is [1] and oldUpdated holds the former record of 3.
void OperatorPool::setOperators(const QList<Operator>& operators)
{
    // Lookups by number go through hashes: a list search per operator made a
    // large company's list cost the square of its size.
    QHash<qint64, const Operator*> listed;
    listed.reserve(operators.size());
    // These pointers and the hash refer into the caller's list, which must stay unchanged until
    // this method is done with them.
    QList<const Operator*> newcomers;
    QList<qint64> created;
    for (const Operator& anOperator : operators) {
        const qint64 operatorNumber = anOperator.operatorNumber();
        // The first record of a number is the one kept operators take.
        if (!listed.contains(operatorNumber))
            listed.insert(operatorNumber, &anOperator);
        if (!m_byNumber.contains(operatorNumber)) {
            newcomers.append(&anOperator);
            created.append(operatorNumber);
        }
    }
    QList<qint64> deleted;
    QList<Operator*> leaving;
    QList<qint64> kept;
    for (Operator* anOperator : std::as_const(m_operators)) {
        if (listed.contains(anOperator->operatorNumber())) {
            kept.append(anOperator->operatorNumber());
        } else {
            deleted.append(anOperator->operatorNumber());
            leaving.append(anOperator);
        }
    }

    // Newcomers are copied in without a presence notice, even when they are online.
    for (const Operator* newcomer : std::as_const(newcomers)) {
        auto* added = new Operator(*newcomer);
        m_operators.append(added);
        if (!m_byNumber.contains(added->operatorNumber()))
            m_byNumber.insert(added->operatorNumber(), added);
        ++m_changeCount;
    }
    removeOperators(leaving);
    QList<Operator> oldUpdated;
    for (qint64 operatorNumber : std::as_const(kept)) {
        const Operator& newRecord = *listed.value(operatorNumber);
        Operator* current = findOperatorByNumber(operatorNumber);
        // A listener of an earlier line may have changed the pool under us.
        if (!current || *current == newRecord)
            continue;
        // The old record is copied before the notice, after which a listener may have changed or
        // deleted it.
        oldUpdated.append(*current);
        // The notice precedes the assignment, so a listener reading the pool still finds the old
        // status while the text names the new one.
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
    return m_byNumber.value(operatorNumber, nullptr);
}

// Session ids have no hash, so this walks the list.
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

void OperatorPool::removeOperators(const QList<Operator*>& leaving)
{
    if (leaving.isEmpty())
        return;
    // A listener of a line may change the pool: the operators still in it are
    // looked up again after each change.
    QSet<Operator*> inPool;
    // A value that differs from the current count forces the first query to build the set. At
    // count 0 the unsigned subtraction wraps to the largest value, which still differs.
    quint64 seenChangeCount = m_changeCount - 1;
    const auto stillInPool = [&](Operator* anOperator) {
        if (seenChangeCount != m_changeCount) {
            inPool = QSet<Operator*>(m_operators.cbegin(), m_operators.cend());
            seenChangeCount = m_changeCount;
        }
        return inPool.contains(anOperator);
    };
    // Each leaving operator still online is announced while in the pool; then
    // all leave in one pass over the list.
    for (Operator* anOperator : leaving) {
        // Membership is tested before the pointer is used, since a listener of an earlier notice
        // may have deleted this operator.
        if (stillInPool(anOperator) &&
            anOperator->presenceStatus() != OperatorPresenceStatus::Offline)
            announcePresenceChange(*anOperator, OperatorPresenceStatus::Offline);
    }
    QSet<Operator*> removed;
    // Checked again because the last notice may have changed the pool too.
    for (Operator* anOperator : leaving) {
        if (stillInPool(anOperator))
            removed.insert(anOperator);
    }
    if (removed.isEmpty())
        return;
    // The pointers leave the list before they are deleted, so the list does not hold a dead one.
    m_operators.removeIf([&](Operator* anOperator) { return removed.contains(anOperator); });
    qDeleteAll(removed);
    ++m_changeCount;
    m_byNumber.clear();
    // Refilled in list order, so that of several operators with one number the earliest is found.
    for (Operator* anOperator : std::as_const(m_operators)) {
        if (!m_byNumber.contains(anOperator->operatorNumber()))
            m_byNumber.insert(anOperator->operatorNumber(), anOperator);
    }
}

// The status is a separate argument because a leaving operator's record still carries its old one.
void OperatorPool::announcePresenceChange(const Operator& anOperator, OperatorPresenceStatus status)
{
    m_model->displayEventList()->addInfoDisplayEvent(
        ModelCoreTexts::operatorIsNow().arg(anOperator.nickName()) + QLatin1Char(' ') +
        status.displayName());
}
