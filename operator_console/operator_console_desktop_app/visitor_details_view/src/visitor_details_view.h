#pragma once

#include <QString>

class GeoLocationInfo;
class MPalette;
class QImage;
class QUrl;
class Visitor;

// The visitor details view. So far only what other views share of it: the
// visitor's general information as one HTML page (the visitor list's tool tip
// shows it as it is).
class VisitorDetailsView
{
public:
    // Class names of the page's section heading rows and field caption cells.
    static const QString& sectionNameClass();
    static const QString& fieldNameClass();

    // Every text of the visitor in it is escaped; only http and https
    // addresses become links.
    static QString generalInfoHtml(const Visitor* visitor, const MPalette* palette);
    static QString visitorGeneralInfoHtml(const Visitor* visitor, MPalette* palette)
    {
        return generalInfoHtml(visitor, palette);
    }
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
    // The visitor's time of day now, short form of the display locale.
    static QString localTimeText(const GeoLocationInfo& location);
    // "data:image/png;base64,..." of the image, for inline pictures.
    static QString pngDataUrl(const QImage& image);
};
