#pragma once

#include "billing_message_type.h"

#include <QList>
#include <QString>

// A notice about the account's billing; the null notice has type 0.
class BillingMessage
{
public:
    BillingMessage() = default;
    BillingMessage(BillingMessageType type, const QString& text)
        : m_type(type)
        , m_text(text)
    {}

    BillingMessageType type() const { return m_type; }
    const QString& text() const { return m_text; }

    bool operator==(const BillingMessage& other) const
    {
        return m_type == other.m_type && m_text == other.m_text;
    }

private:
    BillingMessageType m_type;
    QString m_text;
};

class BillingMessageList : public QList<BillingMessage>
{
public:
    using QList<BillingMessage>::QList;

    bool contains(BillingMessageType type) const;
    // The first message of the type, else one shared null message. Valid until
    // the list changes.
    const BillingMessage& find(BillingMessageType type) const;
};
