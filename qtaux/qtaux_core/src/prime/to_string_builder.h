#pragma once

#include <QString>
#include <QStringList>

// The print form of value types: ClassName[name=value, name=value]. A first
// pair "m_isNull" is not printed; when it is true the whole form is ClassName[Null].
class ToStringBuilder
{
public:
    explicit ToStringBuilder(const QString& className);

    // A name ending in ".toString()" loses that suffix, so callers can pass the
    // expression they printed.
    void add(const QString& name, const QString& value);
    void addInt(const QString& name, int value);
    void addInt64(const QString& name, qint64 value);
    void addBool(const QString& name, bool value);

    QString toString() const;

private:
    QString m_className;
    // Names and values alternately.
    QStringList m_namesAndValues;
};
