#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ChatWebConfig;

namespace chat_service_sim {

// The XML documents a dispatcher answers with. Every URL element carries its
// port, so the console reaches fake chat servers on their loopback ports.
namespace FakeDispatcherDocuments {

QByteArray networkProfile(int serialVersionId, int timeToLiveSec,
                          const QList<ChatWebConfig>& chatWebs);
QByteArray notModified(int serialVersionId, int timeToLiveSec);
QByteArray serverUnavailableError(int serialVersionId, int timeToLiveSec,
                                  const QString& explanation, const QString& moreInfoUrl);

} // namespace FakeDispatcherDocuments

} // namespace chat_service_sim
