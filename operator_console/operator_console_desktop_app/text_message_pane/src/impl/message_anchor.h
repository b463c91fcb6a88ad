#pragma once

#include <QList>
#include <QString>

namespace text_message_pane_impl {

// One "<a ...>...</a>" element of a system message, found by a plain scan:
// the service's file-transfer notices are built from a few fixed forms.
class MessageAnchor
{
public:
    MessageAnchor() = default;
    explicit MessageAnchor(const QString& html);

    // The elements in order; an element without its "</a>" ends the search.
    static QList<MessageAnchor> parseAll(const QString& html);

    const QString& html() const { return m_html; }
    // The address itself: the markup's basic entities ("&amp;") decoded.
    const QString& href() const { return m_href; }
    const QString& text() const { return m_text; }

    bool isFileTransferDownload() const;
    bool isImage() const;
    // Address and text escaped again, so nothing else of the message comes along.
    QString toLinkHtml() const;
    QString toImageHtml() const;

private:
    QString m_html;
    QString m_href;
    QString m_text;
};

} // namespace text_message_pane_impl
