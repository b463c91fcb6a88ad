/*
 * Cuts the links out of a message's markup and builds clean link or picture markup from them.
 * parseAll slices the text from "<a" to "</a>", and the constructor takes the address and the
 * plain text from each slice. The tests for downloads and pictures look only at the decoded
 * address.
 */
#include "impl/message_anchor.h"

#include "impl/text_message_widget_data.h"

#include "html_util/html_util.h"

#include <QStringView>

namespace text_message_pane_impl {

namespace {

// One pass, so that "&amp;lt;" stays "&lt;" as the sender wrote it.
QString decodeBasicEntities(const QString& text)
{
    static const struct
    {
        QLatin1String entity;
        QChar character;
    } entities[] = {
        {QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},
        {QLatin1String("&gt;"), u'>'},   {QLatin1String("&quot;"), u'"'},
        {QLatin1String("&#39;"), u'\''}, {QLatin1String("&apos;"), u'\''},
    };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool decoded = false;
        if (text.at(i) == u'&') {
            const QStringView rest = QStringView(text).mid(i);
            for (const auto& e : entities) {
                if (rest.startsWith(e.entity)) {
                    out.append(e.character);
                    i += e.entity.size();
                    decoded = true;
                    break;
                }
            }
        }
        // An "&" that starts none of the listed entities is copied as it stands.
        if (!decoded)
            out.append(text.at(i++));
    }
    return out;
}

} // namespace

MessageAnchor::MessageAnchor(const QString& html)
    : m_html(html)
    , m_text(plainTextOfHtml(html))
{
    // Matches only this lower-case, double-quoted form; with another, or without the closing
    // quote, the address stays empty while the text is still set.
    static const QLatin1String hrefStart("href=\"");
    const qsizetype start = html.indexOf(hrefStart);
    if (start < 0)
        return;
    const qsizetype valueStart = start + hrefStart.size();
    const qsizetype end = html.indexOf(u'"', valueStart);
    if (end < 0)
        return;
    m_href = decodeBasicEntities(html.mid(valueStart, end - valueStart));
}

QList<MessageAnchor> MessageAnchor::parseAll(const QString& html)
{
    QList<MessageAnchor> anchors;
    qsizetype offset = 0;
    while (offset < html.size()) {
        const qsizetype start = html.indexOf(QLatin1String("<a"), offset, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = html.indexOf(QLatin1String("</a>"), start + 2, Qt::CaseInsensitive);
        if (end < 0)
            break;
        // Moves past the four characters of "</a>", so the slice includes the closing tag and the
        // next search starts behind it.
        offset = end + 4;
        anchors.append(MessageAnchor(html.mid(start, offset - start)));
    }
    return anchors;
}

bool MessageAnchor::isFileTransferDownload() const
{
    return m_href.contains(QLatin1String("/file-transfer/download/"));
}

bool MessageAnchor::isImage() const
{
    static const QLatin1String extensions[] = {
        QLatin1String(".bmp"), QLatin1String(".gif"), QLatin1String(".jpeg"),
        QLatin1String(".jpg"), QLatin1String(".png"), QLatin1String(".svg"),
    };
    for (const QLatin1String& extension : extensions) {
        // Only the end of the address counts: "a.PNG" is a picture, "a.png?x=1" is not.
        if (m_href.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString MessageAnchor::toLinkHtml() const
{
    // m_href is held decoded, so it is escaped just once here; escaping the raw attribute value
    // would escape its entities a second time.
    return QLatin1String("<a href=\"") + HtmlUtil::escape(m_href) + QLatin1String("\">") +
           HtmlUtil::escape(m_text) + QLatin1String("</a>");
}

QString MessageAnchor::toImageHtml() const
{
    return QLatin1String("<img src=\"") + HtmlUtil::escape(m_href) + QLatin1String("\"/>");
}

} // namespace text_message_pane_impl
