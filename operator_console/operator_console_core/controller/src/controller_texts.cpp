#include "controller_texts.h"

#include "internationalization/tr.h"

const QString& ControllerTexts::chatInvitationIsBlocked()
{
    static const Tr tr{
        {Tr::English, "Chat invitation is blocked"},
        {Tr::Russian, "Приглашение в чат заблокировано"},
        {Tr::Chinese, "聊天邀请被阻止"},
        {Tr::German, "Die Chat-Einladungsfunktion ist gesperrt"},
        {Tr::French, "L'invitation au chat est bloquée"},
    };
    return tr.toString();
}

const QString& ControllerTexts::chatInvitationFeatureIsBlockedForAccount()
{
    static const Tr tr{
        {Tr::English, "Chat invitation feature is blocked for account: \"%1\"."},
        {Tr::Russian, "Функция приглашения в чат заблокирована для учетной записи: \"%1\"."},
        {Tr::Chinese, "聊天邀请功能被阻止用于帐户：“%1”。"},
        {Tr::German, "Die Chat-Einladungsfunktion ist für das Konto \"%1\" gesperrt."},
        {Tr::French, "La fonction d'invitation au chat est bloquée pour le compte : \"%1\""},
    };
    return tr.toString();
}

const QString& ControllerTexts::visitorCallIgnored()
{
    static const Tr tr{
        {Tr::English, "Visitor call ignored. Nickname: \"%1\"."},
        {Tr::Russian, "Звонок посетителя \"%1\" проигнорирован."},
        {Tr::Chinese, "访客呼叫被忽略。昵称：\"%1\"。"},
        {Tr::German, "Besucheranruf ignoriert. Spitzname: \"%1\"."},
        {Tr::French, "Appel du visiteur ignoré. Pseudonyme : \"%1\"."},
    };
    return tr.toString();
}
