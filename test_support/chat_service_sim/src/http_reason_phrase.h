#pragma once

#include <QByteArray>

namespace chat_service_sim {

// The reason phrase of the status line the fakes write.
QByteArray httpReasonPhrase(int status);

} // namespace chat_service_sim
