#include "visitor_details_view.h"

#include "impl/visitor_general_info_html.h"

#include <QRegularExpression>

const QString& VisitorDetailsView::sectionNameClass()
{
    static const QString name = QStringLiteral("section-name");
    return name;
}

const QString& VisitorDetailsView::fieldNameClass()
{
    static const QString name = QStringLiteral("field-name");
    return name;
}

QString VisitorDetailsView::generalInfoHtml(const Visitor* visitor, const MPalette* palette)
{
    if (!visitor || !palette)
        return QString();
    return visitor_details_view_impl::VisitorGeneralInfoHtml(visitor, palette).page();
}

QString VisitorDetailsView::decodeHtmlText(const QString& text)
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
    return result.replace(image, QStringLiteral("[image]"));
}
