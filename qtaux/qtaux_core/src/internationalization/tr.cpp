/*
 * Keeps the display language of the process and looks texts up by it. A Tr stores its texts by
 * language when built and chooses one at each toString() call, so a language switch needs no
 * rebuilding. The table in languageInfoMap() is the single source for codes and names. An unknown
 * language or code is logged and treated as English, whereas an unknown language's name comes back
 * empty.
 */
#include "tr.h"

#include <QDebug>

namespace {

Tr::LanguageId g_currentLanguageId = Tr::English;

} // namespace

Tr::Tr(std::initializer_list<Entry> entries)
{
    // When a language is listed twice, the later text wins.
    for (const Entry& entry : entries)
        m_texts.insert(entry.language, entry.text);
}

const QString& Tr::toString() const
{
    auto it = m_texts.constFind(g_currentLanguageId);
    // An empty translation counts as missing and falls through to English.
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    it = m_texts.constFind(English);
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    // Static, so that the returned reference stays valid after the call.
    static const QString empty;
    return empty;
}

Tr::LanguageId Tr::currentLanguageId()
{
    return g_currentLanguageId;
}

void Tr::setCurrentLanguageId(LanguageId languageId)
{
    g_currentLanguageId = languageId;
}

QString Tr::toLanguageCode(LanguageId languageId)
{
    const QString code = languageInfoMap().value(languageId).code;
    if (!code.isEmpty())
        return code;
    qCritical() << "Language code not found by languageId:" << int(languageId);
    return QStringLiteral("en");
}

Tr::LanguageId Tr::toLanguageId(const QString& languageCode)
{
    const auto& map = languageInfoMap();
    // The comparison is exact: "EN" or "en-US" matches nothing and yields English.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it->code == languageCode)
            return it.key();
    }
    qCritical() << "LanguageId not found by languageCode:" << languageCode;
    return English;
}

QString Tr::toLanguageName(LanguageId languageId)
{
    return languageInfoMap().value(languageId).name;
}

const QMap<Tr::LanguageId, Tr::LanguageInfo>& Tr::languageInfoMap()
{
    static const QMap<LanguageId, LanguageInfo> map{
        {German, {QStringLiteral("de"), QStringLiteral("Deutsch - German")}},
        {English, {QStringLiteral("en"), QStringLiteral("English")}},
        {Spanish, {QStringLiteral("es"), QStringLiteral("Español - Spanish")}},
        {French, {QStringLiteral("fr"), QStringLiteral("Français - French")}},
        {Hungarian, {QStringLiteral("hu"), QStringLiteral("Magyar - Hungarian")}},
        {Russian, {QStringLiteral("ru"), QStringLiteral("Русский - Russian")}},
        {Turkish, {QStringLiteral("tr"), QStringLiteral("Türkçe - Turkish")}},
        {Ukrainian, {QStringLiteral("uk"), QStringLiteral("Українська - Ukrainian")}},
        {Chinese, {QStringLiteral("zh"), QStringLiteral("汉语 - Chinese")}},
    };
    return map;
}
