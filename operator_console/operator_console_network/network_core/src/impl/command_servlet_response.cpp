/*
 * Examines the raw bytes of an answer to find out whether a new stream is wanted, and describes
 * the answer for logs. The two size getters index the data without a length check, so callers must
 * have seen isGifImage() return true.
 */
#include "impl/command_servlet_response.h"

namespace network_core_impl {

namespace {

constexpr int gifHeaderLength = 10;

int littleEndian16(const QByteArray& data, qsizetype pos)
{
    // Low byte first: the bytes 02 01 give 2 | (1 << 8) = 258. Without the quint8 casts a byte of
    // 0x80 or more could be sign-extended and fill the high bits.
    return quint8(data.at(pos)) | (quint8(data.at(pos + 1)) << 8);
}

} // namespace

CommandServletResponse::CommandServletResponse(const QByteArray& responseData)
    : m_responseData(responseData)
{}

bool CommandServletResponse::isGifImage() const
{
    return m_responseData.size() >= gifHeaderLength && m_responseData.startsWith("GIF89a");
}

bool CommandServletResponse::isJsStreamReconnectRequired() const
{
    return isGifImage() && gifWidth() == 2;
}

QString CommandServletResponse::toString() const
{
    QString text = QStringLiteral("CommandServletResponse[");
    if (isGifImage()) {
        text += QStringLiteral("GIF image ") + QString::number(gifWidth()) + QLatin1Char('x') +
                QString::number(gifHeight()) +
                (isJsStreamReconnectRequired() ? QStringLiteral(" - JsStream reconnect required")
                                               : QStringLiteral(" - Ok"));
    } else {
        QString data = QString::fromUtf8(m_responseData);
        data.replace(QChar(0), QLatin1Char('?'));
        text += QStringLiteral(", m_responseData=") + data;
    }
    return text + QLatin1Char(']');
}

int CommandServletResponse::gifWidth() const
{
    return littleEndian16(m_responseData, 6);
}

int CommandServletResponse::gifHeight() const
{
    return littleEndian16(m_responseData, 8);
}

} // namespace network_core_impl
