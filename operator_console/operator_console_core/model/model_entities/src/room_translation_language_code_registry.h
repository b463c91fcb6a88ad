#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The translation languages the chat service knows, by code, with the English
// names the room's translation controls show. Shared by all profiles; grows,
// within a bound, when the server names a code the table lacks. GUI thread only.
class RoomTranslationLanguageCodeRegistry : public QObject
{
    Q_OBJECT

public:
    static RoomTranslationLanguageCodeRegistry& instance();

    static constexpr qsizetype maxLanguageCodes = 500;

    bool containsLanguageCode(const QString& code) const { return m_languages.contains(code); }
    // A new code is shown as itself in upper case. Only codes like "pt" or
    // "zh-Hant" are taken, while fewer than maxLanguageCodes are known; the
    // first refusal of each kind is logged.
    void addLanguageCode(const QString& code);

    // Ordered by code, not by name.
    QStringList availableLanguageDisplayNames() const { return m_languages.values(); }
    // In the order of the names above.
    QStringList availableLanguageCodes() const { return m_languages.keys(); }
    // Empty when unknown.
    QString languageDisplayName(const QString& code) const { return m_languages.value(code); }
    // The first code, in code order, whose name matches exactly; empty when none.
    QString languageCodeByDisplayName(const QString& displayName) const;

signals:
    void availableLanguageCodesChanged();

private:
    RoomTranslationLanguageCodeRegistry();

    QMap<QString, QString> m_languages;
    bool m_malformedCodeLogged = false;
    bool m_fullLogged = false;
};
