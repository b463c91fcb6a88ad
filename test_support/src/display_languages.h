#pragma once

#include "internationalization/tr.h"

#include <QTest>

// One row per display language the program's texts come in, as the column
// "language" (an int holding a Tr::LanguageId).
inline void addDisplayLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(Tr::English);
    QTest::newRow("Russian") << int(Tr::Russian);
    QTest::newRow("Chinese") << int(Tr::Chinese);
    QTest::newRow("German") << int(Tr::German);
    QTest::newRow("French") << int(Tr::French);
}
