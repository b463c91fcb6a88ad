#include "impl/utf8_stream_decoder.h"

#include <QStringDecoder>

namespace network_core_impl {

namespace {

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this byte claims; 1 for ASCII and
// for bytes that cannot start one.
qsizetype claimedLength(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Where a trailing sequence that its lead byte says is unfinished begins, or
// the size when the bytes end on a complete one.
qsizetype completeLength(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 4 && back <= size; ++back) {
        const char byte = bytes.at(size - back);
        if (isContinuationByte(byte))
            continue;
        return claimedLength(byte) > back ? size - back : size;
    }
    return size;
}

} // namespace

QString Utf8StreamDecoder::decode(const QByteArray& bytes)
{
    m_pending.append(bytes);
    const qsizetype complete = completeLength(m_pending);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(m_pending).first(complete));
    m_pending.remove(0, complete);
    return text;
}

} // namespace network_core_impl
