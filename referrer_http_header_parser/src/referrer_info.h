#pragma once

#include <QImage>
#include <QString>

namespace referrer_http_header_parser {

enum ReferrerCategory
{
    NoReferrer = 0,
    SearchEngine = 1,
    SocialNetwork = 2,
    Advertisement = 3,
    MailService = 4,
    TopSite = 5,
    OtherSite = 6,
};

// What the console shows about a visitor's Referer header.
class ReferrerInfo
{
public:
    bool isNull() const { return m_isNull; }
    int category() const { return m_category; }
    // Fully decoded; empty when the referrer has no host.
    const QString& host() const { return m_host; }
    // Empty, and the icon null, when no source matched or the source has no icon.
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    const QString& sourceName() const { return m_sourceName; }
    // Decoded and in lower case; empty when none was found.
    const QString& searchPhrase() const { return m_searchPhrase; }
    // The referring page was reached over HTTPS.
    bool isSecure() const { return m_secure; }

    QString toString() const;

private:
    friend ReferrerInfo parse(const QString& referrer);

    bool m_isNull = true;
    int m_category = NoReferrer;
    QString m_host;
    QString m_iconPath;
    QImage m_icon;
    QString m_sourceName;
    QString m_searchPhrase;
    bool m_secure = false;
};

// Never a null value. The first call builds the source table unless the
// warm-up has; a call made during the build waits for it. Any thread may call.
ReferrerInfo parse(const QString& referrer);

// Call on the GUI thread at start-up: takes the screen's scale for the icons
// and builds the source table on the global thread pool.
void startPreloading();

} // namespace referrer_http_header_parser
