/*
 * Keeps one HTML template for headings in a function-local static, built at the first call and
 * returned by reference.
 */
#include "impl/heading_html_template.h"

#include <QString>

namespace error_report_impl {

const QString& headingHtmlTemplate()
{
    static const QString text =
        QStringLiteral("<div style='text-align:center;'><h%1 style='margin: 0;'>%2</h%1>"
                       "<p style='margin: 0; color: %4;'>%3</p></div>");
    return text;
}

} // namespace error_report_impl
