#pragma once

#include <QString>

class QUrl;

enum class HrefTokenType : int
{
    None = 0,   // plain text, also an HTML anchor already in the text
    Url = 1,    // with a scheme, as written
    WwwUrl = 2, // a www-like host without a scheme
    Email = 3,  // with or without a leading "mailto:"
};

// One stretch of a message: plain text or a link, with its place in the message.
class HrefToken
{
public:
    // The null token: no text, at position 0.
    HrefToken() = default;
    HrefToken(HrefTokenType type, const QString& text, int position);

    bool isNull() const { return m_isNull; }
    HrefTokenType type() const { return m_type; }
    QString text() const { return m_text; }
    int position() const { return m_position; }
    int endPosition() const { return m_position + int(m_text.size()); }

    QUrl toUrl() const;
    // Plain text escaped, links as anchors; every inserted text is escaped.
    QString toHtml() const;
    QString toColoredHtml(const QString& color) const;

    bool operator==(const HrefToken& other) const = default;

private:
    bool m_isNull = true;
    HrefTokenType m_type = HrefTokenType::None;
    QString m_text;
    int m_position = 0;
};
