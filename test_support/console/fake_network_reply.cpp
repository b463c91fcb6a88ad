/*
 * Plays a finished network reply from a byte array in memory. finishWith() stores the body and any
 * error, then emits the signals a listener waits for, and the reader pulls the bytes out through
 * readData(), which moves an offset along the body.
 */
#include "fake_network_reply.h"

#include <cstring>

FakeNetworkReply::FakeNetworkReply(QObject* parent)
    : QNetworkReply(parent)
{
    // QIODevice refuses to read from a device that is not open, so the reply is opened before
    // anyone gets it.
    open(QIODevice::ReadOnly);
}

void FakeNetworkReply::finishWith(const QByteArray& body, NetworkError error,
                                  const QString& errorString)
{
    m_body = body;
    m_offset = 0;
    if (error != NoError)
        setError(error, errorString);
    // Error and finished flag are set before the first signal, so a slot that asks for either
    // already sees the final state.
    setFinished(true);
    emit readyRead();
    if (error != NoError)
        emit errorOccurred(error);
    emit finished();
}

qint64 FakeNetworkReply::bytesAvailable() const
{
    // QIODevice reads ahead into its own buffer, so both parts count. With a 10-byte body, read(4)
    // can move all 10 bytes out of m_body; the offset is then 10, and the 6 unread bytes are
    // reported by the base class.
    return m_body.size() - m_offset + QNetworkReply::bytesAvailable();
}

qint64 FakeNetworkReply::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_body.size() - m_offset);
    // -1 tells QIODevice that no more data will come; an empty body gives it on the first read.
    if (count <= 0)
        return -1;
    std::memcpy(data, m_body.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}
