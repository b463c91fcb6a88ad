#pragma once

#include <QString>

// The blocked IP addresses module's texts, in the current display language.
class AccessRestrictionsViewTexts
{
public:
    static const QString& blockedIps();
    static const QString& blockedIpsPlaceholder();
    static const QString& cancel();
    static const QString& close();
    // Ends with a blank: the error text follows directly.
    static const QString& error();
    static const QString& ipAddress();
    static const QString& search();
    static const QString& unblock();
    static const QString& unblockThisIp();
    static const QString& unblockThisIpAddress();
    static const QString& unblockingIp();
};
