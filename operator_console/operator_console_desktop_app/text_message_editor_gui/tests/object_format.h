#pragma once

#include "emoticon_text_util.h"

#include <QTextCharFormat>

// Object characters for the tests: emoticon objects told apart by a name.
constexpr int TestObjectNameProperty = QTextFormat::UserProperty + 50;
inline const QChar testObjectChar(QChar::ObjectReplacementCharacter);

inline QTextCharFormat testObjectFormat(const QString& name)
{
    QTextCharFormat format;
    format.setObjectType(EmoticonTextUtil::ObjectType);
    format.setProperty(TestObjectNameProperty, name);
    return format;
}
