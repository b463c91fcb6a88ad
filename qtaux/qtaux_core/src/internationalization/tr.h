/*
 * Pairs the translations of one text with a display language shared by all instances through
 * static functions. toString() may return a reference into the object itself, so the result must
 * not outlive the Tr it came from.
 */
#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

#include <initializer_list>

// One user-visible text in up to nine languages. Looking it up yields the text
// of the current display language, else English, else "".
class Tr
{
public:
    // QMap sorts by key, so these numbers also set the order in which languageInfoMap() lists the
    // languages.
    enum LanguageId
    {
        German = 0,
        English = 1,
        Spanish = 2,
        French = 3,
        Hungarian = 4,
        Russian = 5,
        Turkish = 6,
        Ukrainian = 7,
        Chinese = 8,
    };

    struct LanguageInfo
    {
        QString code;
        QString name;
    };

    struct Entry
    {
        LanguageId language;
        QString text;
    };

    Tr(std::initializer_list<Entry> entries);
    Tr(const Tr& other) = default;
    Tr& operator=(const Tr& other) = default;

    const QString& toString() const;

    static LanguageId currentLanguageId();
    static void setCurrentLanguageId(LanguageId languageId);

    static QString toLanguageCode(LanguageId languageId);
    static LanguageId toLanguageId(const QString& languageCode);
    static QString toLanguageName(LanguageId languageId);
    static const QMap<LanguageId, LanguageInfo>& languageInfoMap();

private:
    QMap<LanguageId, QString> m_texts;
};

// Lets a LanguageId be held in a QVariant; the macro has to stand outside the class.
Q_DECLARE_METATYPE(Tr::LanguageId)
