/*
 * Holds the static part of the view: the factory that picks the concrete widget, the shared style
 * class names, and the page builder, which needs no widget and returns an empty string without a
 * visitor or palette.
 */
#include "visitor_details_view.h"

#include "impl/visitor_details_view_impl.h"
#include "impl/visitor_general_info_html.h"

#include "details_html.h"

VisitorDetailsView* VisitorDetailsView::create(ViewContext* viewContext, QWidget* parent)
{
    return new visitor_details_view_impl::VisitorDetailsViewImpl(viewContext, parent);
}

const QString& VisitorDetailsView::sectionNameClass()
{
    // Used in both the style sheet and the table cells.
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
