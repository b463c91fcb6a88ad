#pragma once

#include "html_util/href_token.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Cuts a message into plain text, URL, www URL and e-mail tokens. URLs inside
// HTML anchors already in the text are left as plain text.
class HrefTokenizer
{
public:
    // A URL candidate is cut at this many UTF-16 units, so a long message
    // without spaces cannot make tokenizing quadratic.
    static constexpr int MaxUrlCandidateLength = 8192;
    // An e-mail address is looked for at most this many UTF-16 units before
    // its '@' (a "mailto:" prefix included) and after it. Real addresses are far
    // shorter (64 units of local part, 255 of domain); longer runs only come from
    // crafted messages, which would otherwise make the search quadratic.
    static constexpr int MaxEmailReach = 256;
    // The units that the URL candidates of one message may hand to QUrl's
    // checks: this allowance plus four times the message's length. Links found
    // advance the scan, so ordinary messages stay far below; a crafted one (a
    // long host that QUrl rejects, full of "www.") keeps its later URLs as plain text.
    static constexpr qsizetype UrlCheckAllowance = 1024 * 1024;

    HrefTokenizer();
    ~HrefTokenizer();

    // The tokens of the whole text in order of position, covering it without gaps.
    QList<HrefToken> tokenize(const QString& text);

private:
    enum class Expression
    {
        UrlStart,
        Anchor,
    };
    QList<HrefToken> tokensOf(Expression expression, const QString& subject) const;
    QList<HrefToken> emailTokens(const QString& subject) const;

    QString m_text;
    QRegularExpression m_urlRegExp;
    QRegularExpression m_emailRegExp;
    QRegularExpression m_anchorRegExp;
    bool m_skipLinksInAnchors = true;
};
