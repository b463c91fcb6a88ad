/*
 * Carries display texts and icons for a visitor's browser and system as one value, with a flag
 * that tells a filled value from a default one.
 */
#pragma once

#include <QImage>
#include <QString>

// What the User-Agent parser made of a visitor's browser (or bot) and system.
class UserAgentDisplayInfo
{
public:
    UserAgentDisplayInfo() = default;
    // Clears the null flag whatever is passed, so a result with empty texts or null icons still
    // counts as present.
    UserAgentDisplayInfo(const QString& browserDisplayText, const QImage& browserIcon,
                         const QString& osDisplayText, const QImage& osIcon)
        : m_isNull(false)
        , m_browserDisplayText(browserDisplayText)
        , m_browserIcon(browserIcon)
        , m_osDisplayText(osDisplayText)
        , m_osIcon(osIcon)
    {}

    bool isNull() const { return m_isNull; }
    const QString& browserDisplayText() const { return m_browserDisplayText; }
    const QImage& browserIcon() const { return m_browserIcon; }
    const QString& osDisplayText() const { return m_osDisplayText; }
    const QImage& osIcon() const { return m_osIcon; }

private:
    bool m_isNull = true;
    QString m_browserDisplayText;
    QImage m_browserIcon;
    QString m_osDisplayText;
    QImage m_osIcon;
};
