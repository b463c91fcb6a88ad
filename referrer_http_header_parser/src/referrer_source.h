#pragma once

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace referrer_http_header_parser {

// One known site that sends visitors: the host pattern it is recognised by,
// the query keys under which it passes a search phrase, its icon and category.
class ReferrerSource
{
public:
    // `pattern` is a case-sensitive regular expression (one that does not
    // compile never matches); `queryKeys` are separated by "|", empty pieces
    // kept. The icon is loaded from the category's folder when `id` is not empty.
    ReferrerSource(const QString& id, const QString& name, const QString& pattern,
                   const QString& queryKeys, int category);

    static QString iconFolder(int category);

    bool matches(const QString& key) const;

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }
    const QRegularExpression& pattern() const { return m_pattern; }
    const QStringList& queryKeys() const { return m_queryKeys; }
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    int category() const { return m_category; }

private:
    enum class Anchor
    {
        None,
        Start,
        StartOrAfterWww
    };
    void takeLiteralPrefix(const QString& pattern);

    QString m_id;
    QString m_name;
    QRegularExpression m_pattern;
    QStringList m_queryKeys;
    QString m_iconPath;
    QImage m_icon;
    int m_category = 0;
    // Text every match holds where the anchor says, taken from the pattern's
    // start: most rows are passed over without running the expression.
    Anchor m_anchor = Anchor::None;
    QString m_literalPrefix;
};

} // namespace referrer_http_header_parser
