#pragma once

#include "emoticon.h"
#include "emoticon_list.h"

#include <QString>

// Helpers shared by the emoticon tests.
namespace emoticon_test {

inline QString ucs4(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// A name a failing comparison can print; "(null)" for no emoticon.
inline QString nameOf(const Emoticon* emoticon)
{
    return emoticon ? emoticon->name : QStringLiteral("(null)");
}

// The catalogue's emoticon of that name; null when there is none.
inline const Emoticon* byName(const QString& name)
{
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
        if (emoticon->name == name)
            return emoticon;
    }
    return nullptr;
}

} // namespace emoticon_test
