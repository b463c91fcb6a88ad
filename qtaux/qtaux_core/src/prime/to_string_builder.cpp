/*
 * Collects names and values as text in one flat list and joins them when the form is asked for.
 * The typed adders turn their value into text and go through add(), so the list keeps names at
 * even places and values at odd ones, which toString() depends on.
 */
#include "prime/to_string_builder.h"

ToStringBuilder::ToStringBuilder(const QString& className)
    : m_className(className)
{}

void ToStringBuilder::add(const QString& name, const QString& value)
{
    static const QLatin1String suffix(".toString()");
    if (name.endsWith(suffix))
        m_namesAndValues.append(name.chopped(suffix.size()));
    else
        m_namesAndValues.append(name);
    m_namesAndValues.append(value);
}

void ToStringBuilder::addInt(const QString& name, int value)
{
    add(name, QString::number(value));
}

void ToStringBuilder::addInt64(const QString& name, qint64 value)
{
    add(name, QString::number(value));
}

void ToStringBuilder::addBool(const QString& name, bool value)
{
    add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ToStringBuilder::toString() const
{
    qsizetype first = 0;
    // The null flag counts only as the very first pair, and its value is compared with the exact
    // text that addBool() writes.
    if (m_namesAndValues.size() >= 2 && m_namesAndValues.at(0) == QLatin1String("m_isNull")) {
        if (m_namesAndValues.at(1) == QLatin1String("true"))
            return m_className + QLatin1String("[Null]");
        first = 2;
    }
    QString result = m_className + QLatin1Char('[');
    for (qsizetype i = first; i + 1 < m_namesAndValues.size(); i += 2) {
        if (i > first)
            result += QLatin1String(", ");
        result += m_namesAndValues.at(i) + QLatin1Char('=') + m_namesAndValues.at(i + 1);
    }
    return result + QLatin1Char(']');
}
