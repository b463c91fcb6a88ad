#pragma once

#include <QString>

namespace LogText {

// Printed forms that carry what visitors typed or sent can be long; a log line
// takes at most this many UTF-16 units of one.
constexpr qsizetype maxPrintedFormLength = 2048;

// The text itself when short enough, else its first units (never half a
// surrogate pair) followed by "...".
QString cut(const QString& printedForm);

} // namespace LogText
