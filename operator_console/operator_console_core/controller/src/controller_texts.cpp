/*
 * Builds each operator text once, as a function-local table with one entry per language, and
 * returns a reference to the string that the table gives for display. Callers fill "%1" afterwards
 * with arg(), which makes a new string and leaves the shared one as it is.
 */
#include "controller_texts.h"

#include "internationalization/tr.h"

const QString& ControllerTexts::chatInvitationIsBlocked()
{
    // Static, because the function hands out a reference and not a copy: an ordinary local table
    // would be gone by the time the caller reads the text.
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
    // Each translation must keep its "%1": arg() on a text without a marker only logs a warning,
    // and the login would be missing. With the login "acme" the English text ends in: account:
    // "acme".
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
    // The nick name goes in with a single arg() call, so a "%1" typed into the nick name itself is
    // not replaced again. A second marker would call for the arg() overload that takes both values
    // at once.
    static const Tr tr{
        {Tr::English, "Visitor call ignored. Nickname: \"%1\"."},
        {Tr::Russian, "Звонок посетителя \"%1\" проигнорирован."},
        {Tr::Chinese, "访客呼叫被忽略。昵称：\"%1\"。"},
        {Tr::German, "Besucheranruf ignoriert. Spitzname: \"%1\"."},
        {Tr::French, "Appel du visiteur ignoré. Pseudonyme : \"%1\"."},
    };
    return tr.toString();
}

const QString& ControllerTexts::messagesNotDelivered()
{
    // Each translation ends in a colon because the undelivered texts follow it; Chinese uses the
    // full-width one and French puts a space before it.
    static const Tr tr{
        {Tr::English, "These messages could not be delivered:"},
        {Tr::Russian, "Эти сообщения не удалось доставить:"},
        {Tr::Chinese, "以下消息无法送达："},
        {Tr::German, "Diese Nachrichten konnten nicht zugestellt werden:"},
        {Tr::French, "Ces messages n'ont pas pu être remis :"},
    };
    return tr.toString();
}

const QString& ControllerTexts::messagesNotDeliveredTitle()
{
    static const Tr tr{
        {Tr::English, "Messages not delivered"},
        {Tr::Russian, "Сообщения не доставлены"},
        {Tr::Chinese, "消息未送达"},
        {Tr::German, "Nachrichten nicht zugestellt"},
        {Tr::French, "Messages non remis"},
    };
    return tr.toString();
}

const QString& ControllerTexts::messagesNotDeliveredRoomGone()
{
    // Adjacent literals are joined without a separator, so the space before each break is part of
    // the text: without it the English would read "Theirchats".
    static const Tr tr{
        {Tr::English, "The connection was lost and these messages were not delivered. Their "
                      "chats had ended when the connection came back:"},
        {Tr::Russian, "Соединение было потеряно, и эти сообщения не были доставлены. Их чаты "
                      "завершились до восстановления соединения:"},
        {Tr::Chinese, "连接中断，以下消息未送达。连接恢复时，它们所在的聊天已结束："},
        {Tr::German, "Die Verbindung war unterbrochen, und diese Nachrichten wurden nicht "
                     "zugestellt. Ihre Chats waren beendet, als die Verbindung zurückkam:"},
        {Tr::French, "La connexion a été perdue et ces messages n'ont pas été remis. Leurs "
                     "discussions étaient terminées au retour de la connexion :"},
    };
    return tr.toString();
}
