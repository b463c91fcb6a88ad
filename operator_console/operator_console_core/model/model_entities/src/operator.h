/*
 * Keeps one operator's data as a plain value, filled by the constructor and read through getters.
 * There are no setters, so a changed field means building a new Operator or assigning a whole one
 * over the old. Comparing two of them shows whether anything differs, not whether they describe
 * the same operator.
 */
#pragma once

#include "operator_presence_status.h"

#include <QString>

// One operator of the company as the server last described them. The number
// identifies the operator across updates; the session id in rooms and commands.
class Operator
{
public:
    // There is no null flag here: a default operator has number 0, session id 0, empty texts and
    // the Offline status.
    Operator() = default;
    Operator(qint64 operatorNumber, qint64 sessionId, const QString& login, const QString& nickName,
             const QString& fullName, const QString& email, const QString& departments,
             int roomsCount, OperatorPresenceStatus presenceStatus)
        : m_operatorNumber(operatorNumber)
        , m_sessionId(sessionId)
        , m_login(login)
        , m_nickName(nickName)
        , m_fullName(fullName)
        , m_email(email)
        , m_departments(departments)
        , m_roomsCount(roomsCount)
        , m_presenceStatus(presenceStatus)
    {}

    qint64 operatorNumber() const { return m_operatorNumber; }
    qint64 sessionId() const { return m_sessionId; }
    const QString& login() const { return m_login; }
    const QString& nickName() const { return m_nickName; }
    const QString& fullName() const { return m_fullName; }
    const QString& email() const { return m_email; }
    // Several departments are separated by ", ".
    const QString& departments() const { return m_departments; }
    int roomsCount() const { return m_roomsCount; }
    OperatorPresenceStatus presenceStatus() const { return m_presenceStatus; }

    // Compares every field, so the same operator with roomsCount 1 and then 2 is unequal. To match
    // an operator across updates, compare operatorNumber instead.
    bool operator==(const Operator& other) const
    {
        return m_operatorNumber == other.m_operatorNumber && m_sessionId == other.m_sessionId &&
               m_login == other.m_login && m_nickName == other.m_nickName &&
               m_fullName == other.m_fullName && m_email == other.m_email &&
               m_departments == other.m_departments && m_roomsCount == other.m_roomsCount &&
               m_presenceStatus == other.m_presenceStatus;
    }
    bool operator!=(const Operator& other) const { return !(*this == other); }

private:
    qint64 m_operatorNumber = 0;
    qint64 m_sessionId = 0;
    QString m_login;
    QString m_nickName;
    QString m_fullName;
    QString m_email;
    QString m_departments;
    int m_roomsCount = 0;
    OperatorPresenceStatus m_presenceStatus = OperatorPresenceStatus::Offline;
};
