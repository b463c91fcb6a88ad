#include "html_util/href_token.h"

#include "html_util/html_util.h"

#include <QDebug>
#include <QUrl>

HrefToken::HrefToken(HrefTokenType type, const QString& text, int position)
    : m_isNull(false)
    , m_type(type)
    , m_text(text)
    , m_position(position)
{}

QUrl HrefToken::toUrl() const
{
    switch (m_type) {
    case HrefTokenType::None:
        return QUrl();
    case HrefTokenType::Url:
        return QUrl(m_text, QUrl::TolerantMode);
    case HrefTokenType::WwwUrl:
        return QUrl(QStringLiteral("http://") + m_text);
    case HrefTokenType::Email:
        // The prefix may already be there in any case, such as "MAILTO:"; adding another would
        // double it.
        if (m_text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return QUrl(m_text);
        return QUrl(QStringLiteral("mailto:") + m_text);
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    qWarning() << "Unexpected HrefTokenType:" << int(m_type);
    return QUrl();
}

QString HrefToken::toHtml() const
{
    if (m_type == HrefTokenType::None)
        return HtmlUtil::escape(m_text);
    // One pass of arg(): a "%1" inside the URL or the text is not filled again.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(HtmlUtil::escape(toUrl().toString()), HtmlUtil::escape(m_text));
}

QString HrefToken::toColoredHtml(const QString& color) const
{
    if (m_type == HrefTokenType::None)
        return HtmlUtil::escape(m_text);
    // Filled in one pass as well, so a "%2" inside color stays literal.
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
        .arg(HtmlUtil::escape(color), HtmlUtil::escape(toUrl().toString()),
             HtmlUtil::escape(m_text));
}
