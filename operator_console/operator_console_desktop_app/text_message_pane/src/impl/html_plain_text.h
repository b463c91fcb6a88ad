#pragma once

#include <QString>

namespace text_message_pane_impl {

// The text that markup from the chat server shows: tags dropped, blocks and
// line breaks as "\n", the contents of head, title, style and script left out,
// character references decoded, each run of white space as one blank and
// every picture as U+FFFC. One pass over the markup: a text document takes
// time that grows with the square of unclosed nested elements.
QString htmlPlainText(const QString& html);

} // namespace text_message_pane_impl
