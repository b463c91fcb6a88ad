#pragma once

#include "simulated_chat_service.h"

#include <QHash>
#include <QString>

// The ports of a prepared service, kept in its folder so that the service
// started again on that folder listens where a console still open knows it.
namespace KeptServicePorts {

// By account name; empty when the folder holds none.
QHash<QString, chat_service_sim::SimulatedServicePorts> read(const QString& folder);
// Private to the user. False when the file cannot be written.
bool write(const QString& folder,
           const QHash<QString, chat_service_sim::SimulatedServicePorts>& ports);

} // namespace KeptServicePorts
