#pragma once

#include <QList>
#include <QObject>

class AccessRestrictionsIpAddress;
class Model;

// The blocked IP addresses. The pool owns its entries.
class AccessRestrictionsPool : public QObject
{
    Q_OBJECT

public:
    explicit AccessRestrictionsPool(Model* model);
    ~AccessRestrictionsPool() override;

    // Takes over the given entries and deletes the previous ones; an entry
    // handed back in the new list stays alive, and one given twice is kept once.
    void setIpAddresses(const QList<AccessRestrictionsIpAddress*>& ipAddresses);
    // Deletes every entry, without an event.
    void clear();

    const QList<AccessRestrictionsIpAddress*>& ipAddresses() const { return m_ipAddresses; }

private:
    Model* m_model;
    QList<AccessRestrictionsIpAddress*> m_ipAddresses;
};
