#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The translation languages the chat service knows, by code, with the English
// names the room's translation controls show. Shared by all profiles; grows
// when the server names a code the table lacks. GUI thread only.
class RoomTranslationLanguageCodeRegistry : public QObject
{
    Q_OBJECT

public:
    static RoomTranslationLanguageCodeRegistry& instance();

    bool containsLanguageCode(const QString& code) const { return m_languages.contains(code); }
    // A new, non-empty code is shown as itself in upper case.
    void addLanguageCode(const QString& code);

    // Ordered by code, not by name.
    QStringList availableLanguageDisplayNames() const { return m_languages.values(); }
    // Empty when unknown.
    QString languageDisplayName(const QString& code) const { return m_languages.value(code); }
    // The first code, in code order, whose name matches exactly; empty when none.
    QString languageCodeByDisplayName(const QString& displayName) const;

signals:
    void availableLanguageCodesChanged();

private:
    RoomTranslationLanguageCodeRegistry();

    QMap<QString, QString> m_languages;
};
