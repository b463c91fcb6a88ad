#pragma once

#include <QImage>
#include <QString>

namespace user_agent_http_header_parser {

// What a visitor's User-Agent says of its operating system and of its browser
// or bot. Null only when neither side was recognised; in the filled form an
// unrecognised side has empty texts and the "unknown" icon.
class UserAgentInfo
{
public:
    UserAgentInfo() = default;
    UserAgentInfo(const QString& browserName, const QString& browserVersion,
                  const QString& browserText, const QString& browserIconPath,
                  const QImage& browserIcon, const QString& osName, const QString& osVersion,
                  const QString& osText, const QString& osIconPath, const QImage& osIcon);

    bool isNull() const { return m_isNull; }
    const QString& browserName() const { return m_browserName; }
    const QString& browserVersion() const { return m_browserVersion; }
    const QString& browserText() const { return m_browserText; }
    const QString& browserIconPath() const { return m_browserIconPath; }
    const QImage& browserIcon() const { return m_browserIcon; }
    const QString& osName() const { return m_osName; }
    const QString& osVersion() const { return m_osVersion; }
    const QString& osText() const { return m_osText; }
    const QString& osIconPath() const { return m_osIconPath; }
    const QImage& osIcon() const { return m_osIcon; }

    QString toString() const;

private:
    bool m_isNull = true;
    QString m_browserName;
    QString m_browserVersion;
    QString m_browserText;
    QString m_browserIconPath;
    QImage m_browserIcon;
    QString m_osName;
    QString m_osVersion;
    QString m_osText;
    QString m_osIconPath;
    QImage m_osIcon;
};

} // namespace user_agent_http_header_parser
