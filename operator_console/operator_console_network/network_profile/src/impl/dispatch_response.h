#pragma once

#include <QString>

namespace network_profile_impl {

// One parsed dispatcher answer. The versions of an account's network profile are
// numbered by the serial version id; the time to live says when to ask again.
class DispatchResponse
{
public:
    enum Type : int
    {
        TypeNetworkProfileConfig = 0,
        TypeNotModifiedConfig = 1,
        TypeServerUnavailableErrorConfig = 2,
    };

    // The null response of that type.
    explicit DispatchResponse(Type type);
    DispatchResponse(Type type, const QString& accountName, int serialVersionId, int timeToLiveSec);
    virtual ~DispatchResponse();

    virtual QString toString() const;

    bool isNull() const { return m_isNull; }
    // "TypeNetworkProfileConfig", ... or "(<n>) Unknown".
    static QString typeName(int type);

    Type m_type;
    bool m_isNull = true;
    QString m_accountName;
    int m_serialVersionId = 0;
    int m_timeToLiveSec = 0;

protected:
    DispatchResponse(const DispatchResponse&) = default;
    DispatchResponse& operator=(const DispatchResponse&) = default;
};

} // namespace network_profile_impl
