/*
 * Supplies the view context's user-visible strings in five languages. Each function keeps its
 * translations in a local static table, built on the first call, and returns a reference to the
 * text for the language that is current at the time of the call.
 */
#include "view_context_texts.h"

#include "internationalization/tr.h"

const QString& ViewContextTexts::youMustBeLoggedIn()
{
    static const Tr tr{
        {Tr::English, "You must be logged in to perform this action"},
        {Tr::Russian, "Для этого действия нужно войти в систему"},
        {Tr::Chinese, "您必须登录才能执行此操作"},
        {Tr::German, "Sie müssen angemeldet sein, um diese Aktion auszuführen"},
        {Tr::French, "Vous devez être connecté pour effectuer cette action"},
    };
    return tr.toString();
}

const QString& ViewContextTexts::optionDisabledForYou()
{
    // Neighbouring literals are joined into one string, so the space before each break is part of
    // the German and French texts.
    static const Tr tr{
        {Tr::English,
         "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::Russian,
         "Эта функция сейчас отключена для вас, её может включить администратор аккаунта"},
        {Tr::Chinese, "此选项目前对您禁用，可由账户管理员启用"},
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom "
                     "Kontoadministrator aktiviert werden"},
        {Tr::French, "Cette option est actuellement désactivée pour vous et peut être activée "
                     "par l'administrateur du compte"},
    };
    return tr.toString();
}

// The number is spelled out in every translation, so a change to the limit that
// ViewContext::canEditTextMessage applies needs all five texts changed with it.
const QString& ViewContextTexts::youCanEditThreeLatestTextMessages()
{
    static const Tr tr{
        {Tr::English, "You can edit three latest text messages"},
        {Tr::Russian, "Можно редактировать три последних сообщения"},
        {Tr::Chinese, "您可以编辑最近的三条消息"},
        {Tr::German, "Sie können die drei letzten Nachrichten bearbeiten"},
        {Tr::French, "Vous pouvez modifier les trois derniers messages"},
    };
    return tr.toString();
}

// Worded as a yes-or-no question, unlike the other texts, which give a reason.
const QString& ViewContextTexts::closeWithUndeliveredTexts()
{
    static const Tr tr{
        {Tr::English, "Some messages have not been delivered yet. Close anyway?"},
        {Tr::Russian, "Некоторые сообщения ещё не доставлены. Всё равно закрыть?"},
        {Tr::Chinese, "部分消息尚未送达。仍要关闭吗？"},
        {Tr::German, "Einige Nachrichten wurden noch nicht zugestellt. Trotzdem schließen?"},
        {Tr::French, "Certains messages n'ont pas encore été remis. Fermer quand même ?"},
    };
    return tr.toString();
}
