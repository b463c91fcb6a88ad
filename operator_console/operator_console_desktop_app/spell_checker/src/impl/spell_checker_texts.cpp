/*
 * Supplies the captions of the spelling options page in nine languages. Each caption is one use of
 * a macro that writes out a whole accessor: a table of translations and a call that picks one of
 * them. The table is a static local, so it is built on the first call for that caption and then
 * kept, while the choice of language is made again on every call. The accessors share no state and
 * may be called in any order. To add a caption, declare it in the class and add an entry of the
 * same name here.
 */
#include "impl/spell_checker_texts.h"

#include "internationalization/tr.h"

// The translations are matched to languages by position alone: English, German, Spanish, French,
// Hungarian, Russian, Turkish, Ukrainian, Chinese. Two swapped arguments still compile and show
// the wrong language. The Turkish parameter is spelled tr_ because the body has a variable named
// tr, which a parameter of that name would replace with the Turkish text. Commas inside a quoted
// text do not split the arguments, and neighbouring literals are joined, so long texts can run
// over several lines. The class name is looked up where the macro is used, so entries must stand
// inside the namespace.
#define QM_SPELLING_TEXT(name, en, de, es, fr, hu, ru, tr_, uk, zh)                                \
    const QString& SpellCheckerTexts::name()                                                       \
    {                                                                                              \
        static const Tr tr{{Tr::English, en},  {Tr::German, de},    {Tr::Spanish, es},             \
                           {Tr::French, fr},   {Tr::Hungarian, hu}, {Tr::Russian, ru},             \
                           {Tr::Turkish, tr_}, {Tr::Ukrainian, uk}, {Tr::Chinese, zh}};            \
        return tr.toString();                                                                      \
    }

namespace spell_checker_impl {

// This entry becomes SpellCheckerTexts::caseSensitive() with "Case sensitive" under Tr::English
// and so on to the Chinese text; an entry that lacks a language does not compile. The sample words
// in the "ignore" captions are the same in each language and fit the session's tests: Ameli starts
// with a capital, Win98 holds digits, ASAP has no small letter, and PrintScreen has small letters
// plus an S that differs from its first letter. Many texts hold letters beyond ASCII, so keep the
// file's encoding when editing.
QM_SPELLING_TEXT(caseSensitive, "Case sensitive", "Groß-/Kleinschreibung beachten",
                 "Distinguir mayúsculas y minúsculas", "Respecter la casse",
                 "Kis- és nagybetűk megkülönböztetése", "С учётом регистра",
                 "Büyük/küçük harfe duyarlı", "З урахуванням регістру", "区分大小写")
QM_SPELLING_TEXT(checkRepeatedWords, "Check repeated words", "Wortwiederholungen prüfen",
                 "Comprobar palabras repetidas", "Vérifier les mots répétés",
                 "Ismétlődő szavak ellenőrzése", "Проверять повторяющиеся слова",
                 "Yinelenen sözcükleri denetle", "Перевіряти повторювані слова", "检查重复的单词")
QM_SPELLING_TEXT(chooseLanguages, "Choose Languages", "Sprachen auswählen", "Elegir idiomas",
                 "Choisir les langues", "Nyelvek kiválasztása", "Выберите языки", "Dilleri Seçin",
                 "Виберіть мови", "选择语言")
QM_SPELLING_TEXT(disableInstantSpellingCheck, "Disable instant spelling check",
                 "Rechtschreibprüfung während der Eingabe ausschalten",
                 "Desactivar la revisión ortográfica al escribir",
                 "Désactiver la vérification orthographique immédiate",
                 "Gépelés közbeni helyesírás-ellenőrzés kikapcsolása",
                 "Отключить проверку орфографии при вводе", "Yazarken yazım denetimini kapat",
                 "Вимкнути перевірку правопису під час введення", "停用即时拼写检查")
QM_SPELLING_TEXT(generalOptions, "General Options", "Allgemeine Optionen", "Opciones generales",
                 "Options générales", "Általános beállítások", "Общие параметры",
                 "Genel Seçenekler", "Загальні параметри", "常规选项")
QM_SPELLING_TEXT(ignoreCapitalizedWords, "Ignore capitalized words (e.g. Ameli)",
                 "Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)",
                 "Ignorar palabras con inicial mayúscula (p. ej. Ameli)",
                 "Ignorer les mots commençant par une majuscule (p. ex. Ameli)",
                 "Nagy kezdőbetűs szavak kihagyása (pl. Ameli)",
                 "Пропускать слова с заглавной буквы (напр. Ameli)",
                 "Büyük harfle başlayan sözcükleri yoksay (ör. Ameli)",
                 "Пропускати слова з великої літери (напр. Ameli)",
                 "忽略首字母大写的单词（如 Ameli）")
QM_SPELLING_TEXT(ignoreMixedCase, "Ignore mixed case (e.g. PrintScreen)",
                 "Gemischte Schreibung ignorieren (z. B. PrintScreen)",
                 "Ignorar mayúsculas y minúsculas mezcladas (p. ej. PrintScreen)",
                 "Ignorer la casse mixte (p. ex. PrintScreen)",
                 "Vegyes kis- és nagybetűs szavak kihagyása (pl. PrintScreen)",
                 "Пропускать слова со смешанным регистром (напр. PrintScreen)",
                 "Karışık büyük/küçük harfleri yoksay (ör. PrintScreen)",
                 "Пропускати слова зі змішаним регістром (напр. PrintScreen)",
                 "忽略大小写混合的单词（如 PrintScreen）")
QM_SPELLING_TEXT(ignoreMixedDigits, "Ignore mixed digits (e.g. Win98)",
                 "Wörter mit Ziffern ignorieren (z. B. Win98)",
                 "Ignorar palabras con números (p. ej. Win98)",
                 "Ignorer les mots avec des chiffres (p. ex. Win98)",
                 "Számjegyet tartalmazó szavak kihagyása (pl. Win98)",
                 "Пропускать слова с цифрами (напр. Win98)",
                 "Rakam içeren sözcükleri yoksay (ör. Win98)",
                 "Пропускати слова з цифрами (напр. Win98)", "忽略包含数字的单词（如 Win98）")
QM_SPELLING_TEXT(ignoreUpperCaseWords, "Ignore upper case words (e.g. ASAP)",
                 "Wörter in Großbuchstaben ignorieren (z. B. ASAP)",
                 "Ignorar palabras en mayúsculas (p. ej. ASAP)",
                 "Ignorer les mots en majuscules (p. ex. ASAP)",
                 "Csupa nagybetűs szavak kihagyása (pl. ASAP)",
                 "Пропускать слова из прописных букв (напр. ASAP)",
                 "Büyük harfli sözcükleri yoksay (ör. ASAP)",
                 "Пропускати слова з великих літер (напр. ASAP)", "忽略全部大写的单词（如 ASAP）")
QM_SPELLING_TEXT(languageDependentOptions, "Language Dependent Options", "Sprachabhängige Optionen",
                 "Opciones según el idioma", "Options propres à la langue",
                 "Nyelvfüggő beállítások", "Параметры для отдельных языков",
                 "Dile Bağlı Seçenekler", "Параметри для окремих мов", "语言相关选项")
QM_SPELLING_TEXT(languages, "Languages", "Sprachen", "Idiomas", "Langues", "Nyelvek", "Языки",
                 "Diller", "Мови", "语言")
QM_SPELLING_TEXT(maxWordsInSuggestionList, "Max words in suggestion list:",
                 "Höchstzahl der Vorschläge:", "Máximo de palabras sugeridas:",
                 "Nombre maximal de suggestions :", "Javaslatok legnagyobb száma:",
                 "Максимум вариантов в списке:", "Öneri listesindeki en fazla sözcük:",
                 "Максимум варіантів у списку:", "建议列表中的最大单词数：")
QM_SPELLING_TEXT(reset, "Reset", "Zurücksetzen", "Restablecer", "Réinitialiser", "Visszaállítás",
                 "Сбросить", "Sıfırla", "Скинути", "重置")
QM_SPELLING_TEXT(spelling, "Spelling", "Rechtschreibung", "Ortografía", "Orthographe", "Helyesírás",
                 "Орфография", "Yazım", "Правопис", "拼写")
QM_SPELLING_TEXT(splitContractedWords, "Split contracted words (French, Italian)",
                 "Zusammengezogene Wörter trennen (Französisch, Italienisch)",
                 "Separar palabras contraídas (francés, italiano)",
                 "Séparer les mots élidés (français, italien)",
                 "Összevont szavak szétválasztása (francia, olasz)",
                 "Разделять слитные формы (французский, итальянский)",
                 "Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)",
                 "Розділяти злиті форми (французька, італійська)", "拆分缩约词（法语、意大利语）")
QM_SPELLING_TEXT(splitHyphenatedWords, "Split hyphenated words", "Wörter mit Bindestrich trennen",
                 "Separar palabras con guion", "Séparer les mots composés avec trait d'union",
                 "Kötőjeles szavak szétválasztása", "Разделять слова с дефисом",
                 "Kısa çizgili sözcükleri ayır", "Розділяти слова з дефісом", "拆分带连字符的单词")
QM_SPELLING_TEXT(splitWords, "Split words (German, Finnish, Danish)",
                 "Wörter trennen (Deutsch, Finnisch, Dänisch)",
                 "Separar palabras (alemán, finés, danés)",
                 "Séparer les mots (allemand, finnois, danois)",
                 "Szavak szétválasztása (német, finn, dán)",
                 "Разделять слова (немецкий, финский, датский)",
                 "Sözcükleri ayır (Almanca, Fince, Danca)",
                 "Розділяти слова (німецька, фінська, данська)", "拆分单词（德语、芬兰语、丹麦语）")
QM_SPELLING_TEXT(stripPossessives, "Strip possessives", "Possessivendungen abtrennen",
                 "Quitar los posesivos", "Retirer les possessifs", "Birtokos végződések levágása",
                 "Отбрасывать притяжательные окончания", "İyelik eklerini at",
                 "Відкидати присвійні закінчення", "去除所有格")
QM_SPELLING_TEXT(suggestOptions, "Suggest Options", "Vorschlagsoptionen", "Opciones de sugerencias",
                 "Options de suggestion", "Javaslati beállítások", "Параметры подсказок",
                 "Öneri Seçenekleri", "Параметри підказок", "建议选项")
QM_SPELLING_TEXT(suggestPhonetic, "Suggest phonetic (English)", "Phonetisch vorschlagen (Englisch)",
                 "Sugerir por sonido (inglés)", "Suggestions phonétiques (anglais)",
                 "Fonetikus javaslatok (angol)", "Фонетические подсказки (английский)",
                 "Sesçil öner (İngilizce)", "Фонетичні підказки (англійська)", "语音建议（英语）")
QM_SPELLING_TEXT(suggestSplitWords, "Suggest split words", "Getrennte Wörter vorschlagen",
                 "Sugerir palabras separadas", "Suggérer des mots séparés",
                 "Szétválasztott szavak javaslata", "Предлагать раздельное написание",
                 "Ayrılmış sözcükler öner", "Пропонувати роздільне написання", "建议拆分单词")

} // namespace spell_checker_impl

#undef QM_SPELLING_TEXT
