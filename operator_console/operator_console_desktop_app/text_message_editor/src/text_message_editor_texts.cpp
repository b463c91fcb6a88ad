/*
 * Supplies the editor's captions in the display language. Each function holds its own table of six
 * languages and asks it for the current one at every call, so a language switch shows up at the
 * next call, while text already copied elsewhere stays as it was. A language without an entry gets
 * the English text, as the tests check for Hungarian. The functions share no state but the current
 * language, and need no call before them.
 */
#include "text_message_editor_texts.h"

#include "internationalization/tr.h"

const QString& TextMessageEditorTexts::sendByEnter()
{
    // Static, so the table is built once, on the first call, and lives on until the program ends.
    // The function hands out a reference, which must not depend on a table that dies on return.
    static const Tr tr{
        {Tr::English, "Send by Enter"},    {Tr::Russian, "Отправлять по Enter"},
        {Tr::Chinese, "按 Enter 发送"},    {Tr::German, "Mit Enter senden"},
        {Tr::Turkish, "Enter ile gönder"}, {Tr::French, "Envoyer avec Entrée"},
    };
    // The language is looked up here and not when the table is built, so the static table never
    // ties the caption to the language of the first call.
    return tr.toString();
}

const QString& TextMessageEditorTexts::sendByCtrlEnter()
{
    // Key names are translated along with the sentence: Ctrl is Strg in German, and Enter is
    // Entrée in French.
    static const Tr tr{
        {Tr::English, "Send by Ctrl+Enter"},    {Tr::Russian, "Отправлять по Ctrl+Enter"},
        {Tr::Chinese, "按 Ctrl+Enter 发送"},    {Tr::German, "Mit Strg+Enter senden"},
        {Tr::Turkish, "Ctrl+Enter ile gönder"}, {Tr::French, "Envoyer avec Ctrl+Entrée"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::sendByShiftEnter()
{
    static const Tr tr{
        {Tr::English, "Send by Shift+Enter"},    {Tr::Russian, "Отправлять по Shift+Enter"},
        {Tr::Chinese, "按 Shift+Enter 发送"},    {Tr::German, "Mit Umschalt+Enter senden"},
        {Tr::Turkish, "Shift+Enter ile gönder"}, {Tr::French, "Envoyer avec Maj+Entrée"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::newLineByEnter()
{
    // The widget's tests find a box by its exact caption, so the six Enter-key captions must
    // differ from one another within a language.
    static const Tr tr{
        {Tr::English, "New line by Enter"},    {Tr::Russian, "Новая строка по Enter"},
        {Tr::Chinese, "按 Enter 换行"},        {Tr::German, "Neue Zeile mit Enter"},
        {Tr::Turkish, "Enter ile yeni satır"}, {Tr::French, "Nouvelle ligne avec Entrée"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::newLineByCtrlEnter()
{
    static const Tr tr{
        {Tr::English, "New line by Ctrl+Enter"},    {Tr::Russian, "Новая строка по Ctrl+Enter"},
        {Tr::Chinese, "按 Ctrl+Enter 换行"},        {Tr::German, "Neue Zeile mit Strg+Enter"},
        {Tr::Turkish, "Ctrl+Enter ile yeni satır"}, {Tr::French, "Nouvelle ligne avec Ctrl+Entrée"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::newLineByShiftEnter()
{
    static const Tr tr{
        {Tr::English, "New line by Shift+Enter"},    {Tr::Russian, "Новая строка по Shift+Enter"},
        {Tr::Chinese, "按 Shift+Enter 换行"},        {Tr::German, "Neue Zeile mit Umschalt+Enter"},
        {Tr::Turkish, "Shift+Enter ile yeni satır"}, {Tr::French, "Nouvelle ligne avec Maj+Entrée"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::cut()
{
    // Each translation here must differ from the English word, or the text test fails.
    static const Tr tr{
        {Tr::English, "Cut"},         {Tr::Russian, "Вырезать"}, {Tr::Chinese, "剪切"},
        {Tr::German, "Ausschneiden"}, {Tr::Turkish, "Kes"},      {Tr::French, "Couper"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::copy()
{
    static const Tr tr{
        {Tr::English, "Copy"},    {Tr::Russian, "Копировать"}, {Tr::Chinese, "复制"},
        {Tr::German, "Kopieren"}, {Tr::Turkish, "Kopyala"},    {Tr::French, "Copier"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::paste()
{
    static const Tr tr{
        {Tr::English, "Paste"},   {Tr::Russian, "Вставить"}, {Tr::Chinese, "粘贴"},
        {Tr::German, "Einfügen"}, {Tr::Turkish, "Yapıştır"}, {Tr::French, "Coller"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::undo()
{
    static const Tr tr{
        {Tr::English, "Undo"},      {Tr::Russian, "Отменить"}, {Tr::Chinese, "撤销"},
        {Tr::German, "Rückgängig"}, {Tr::Turkish, "Geri al"},  {Tr::French, "Annuler"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::redo()
{
    static const Tr tr{
        {Tr::English, "Redo"},       {Tr::Russian, "Повторить"}, {Tr::Chinese, "重做"},
        {Tr::German, "Wiederholen"}, {Tr::Turkish, "Yinele"},    {Tr::French, "Rétablir"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::selectAll()
{
    // The English wording is pinned by a test, so a change here needs one there as well.
    static const Tr tr{
        {Tr::English, "Select All"}, {Tr::Russian, "Выделить всё"},
        {Tr::Chinese, "全选"},       {Tr::German, "Alles auswählen"},
        {Tr::Turkish, "Tümünü seç"}, {Tr::French, "Tout sélectionner"},
    };
    return tr.toString();
}

const QString& TextMessageEditorTexts::addWordToUserDictionary()
{
    // One entry to a line, as these captions are long; the order of entries follows the other
    // tables.
    static const Tr tr{
        {Tr::English, "Add word to user dictionary"},
        {Tr::Russian, "Добавить слово в словарь пользователя"},
        {Tr::Chinese, "将单词添加到用户词典"},
        {Tr::German, "Wort zum Benutzerwörterbuch hinzufügen"},
        {Tr::Turkish, "Sözcüğü kullanıcı sözlüğüne ekle"},
        {Tr::French, "Ajouter le mot au dictionnaire personnel"},
    };
    return tr.toString();
}
