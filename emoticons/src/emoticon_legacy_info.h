#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What identifies an emoticon to the chat server's older, image-based emoticons:
// the typed codes (such as ":)"), the title and the code word of its image URL.
struct EmoticonLegacyInfo
{
    bool isNull = true;
    QStringList codes;
    QString title;
    QString code;
    qint32 index = 0;
};
