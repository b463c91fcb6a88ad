#pragma once

#include <QString>

// Turns the chat server's message text into the display text the model keeps:
// legacy emoticon image tags become emoji, named character entities the
// characters they stand for. GUI thread only (entities go through a text
// document).
class ServerTextUtil
{
public:
    // The tags replaced, then the entities decoded.
    static QString toDisplayText(const QString& text);
    static QString decodeHtmlEntities(const QString& text);
    // Trimmed, numeric references decoded, then toDisplayText.
    static QString convertServerText(const QString& text);
};
