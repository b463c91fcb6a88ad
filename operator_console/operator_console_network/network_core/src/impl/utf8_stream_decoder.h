#pragma once

#include <QByteArray>
#include <QString>

namespace network_core_impl {

// Decodes UTF-8 that arrives in pieces, giving the same text however the bytes
// are split. Only complete sequences reach the decoder; a trailing partial one
// waits for the next piece. (Qt's stateful decoder loses the first byte of a
// piece when the one before ended inside an invalid sequence.)
class Utf8StreamDecoder
{
public:
    QString decode(const QByteArray& bytes);

private:
    QByteArray m_pending;
};

} // namespace network_core_impl
