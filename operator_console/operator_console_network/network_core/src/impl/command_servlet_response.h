#pragma once

#include <QByteArray>
#include <QString>

namespace network_core_impl {

// The chat server's answer to a command request. A GIF image two pixels wide
// asks the console to open a new stream; any other answer asks for nothing.
class CommandServletResponse
{
public:
    explicit CommandServletResponse(const QByteArray& responseData);

    // "GIF89a" and at least the ten bytes of the header up to the screen size.
    bool isGifImage() const;
    bool isJsStreamReconnectRequired() const;
    QString toString() const;

private:
    // The logical screen size of the GIF header, little-endian.
    int gifWidth() const;
    int gifHeight() const;

    QByteArray m_responseData;
};

} // namespace network_core_impl
