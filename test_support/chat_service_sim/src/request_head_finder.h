#pragma once

#include <QByteArray>

namespace chat_service_sim {

// Finds the blank line that ends an HTTP request head in a buffer that grows
// read by read. Each search looks only at the bytes added since the last one
// (and the three before them), so a head sent a byte at a time costs its
// length, not its square.
class RequestHeadFinder
{
public:
    // Where "\r\n\r\n" begins within the first `limit` bytes; -1 while absent.
    qsizetype find(const QByteArray& buffer, qsizetype limit);
    // For a buffer that lost its front: the next search starts over.
    void reset() { m_searchFrom = 0; }

private:
    qsizetype m_searchFrom = 0;
};

} // namespace chat_service_sim
