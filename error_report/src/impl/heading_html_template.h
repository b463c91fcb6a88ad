#pragma once

class QString;

namespace error_report_impl {

// A centred heading over a coloured line: %1 the heading level (one digit),
// %2 the heading, %3 the line, %4 the line's colour as "#rrggbb". Fill all
// four in one arg() call, so that a "%1" inside a text is not filled again.
const QString& headingHtmlTemplate();

} // namespace error_report_impl
