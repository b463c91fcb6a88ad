#pragma once

#include <QString>

// Whether the service can translate a room, whether it does, and into which
// language (a code of the translation language registry; empty for none).
class RoomTranslationSettings
{
public:
    RoomTranslationSettings() = default;
    RoomTranslationSettings(bool isAvailable, bool isEnabled, const QString& languageCode)
        : m_isAvailable(isAvailable)
        , m_isEnabled(isEnabled)
        , m_languageCode(languageCode)
    {}

    bool isAvailable() const { return m_isAvailable; }
    bool isEnabled() const { return m_isEnabled; }
    const QString& languageCode() const { return m_languageCode; }

    bool operator==(const RoomTranslationSettings& other) const
    {
        return m_isAvailable == other.m_isAvailable && m_isEnabled == other.m_isEnabled &&
               m_languageCode == other.m_languageCode;
    }
    bool operator!=(const RoomTranslationSettings& other) const { return !(*this == other); }

private:
    bool m_isAvailable = false;
    bool m_isEnabled = false;
    QString m_languageCode;
};
