#pragma once

#include <QList>
#include <QString>

// Major, minor, patch and build numbers with a null state. Comparison and the
// printed forms ignore the null flag.
class Version
{
public:
    Version() = default;
    Version(int major, int minor, int patch, int build);

    static Version fromString(const QString& text);

    QString toString() const;
    QString toShortString() const;
    QList<int> toList() const;

    bool isNull() const { return m_null; }
    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    int build() const { return m_build; }

    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const { return !(*this == other); }
    bool operator>(const Version& other) const;

private:
    bool m_null = true;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    int m_build = 0;
};
