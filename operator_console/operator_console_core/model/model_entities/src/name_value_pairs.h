#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Name/value texts in the order the server lists them; duplicate names stay.
class NameValuePairs
{
public:
    using Pair = QPair<QString, QString>;

    void add(const QString& name, const QString& value) { m_pairs.append(Pair(name, value)); }
    const QList<Pair>& pairs() const { return m_pairs; }
    qsizetype size() const { return m_pairs.size(); }
    bool isEmpty() const { return m_pairs.isEmpty(); }

    bool operator==(const NameValuePairs& other) const { return m_pairs == other.m_pairs; }
    bool operator!=(const NameValuePairs& other) const { return m_pairs != other.m_pairs; }

protected:
    // ClassName[name=value, name=value], texts unescaped.
    QString toString(const QString& className) const;

private:
    QList<Pair> m_pairs;
};

// What the site attaches to a visitor.
class VisitorCustomFields : public NameValuePairs
{
public:
    QString toString() const;
};

// What the server tells about a talker ("IP Address", "Referrer", ...).
class TalkerDetails : public NameValuePairs
{
public:
    QString toString() const;
};
