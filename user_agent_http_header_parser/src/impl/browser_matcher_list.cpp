#include "impl/browser_matcher_list.h"

#include <QRegularExpression>

namespace user_agent_http_header_parser {

BrowserMatcherList::BrowserMatcherList() {}

void BrowserMatcherList::addRule(const QString& name, const QString& pattern,
                                 const QString& excludePattern, const QString& version)
{
    add(new BrowserMatcher(name, pattern, excludePattern, version));
}

const Matcher& BrowserMatcherList::find(const QString& userAgent) const
{
    // The dots match any character, as the tokens were always matched.
    static const QRegularExpression mozillaTokens(QStringLiteral("Mozilla/5.0|Mozilla/4.0"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString withoutMozilla = userAgent;
    withoutMozilla.remove(mozillaTokens);
    const BrowserMatcher* matcher = firstMatching(withoutMozilla);
    return matcher ? *matcher : nullMatcher();
}

const BrowserMatcher& BrowserMatcherList::nullMatcher()
{
    static const BrowserMatcher matcher;
    return matcher;
}

} // namespace user_agent_http_header_parser
