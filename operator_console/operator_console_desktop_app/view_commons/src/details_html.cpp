/*
 * Turns message text, addresses, locations and images into strings for HTML pages. Both link
 * builders rely on isWebAddress to decide what may become an anchor, and what it refuses is still
 * shown, as escaped text. decodeHtmlText goes the other way: its result is plain text that can
 * hold "<" and "&", so it needs escaping again before it enters markup.
 */
#include "details_html.h"

#include "html_util/href_tokenizer.h"
#include "html_util/html_util.h"
#include "time/clock.h"

#include "country_info.h"
#include "geo_location_info.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

QString DetailsHtml::decodeHtmlText(const QString& text)
{
    // Any image element, quoted source or not.
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    QString result = text;
    // "&amp;" first: text the server escaped twice comes out decoded twice.
    result.replace(QLatin1String("&amp;"), QLatin1String("&"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Runs after the decoding, so an image element that arrived as "&lt;img src=x&gt;" also
    // becomes "[image]".
    return result.replace(image, QStringLiteral("[image]"));
}

QString DetailsHtml::linkifiedHtml(const QString& text, const QString& linkColour)
{
    HrefTokenizer tokenizer;
    QString html;
    for (const HrefToken& token : tokenizer.tokenize(text)) {
        // A Url token still has to pass the scheme check, so an ftp address is only escaped; a
        // WwwUrl token is linked without it.
        const bool link = (token.type() == HrefTokenType::Url && isWebAddress(token.toUrl())) ||
                          token.type() == HrefTokenType::WwwUrl;
        if (!link)
            html += HtmlUtil::escape(token.text());
        else
            html += linkColour.isEmpty() ? token.toHtml() : token.toColoredHtml(linkColour);
    }
    return html;
}

bool DetailsHtml::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString DetailsHtml::linkHtml(const QString& href, const QString& text, const QString& linkColour)
{
    if (!isWebAddress(QUrl(href)))
        return HtmlUtil::escape(text);
    return QStringLiteral("<a style=\"color:") + linkColour + QStringLiteral("\" href=\"") +
           HtmlUtil::escape(href) + QStringLiteral("\">") + HtmlUtil::escape(text) +
           QStringLiteral("</a>");
}

QString DetailsHtml::locationText(const GeoLocationInfo& location)
{
    const CountryInfo& country = CountryInfo::byCode(location.countryCode());
    // An unknown code "ZZ" with only the city "Riga" gives "ZZ, Riga".
    QString text = country.isNull() ? location.countryCode() : country.name();
    for (const QString& part : {location.region(), location.city(), location.zipCode()}) {
        // Without a country the rest would not say where.
        if (!part.isEmpty() && !text.isEmpty())
            text += QStringLiteral(", ") + part;
    }
    return text;
}

QString DetailsHtml::localTimeText(const GeoLocationInfo& location)
{
    const std::optional<qint64> offsetSeconds = location.utcOffsetSeconds();
    if (!offsetSeconds)
        return QString();
    // Only the time of day is kept: 22:30 UTC with an offset of 7200 seconds reads as 00:30, with
    // no hint of the next day.
    return QLocale().toString(Clock::currentDateTimeUtc().addSecs(*offsetSeconds).time(),
                              QLocale::ShortFormat);
}

QString DetailsHtml::pngDataUrl(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image writes nothing, which leaves just the prefix with no data after it.
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
