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

    HrefTokenizer();
    ~HrefTokenizer();

    // The tokens of the whole text in order of position, covering it without gaps.
    QList<HrefToken> tokenize(const QString& text);

private:
    enum class Expression
    {
        UrlStart,
        Email,
        Anchor,
    };
    QList<HrefToken> tokensOf(Expression expression) const;

    QString m_text;
    QRegularExpression m_urlRegExp;
    QRegularExpression m_emailRegExp;
    QRegularExpression m_anchorRegExp;
    bool m_skipLinksInAnchors = true;
};
