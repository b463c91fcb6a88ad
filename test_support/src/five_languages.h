#pragma once

#include "internationalization/tr.h"

#include <QTest>

// For a texts test's _data(): one row per language the program is written in,
// in the column "language" (an int holding the Tr::LanguageId).
inline void addFiveLanguageRows()
{
    QTest::addColumn<int>("language");
    for (Tr::LanguageId language : {Tr::English, Tr::Russian, Tr::Chinese, Tr::German, Tr::French})
        QTest::newRow(qPrintable(Tr::toLanguageCode(language))) << int(language);
}
