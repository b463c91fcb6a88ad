#pragma once

#include "emoticon.h"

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

} // namespace emoticon_test
