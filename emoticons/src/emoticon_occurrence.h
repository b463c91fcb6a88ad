#pragma once

#include <QString>
#include <QTextCharFormat>

struct Emoticon;

// An emoticon found in a document: an emoticon object, a typed code or an emoji.
struct EmoticonOccurrence
{
    const Emoticon* emoticon = nullptr;
    int position = 0; // of the first character, in the document
    QString text;     // the symbolic text of an object; the matched text otherwise
    QTextCharFormat format;
};
