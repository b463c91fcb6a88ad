#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "impl/required_literals.h"

namespace user_agent_http_header_parser {

// Owns its matchers in insertion order and indexes them by name; a second
// matcher of the same name stays in the list and takes over the index entry.
template <typename T>
class MatcherList
{
public:
    MatcherList() = default;
    virtual ~MatcherList() { qDeleteAll(m_matchers); }
    MatcherList(const MatcherList&) = delete;
    MatcherList& operator=(const MatcherList&) = delete;

    void add(T* matcher)
    {
        m_matchers.append(matcher);
        m_matchersByName.insert(matcher->name(), matcher);
    }

    const QList<T*>& matchers() const { return m_matchers; }
    T* byName(const QString& name) const { return m_matchersByName.value(name); }

protected:
    // The first matcher in list order that accepts `userAgent`, or nullptr.
    const T* firstMatching(const QString& userAgent) const
    {
        // Most rules are ruled out by a plain text search, far cheaper than
        // running their expressions.
        const LowerCaseText lowerUserAgent(userAgent);
        for (const T* matcher : m_matchers) {
            if (matcher->mayMatch(lowerUserAgent) && matcher->matches(userAgent))
                return matcher;
        }
        return nullptr;
    }

    QList<T*> m_matchers;
    QHash<QString, T*> m_matchersByName;
};

} // namespace user_agent_http_header_parser
