/*
 * Turns one visitor's data into a single HTML page of nested tables, styled by a small style sheet
 * taken from the palette. page() joins the style sheet and the table builders, which build their
 * rows through the helpers in the unnamed namespace. A helper that finds nothing to show returns
 * an empty string, so rows and whole tables drop out by plain concatenation. Captions enter the
 * markup as they are, while plain values pass through valueToHtml() on the way.
 */
#include "impl/visitor_general_info_html.h"

#include "impl/visitor_details_view_texts.h"
#include "visitor_details_view.h"

#include "country_info.h"
#include "details_html.h"
#include "graphics/image_util.h"
#include "html_util/html_util.h"
#include "palette/m_palette.h"
#include "visitor.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QUrl>

namespace visitor_details_view_impl {

namespace {

// `title` is inserted as markup. `columns` must match the table's widest row: 2 for caption and
// value, 3 where an icon cell may stand between them.
QString sectionHeading(const QString& title, int columns)
{
    return QStringLiteral("<tr><td class=\"") + VisitorDetailsView::sectionNameClass() +
           QStringLiteral("\" colspan=\"") + QString::number(columns) + QStringLiteral("\">") +
           title + QStringLiteral("</td></tr>");
}

// Opens the row but closes only the caption cell, so the caller must add the value cell and the
// closing "</tr>". `label` is not escaped here.
QString fieldCell(const QString& label, bool spanTwo = false)
{
    return QStringLiteral("<tr><td class=\"") + VisitorDetailsView::fieldNameClass() +
           QLatin1Char('"') + (spanTwo ? QStringLiteral(" colspan=\"2\"") : QString()) +
           QLatin1Char('>') + label + QStringLiteral(":</td>");
}

// `valueHtml` is markup already; the row is left out when `value` is empty.
QString textRowHtml(const QString& label, const QString& value, const QString& valueHtml)
{
    // The test is on the plain value, since its markup might not be empty. Null counts as empty
    // here, unlike in detailRow().
    if (value.isEmpty())
        return QString();
    return fieldCell(label) + QStringLiteral("<td>") + valueHtml + QStringLiteral("</td></tr>");
}

QString textRow(const QString& label, const QString& value)
{
    return textRowHtml(label, value, VisitorGeneralInfoHtml::valueToHtml(value));
}

// `valueHtml` is markup already; a null value and a null icon leave the row out.
QString detailRow(const QString& label, const QImage& icon, const QString& value,
                  const QString& valueHtml)
{
    // Tests for null, not for empty, so a caller can keep a row without a value by passing an
    // empty but non-null string.
    if (value.isNull() && icon.isNull())
        return QString();
    // Keeps the three columns aligned: without an icon the caption spans two and the value takes
    // the third (2 + 1); with an icon there are three single cells (1 + 1 + 1).
    QString row = fieldCell(label, icon.isNull());
    if (!icon.isNull()) {
        // The icon is pushed right, next to its value; with a null value it keeps the default
        // alignment, and the value cell still follows to fill the third column.
        row += QStringLiteral("<td") +
               (value.isNull() ? QString() : QStringLiteral(" align=\"right\"")) +
               QLatin1Char('>') + VisitorGeneralInfoHtml::imageToHtml(icon) +
               QStringLiteral("</td>");
    }
    return row + QStringLiteral("<td>") + valueHtml + QStringLiteral("</td></tr>");
}

QString detailRow(const QString& label, const QImage& icon, const QString& value)
{
    return detailRow(label, icon, value, VisitorGeneralInfoHtml::valueToHtml(value));
}

QString colour(const QColor& color)
{
    // Keeps the alpha channel, which comes first: opaque red gives "#ffff0000".
    return color.name(QColor::HexArgb);
}

} // namespace

// Both pointers are kept without ownership or a null check, so they must be valid for as long as
// the builder is used. VisitorDetailsView::generalInfoHtml() tests them before it makes one.
VisitorGeneralInfoHtml::VisitorGeneralInfoHtml(const Visitor* visitor, const MPalette* palette)
    : m_visitor(visitor)
    , m_palette(palette)
{}

QString VisitorGeneralInfoHtml::page() const
{
    QString html = QStringLiteral("<html><head><style>") + css() +
                   QStringLiteral("</style></head><body><table width=\"100%\"><tr><td>") +
                   locationTable() + QStringLiteral("</td><td>") + countryInfoTable() +
                   QStringLiteral("</td></tr></table><table width=\"100%\">");
    // Asked for first, so that a visitor without custom fields leaves no empty padded row above
    // Other Details.
    const QString customFields = customFieldsTable();
    if (!customFields.isEmpty())
        html += QStringLiteral("<tr><td>") + customFields + QStringLiteral("</td></tr>");
    return html + QStringLiteral("<tr><td>") + otherDetailsTable() +
           QStringLiteral("</td></tr></table></body></html>");
}

QString VisitorGeneralInfoHtml::css() const
{
    // The markers are numbered by argument, not by place in the text: %1 and %2 are the class
    // names, %3 to %5 the colours. A literal percent sign before a digit in this text would be
    // taken for a marker.
    return QStringLiteral("\ntd {\n\tpadding: 2px;\n\tvertical-align: middle;\n}\na{\n\tcolor: "
                          "%3;\n}\n.%1 {\n\tcolor: %4;\n\tfont-size: large;\n\tfont-weight: "
                          "bold;\n\twhite-space: nowrap;\n}\n.%2 {\n\tcolor: %5;\n\tfont-weight: "
                          "bold;\n\twhite-space: nowrap;\n}\n")
        .arg(VisitorDetailsView::sectionNameClass(), VisitorDetailsView::fieldNameClass(),
             colour(m_palette->link()), colour(m_palette->text(1)), colour(m_palette->text(2)));
}

QString VisitorGeneralInfoHtml::locationTable() const
{
    const GeoLocationInfo& geo = m_visitor->geoLocationInfo();
    // A code the list does not know still shows: the country row falls back to the raw code, and
    // is left out only when that is empty too.
    const CountryInfo& country = CountryInfo::byCode(geo.countryCode());
    return QStringLiteral("<table>") + sectionHeading(VisitorDetailsViewTexts::location(), 2) +
           textRow(VisitorDetailsViewTexts::country(),
                   country.isNull() ? geo.countryCode() : country.name()) +
           textRow(VisitorDetailsViewTexts::region(), geo.region()) +
           textRow(VisitorDetailsViewTexts::city(), geo.city()) +
           textRow(VisitorDetailsViewTexts::zipCode(), geo.zipCode()) +
           textRow(VisitorDetailsViewTexts::ipAddress(), m_visitor->ipAddress()) +
           textRow(VisitorDetailsViewTexts::hostName(), m_visitor->hostName()) +
           QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtml::countryInfoTable() const
{
    const CountryInfo& country = CountryInfo::byCode(m_visitor->geoLocationInfo().countryCode());
    if (country.isNull())
        return QString();
    // A population of 0 still gets its row, because its text is "0" and not empty; the other rows
    // go when their value is missing.
    return QStringLiteral("<table>") + sectionHeading(VisitorDetailsViewTexts::countryInfo(), 2) +
           imageRow(VisitorDetailsViewTexts::countryFlag(), country.flag()) +
           textRow(VisitorDetailsViewTexts::capital(), country.capital()) +
           textRow(VisitorDetailsViewTexts::subcontinent(), country.subcontinent()) +
           textRow(VisitorDetailsViewTexts::currency(), country.currency()) +
           textRow(VisitorDetailsViewTexts::population(), populationText(country.population())) +
           QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtml::customFieldsTable() const
{
    const VisitorCustomFields& fields = m_visitor->customFields();
    if (fields.isEmpty())
        return QString();
    QString table =
        QStringLiteral("<table>") + sectionHeading(VisitorDetailsViewTexts::customFields(), 2);
    // The site's names and values may carry markup: decoded to display text,
    // which is then escaped like every value.
    for (const NameValuePairs::Pair& field : fields.pairs()) {
        // textRow() escapes the value but not the label, so the name is escaped here. A name
        // decoded to "A & B" goes in as "A &amp; B"; escaping the value here as well would show
        // its entities to the reader.
        table += textRow(HtmlUtil::escape(DetailsHtml::decodeHtmlText(field.first)),
                         DetailsHtml::decodeHtmlText(field.second));
    }
    return table + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtml::otherDetailsTable() const
{
    const UserAgentDisplayInfo& userAgent = m_visitor->userAgentDisplayInfo();
    const ReferrerDisplayInfo& referrerInfo = m_visitor->referrerDisplayInfo();

    QString referrer = m_visitor->referrer();
    if (referrer == QLatin1String("Unknown"))
        referrer = QStringLiteral(""); // empty but not null: the row stays
    QString referrerHtml = valueToHtml(referrer);
    // A display name replaces the address as the visible text. It does not decide whether the row
    // appears: detailRow() still looks at `referrer` and the icon.
    if (!referrerInfo.displayName().isEmpty()) {
        // The anchor is built here, not taken from text: only a web address links.
        const QUrl url(referrer.trimmed());
        // Both strings go into one arg() call, which fills the markers in a single pass. With
        // chained calls, a "%20" inside the address would itself be taken for a marker. Escaping
        // the address keeps a quote in it from ending the href attribute.
        referrerHtml = DetailsHtml::isWebAddress(url)
                           ? QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(HtmlUtil::escape(url.toString()),
                                      HtmlUtil::escape(referrerInfo.displayName()))
                           : HtmlUtil::escape(referrerInfo.displayName());
    }
    // Three columns, for caption, icon and value. Current Page and User Agent pass a null icon, so
    // their captions span the first two.
    return QStringLiteral("<table>") + sectionHeading(VisitorDetailsViewTexts::otherDetails(), 3) +
           detailRow(VisitorDetailsViewTexts::currentPage(), QImage(),
                     m_visitor->navigations().lastPage().url()) +
           detailRow(VisitorDetailsViewTexts::referrer(), referrerInfo.icon(), referrer,
                     referrerHtml) +
           detailRow(VisitorDetailsViewTexts::browser(), userAgent.browserIcon(),
                     userAgent.browserDisplayText()) +
           detailRow(VisitorDetailsViewTexts::os(), userAgent.osIcon(), userAgent.osDisplayText()) +
           detailRow(VisitorDetailsViewTexts::userAgent(), QImage(), m_visitor->userAgent()) +
           QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtml::valueToHtml(const QString& value)
{
    return DetailsHtml::linkifiedHtml(value);
}

QString VisitorGeneralInfoHtml::imageRow(const QString& label, const QImage& image)
{
    // A country without a flag loses the whole row, caption included.
    if (image.isNull())
        return QString();
    return fieldCell(label) + QStringLiteral("<td>") + imageToHtml(image) +
           QStringLiteral("</td></tr>");
}

QString VisitorGeneralInfoHtml::populationText(int population)
{
    // The locale is fixed to English, so digits are grouped with commas whatever the system's
    // settings: 1234567 gives "1,234,567".
    return QLocale(QLocale::English).toString(population);
}

QString VisitorGeneralInfoHtml::imageToHtml(const QImage& image)
{
    // The size is written out as attributes and the picture travels inside the page as a data URL.
    // VisitorGeneralInfoPane::loadResource() decodes that URL and accepts only base64 PNG data.
    const QSize size = ImageUtil::logicalSize(image);
    return QStringLiteral("<img width=\"%1\" height=\"%2\" src=\"%3\"/>")
        .arg(QString::number(size.width()), QString::number(size.height()),
             DetailsHtml::pngDataUrl(image));
}

} // namespace visitor_details_view_impl
