#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One "[name]" section of the test-case text: its keys in ascending order.
struct TestCaseConfigSection
{
    bool isNull = false;
    QString name;
    QMap<QString, QString> values;

    bool operator==(const TestCaseConfigSection& other) const
    {
        return isNull == other.isNull && name == other.name && values == other.values;
    }
    bool operator!=(const TestCaseConfigSection& other) const { return !(*this == other); }
};

// The parsed test-case text: sections in ascending name order, names unique.
struct TestCaseConfigData
{
    bool isNull = false;
    QList<TestCaseConfigSection> sections;

    bool operator==(const TestCaseConfigData& other) const
    {
        return isNull == other.isNull && sections == other.sections;
    }
    bool operator!=(const TestCaseConfigData& other) const { return !(*this == other); }
};
