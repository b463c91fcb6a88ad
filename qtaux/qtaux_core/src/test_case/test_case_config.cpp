/*
 * Parses a sectioned text into sorted sections and answers look-ups by path from the last parsed
 * result. setData() replaces that result as a whole and signals only a real difference, so a
 * change of comments, blank lines or section order goes unnoticed. Look-ups that find nothing end
 * in the caller's default.
 */
#include "test_case/test_case_config.h"

#include "prime/string_util.h"

#include <QStringList>

#include <algorithm>

TestCaseConfig::TestCaseConfig(QObject* parent)
    : QObject(parent)
{
    // Null until the first setData, so that even an empty first text counts as a change.
    m_data.isNull = true;
}

TestCaseConfig* TestCaseConfig::instance()
{
    static TestCaseConfig config;
    return &config;
}

void TestCaseConfig::setData(const QString& text)
{
    TestCaseConfigData data = parse(text);
    if (data == m_data)
        return;
    // Stored before the signal, so slots already read the new data. References taken earlier from
    // section() or data() must not be relied on to show the old content.
    m_data = std::move(data);
    emit changed();
}

const TestCaseConfigSection& TestCaseConfig::section(const QString& name) const
{
    for (const TestCaseConfigSection& section : m_data.sections) {
        if (section.name == name)
            return section;
    }
    // One shared object that lives until the program ends, so returning a reference to it is
    // valid. Its empty map makes value() fall back to the default.
    static const TestCaseConfigSection nullSection{true, QString(), {}};
    return nullSection;
}

QString TestCaseConfig::value(const QString& path, const QString& defaultValue) const
{
    // Empty parts are skipped, so "/a//b" also reads key "b" of section "a".
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return defaultValue;
    const QString key = parts.takeLast();
    const TestCaseConfigSection& found = section(parts.join(QLatin1Char('/')));
    return found.values.value(key, defaultValue);
}

int TestCaseConfig::intValue(const QString& path, int defaultValue) const
{
    const QString text = value(path, QString());
    // The parser writes only on success, so text that is not a number leaves the default in place,
    // as an absent or empty value does.
    int number = defaultValue;
    if (!text.isEmpty())
        StringUtil::parseInt32(text, number, 10);
    return number;
}

TestCaseConfigData TestCaseConfig::parse(const QString& text)
{
    QMap<QString, TestCaseConfigSection> sections;
    // Finds or creates a section, so a name that appears twice in the text adds to the same
    // section.
    const auto sectionNamed = [&sections](const QString& name) -> TestCaseConfigSection& {
        auto it = sections.find(name);
        if (it == sections.end())
            it = sections.insert(name, TestCaseConfigSection{false, name, {}});
        return *it;
    };

    QString currentSection;
    const QStringList lines = StringUtil::splitLines(text);
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.size() >= 2 && line.startsWith(QLatin1Char('[')) &&
            line.endsWith(QLatin1Char(']'))) {
            currentSection = line.mid(1, line.size() - 2).trimmed();
            // Creates the section even if no key follows, so a bare header still shows up in the
            // data.
            sectionNamed(currentSection);
            continue;
        }
        // The first "=" or ":" separates, so a value may hold either.
        const auto separator = std::find_if(line.cbegin(), line.cend(), [](QChar c) {
            return c == QLatin1Char('=') || c == QLatin1Char(':');
        });
        // For "a = b:c" the separator is at 2, giving key "a" and value "b:c". A line without a
        // separator becomes a key with an empty value, and a repeated key keeps its last value.
        const qsizetype keyLength = separator - line.cbegin();
        const QString key = line.left(keyLength).trimmed();
        const QString value =
            separator == line.cend() ? QString() : line.mid(keyLength + 1).trimmed();
        sectionNamed(currentSection).values.insert(key, value);
    }

    TestCaseConfigData data;
    data.sections = sections.values();
    return data;
}
#include "moc_test_case_config.cpp"
