#pragma once

#include "chat_web_config.h"

#include <QList>
#include <QString>

namespace network_profile_impl {

// The chat servers of one network profile, in the dispatcher's order. Equal when
// the same servers stand in the same order.
class ChatWebConfigList : public QList<ChatWebConfig>
{
public:
    using QList<ChatWebConfig>::QList;
    ChatWebConfigList() = default;
    explicit ChatWebConfigList(const QList<ChatWebConfig>& configs)
        : QList<ChatWebConfig>(configs)
    {}

    // A copy of the first server with that id, else the null value.
    ChatWebConfig findByChatWebId(const QString& chatWebId) const;
    // "{" and the printed servers joined by ", " and "}".
    QString toString() const;
};

} // namespace network_profile_impl
