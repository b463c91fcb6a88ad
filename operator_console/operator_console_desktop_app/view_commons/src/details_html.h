#pragma once

#include <QString>

class GeoLocationInfo;
class QImage;
class QUrl;

// Markup the details pages of visitors and rooms share: text from visitors and
// the server becomes markup here, escaped, with only web addresses as links.
class DetailsHtml
{
public:
    // HTML text to plain display text: entities decoded (twice, as the server
    // may escape twice) and images shown as "[image]".
    static QString decodeHtmlText(const QString& text);

    // Outside text as markup: escaped, with http and https addresses and www
    // hosts as anchors (coloured when a colour is given); e-mail addresses and
    // other schemes stay text.
    static QString linkifiedHtml(const QString& text, const QString& linkColour = QString());
    // The only addresses the details pages link: valid http and https ones.
    static bool isWebAddress(const QUrl& url);
    // A link to a web address in the given colour; any other address gives the text alone.
    static QString linkHtml(const QString& href, const QString& text, const QString& linkColour);
    // "Country, region, city, zip code" with the parts there are; the code
    // itself for an unknown country, and empty without any country.
    static QString locationText(const GeoLocationInfo& location);
    // The visitor's time of day now, short form of the display locale; empty
    // while the visitor's time zone is unknown.
    static QString localTimeText(const GeoLocationInfo& location);
    // "data:image/png;base64,..." of the image, for inline pictures.
    static QString pngDataUrl(const QImage& image);
};
