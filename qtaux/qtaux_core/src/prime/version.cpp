/*
 * Reads a dotted version into four ints and compares versions through toList(), whose order from
 * major to build is the order of weight. Text that does not read is logged and becomes a null
 * version.
 */
#include "prime/version.h"

#include <QDebug>
#include <QStringList>

#include <limits>

Version::Version(int major, int minor, int patch, int build)
    : m_null(false)
    , m_major(major)
    , m_minor(minor)
    , m_patch(patch)
    , m_build(build)
{}

Version Version::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.isEmpty() || parts.size() > 4) {
        qCritical() << "Invalid version format:" << text;
        return {};
    }
    int values[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const qint64 value = parts.at(i).trimmed().toLongLong(&ok, 10);
        if (!ok || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            qCritical() << "Invalid version format:" << text;
            return {};
        }
        values[i] = int(value);
    }
    return Version(values[0], values[1], values[2], values[3]);
}

QString Version::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_patch).arg(m_build);
}

QString Version::toShortString() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

QList<int> Version::toList() const
{
    return {m_major, m_minor, m_patch, m_build};
}

bool Version::operator==(const Version& other) const
{
    return toList() == other.toList();
}

bool Version::operator>(const Version& other) const
{
    const QList<int> mine = toList();
    const QList<int> theirs = other.toList();
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (mine.at(i) != theirs.at(i))
            return mine.at(i) > theirs.at(i);
    }
    return false;
}
