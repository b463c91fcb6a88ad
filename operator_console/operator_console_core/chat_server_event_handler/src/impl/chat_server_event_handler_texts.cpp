/*
 * Holds texts shown to the operator in five languages, one function per text. Each function builds
 * its table of translations once, on its first call, and asks that table for the string on every
 * call. Placeholders are left for the caller to fill.
 */
#include "chat_server_event_handler_texts.h"

#include "internationalization/tr.h"

const QString& ChatServerEventHandlerTexts::visitorIsCalling()
{
    // Static because the function returns a reference; a table that ended with the call could
    // leave that reference dangling. Each translation has to keep %1, or the nick name would be
    // missing in that language.
    static const Tr tr{
        {Tr::English, "Visitor %1 is calling..."}, {Tr::Russian, "Звонок от посетителя %1..."},
        {Tr::Chinese, "访客 %1 正在呼叫..."},      {Tr::German, "Besucher %1 ruft an..."},
        {Tr::French, "Visiteur %1 appelle..."},
    };
    return tr.toString();
}

const QString& ChatServerEventHandlerTexts::visitorCallAcceptedByOtherOperator()
{
    static const Tr tr{
        {Tr::English, "Visitor call accepted by other operator."},
        {Tr::Russian, "Звонок посетителя принят другим оператором."},
        {Tr::Chinese, "访客呼叫已经接受。"},
        {Tr::German, "Besucherruf von einem anderen Operator angenommen."},
        {Tr::French, "Appel du visiteur accepté par un autre agent."},
    };
    return tr.toString();
}

// A label only: the caller adds the blanks around it, the nick name and the full stop.
const QString& ChatServerEventHandlerTexts::visitorNickname()
{
    static const Tr tr{
        {Tr::English, "Visitor nickname:"},
        {Tr::Russian, "имя посетителя:"},
        {Tr::Chinese, "访问者昵称："},
        {Tr::German, "Nickname des Besuchers:"},
        {Tr::French, "Pseudonyme du visiteur :"},
    };
    return tr.toString();
}

const QString& ChatServerEventHandlerTexts::messageTooLarge()
{
    static const Tr tr{
        {Tr::English, "A message too large to show was dropped."},
        {Tr::Russian, "Сообщение слишком велико для показа и было отброшено."},
        {Tr::Chinese, "一条消息过大，无法显示，已丢弃。"},
        {Tr::German, "Eine Nachricht war zu groß zum Anzeigen und wurde verworfen."},
        {Tr::French, "Un message trop long pour être affiché a été ignoré."},
    };
    return tr.toString();
}
