/*
 * Builds the XML a dispatcher answers with: a network profile listing chat servers, a not-modified
 * notice or a server-unavailable error. Each public function fills its own byte array through a
 * QXmlStreamWriter and stamps the root element with the same version and lifetime attributes. The
 * writer escapes attribute values and text, so callers pass plain strings.
 */
#include "fake_dispatcher_documents.h"

#include "chat_web_config.h"

#include <QXmlStreamWriter>

namespace chat_service_sim::FakeDispatcherDocuments {

namespace {

// Has to run right after the root's start element, because the writer takes attributes only until
// a child element or text is written.
void writeRootAttributes(QXmlStreamWriter& writer, int serialVersionId, int timeToLiveSec)
{
    writer.writeAttribute(QStringLiteral("serial-version-id"), QString::number(serialVersionId));
    writer.writeAttribute(QStringLiteral("time-to-live-sec"), QString::number(timeToLiveSec));
}

void writeUrl(QXmlStreamWriter& writer, const QString& name, const NetworkProfileUrlConfig& url)
{
    writer.writeStartElement(name);
    writer.writeAttribute(QStringLiteral("address"), url.m_address);
    writer.writeAttribute(QStringLiteral("port"), QString::number(url.m_port));
    // An empty host header or path prefix is left out, so the reader finds no attribute at all
    // instead of an empty value.
    if (!url.m_hostHeader.isEmpty())
        writer.writeAttribute(QStringLiteral("host-header"), url.m_hostHeader);
    if (!url.m_pathPrefix.isEmpty())
        writer.writeAttribute(QStringLiteral("path-prefix"), url.m_pathPrefix);
    writer.writeEndElement();
}

} // namespace

// Chat servers keep the order of the list, and an empty list still gives a valid document whose
// root has no children. All four URL elements are written for each server, even when an address is
// empty.
QByteArray networkProfile(int serialVersionId, int timeToLiveSec,
                          const QList<ChatWebConfig>& chatWebs)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("network-profile"));
    writeRootAttributes(writer, serialVersionId, timeToLiveSec);
    for (const ChatWebConfig& chatWeb : chatWebs) {
        writer.writeStartElement(QStringLiteral("chat-web"));
        writer.writeAttribute(QStringLiteral("id"), chatWeb.m_chatWebId);
        writer.writeAttribute(QStringLiteral("metric"), QString::number(chatWeb.m_metric));
        writer.writeAttribute(QStringLiteral("lbf"), QString::number(chatWeb.m_lbf));
        writer.writeStartElement(QStringLiteral("urls"));
        writeUrl(writer, QStringLiteral("http-cmd"), chatWeb.m_httpCmdUrlConfig);
        writeUrl(writer, QStringLiteral("http-js"), chatWeb.m_httpJsUrlConfig);
        writeUrl(writer, QStringLiteral("https-cmd"), chatWeb.m_httpsCmdUrlConfig);
        writeUrl(writer, QStringLiteral("https-js"), chatWeb.m_httpsJsUrlConfig);
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray notModified(int serialVersionId, int timeToLiveSec)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("not-modified"));
    writeRootAttributes(writer, serialVersionId, timeToLiveSec);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QByteArray serverUnavailableError(int serialVersionId, int timeToLiveSec,
                                  const QString& explanation, const QString& moreInfoUrl)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("server-unavailable-error"));
    writeRootAttributes(writer, serialVersionId, timeToLiveSec);
    // This attribute must precede the explanation element, whose start closes the root's opening
    // tag.
    if (!moreInfoUrl.isEmpty())
        writer.writeAttribute(QStringLiteral("more-info-url"), moreInfoUrl);
    writer.writeTextElement(QStringLiteral("explanation"), explanation);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

} // namespace chat_service_sim::FakeDispatcherDocuments
