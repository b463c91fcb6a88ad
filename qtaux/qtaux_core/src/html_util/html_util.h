#pragma once

#include <QString>

class HtmlUtil
{
public:
    // The one place where text from outside is escaped before it enters markup
    // (element text and attribute values in single or double quotes alike).
    static QString escape(const QString& text);

    // Decodes numeric references ("&#65;", "&#x41;") into single UTF-16 units;
    // named references and anything malformed stay as they are.
    static QString decodeCharacterReferences(const QString& text);
};
