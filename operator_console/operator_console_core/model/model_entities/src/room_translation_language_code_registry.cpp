/*
 * Keeps one process-wide table from language code to shown name, filled with built-in languages by
 * the constructor and extended through addLanguageCode. A code has to pass the duplicate, form and
 * size checks in that order before it is stored and the change signal goes out. The reverse lookup
 * scans the same table, so it finds added codes by their upper case names as well.
 */
#include "room_translation_language_code_registry.h"

#include "prime/log_text.h"

#include <QDebug>
#include <QRegularExpression>

RoomTranslationLanguageCodeRegistry::RoomTranslationLanguageCodeRegistry()
    : m_languages{
          {"ar", "Arabic"},
          {"az", "Azerbaijani"},
          {"bg", "Bulgarian"},
          {"bn", "Bengali"},
          {"cs", "Czech"},
          {"da", "Danish"},
          {"de", "German"},
          {"el", "Greek"},
          {"en", "English"},
          {"es", "Spanish"},
          {"et", "Estonian"},
          {"fa", "Persian"},
          {"fi", "Finnish"},
          {"fr", "French"},
          {"he", "Hebrew"},
          {"hi", "Hindi"},
          {"hu", "Hungarian"},
          {"id", "Indonesian"},
          {"it", "Italian"},
          {"ja", "Japanese"},
          {"ko", "Korean"},
          {"lt", "Lithuanian"},
          {"lv", "Latvian"},
          {"ms", "Malay"},
          {"nb", "Norwegian"},
          {"nl", "Dutch"},
          {"pl", "Polish"},
          {"pt", "Portuguese"},
          {"ro", "Romanian"},
          {"ru", "Russian"},
          {"sk", "Slovak"},
          {"sl", "Slovenian"},
          {"sq", "Albanian"},
          {"sr", "Serbian"},
          {"sv", "Swedish"},
          {"th", "Thai"},
          {"tr", "Turkish"},
          {"uk", "Ukrainian"},
          {"vi", "Vietnamese"},
          {"zh", "Chinese"},
          {"zt", "Chinese(traditional)"},
      }
{}

RoomTranslationLanguageCodeRegistry& RoomTranslationLanguageCodeRegistry::instance()
{
    static RoomTranslationLanguageCodeRegistry registry;
    return registry;
}

void RoomTranslationLanguageCodeRegistry::addLanguageCode(const QString& code)
{
    // The registry lives as long as the process: only codes of the language
    // tag form, and only so many, or a server could grow it without end.
    static const QRegularExpression codePattern(QStringLiteral("^[a-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    // Tested before form and size, so a known code returns without a pattern match or a warning,
    // even when the table is full.
    if (code.isEmpty() || m_languages.contains(code))
        return;
    // The first part has to be lower case: "pt-BR" passes and is later shown as "PT-BR", while
    // "PT" is refused.
    if (!codePattern.match(code).hasMatch()) {
        if (!m_malformedCodeLogged) {
            qWarning().noquote() << "Translation language code refused, malformed:"
                                 << LogText::cut(code);
            m_malformedCodeLogged = true;
        }
        return;
    }
    // The 41 built-in languages count too, which leaves room for 459 added codes.
    if (m_languages.size() >= maxLanguageCodes) {
        if (!m_fullLogged) {
            qWarning().noquote() << "Translation language code refused," << maxLanguageCodes
                                 << "codes known already:" << LogText::cut(code);
            m_fullLogged = true;
        }
        return;
    }
    m_languages.insert(code, code.toUpper());
    // Emitted after the insert, so a directly connected slot that reads the lists already finds
    // the new code.
    emit availableLanguageCodesChanged();
}

QString
RoomTranslationLanguageCodeRegistry::languageCodeByDisplayName(const QString& displayName) const
{
    // Names need not be unique: "pt-BR" and "pt-br" are both stored as "PT-BR", and the scan gives
    // "pt-BR", which sorts first.
    for (auto it = m_languages.constBegin(); it != m_languages.constEnd(); ++it) {
        if (it.value() == displayName)
            return it.key();
    }
    return QString();
}
