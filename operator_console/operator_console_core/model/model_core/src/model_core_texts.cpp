/*
 * Supplies translated texts, each from a table that is a static local of its function: it is built
 * on the first call and reused afterwards. Some texts are whole sentences, while others are
 * fragments that Room and OperatorPool join with names and blanks, so their punctuation and
 * placeholders have to fit the joining code.
 */
#include "model_core_texts.h"

#include "internationalization/tr.h"

// Room::setStatus uses this when a call goes from VisitorCalling to Regular. The sentence ends
// with its own full stop because the nickname part may follow it.
const QString& ModelCoreTexts::visitorCallAccepted()
{
    static const Tr tr{
        {Tr::English, "Visitor call accepted."},    {Tr::Russian, "Звонок посетителя принят."},
        {Tr::Chinese, "访问者呼叫已接受。"},        {Tr::German, "Besucherruf wurde angenommen."},
        {Tr::French, "Appel du visiteur accepté."},
    };
    return tr.toString();
}

// Used for the warning when a room's status becomes VisitorMissed; the same nickname part may
// follow.
const QString& ModelCoreTexts::visitorCallMissed()
{
    static const Tr tr{
        {Tr::English, "Visitor call missed."},
        {Tr::Russian, "Звонок посетителя пропущен."},
        {Tr::Chinese, "访问者丢失。"},
        {Tr::German, "Besucheranruf wurde verpasst."},
        {Tr::French, "Appel du visiteur manqué."},
    };
    return tr.toString();
}

// The colon belongs to the text, as French puts a blank before it. Room adds the blanks around the
// label, the name and the closing full stop.
const QString& ModelCoreTexts::nickname()
{
    static const Tr tr{
        {Tr::English, "Nickname:"}, {Tr::Russian, "Имя:"},        {Tr::Chinese, "昵称："},
        {Tr::German, "Name:"},      {Tr::French, "Pseudonyme :"},
    };
    return tr.toString();
}

const QString& ModelCoreTexts::cannotInitiateProactiveChatTitle()
{
    static const Tr tr{
        {Tr::English, "Cannot Initiate Proactive Chat"},
        {Tr::Russian, "Невозможно инициировать приглашение в чат"},
        {Tr::Chinese, "无法启动主动聊天"},
        {Tr::German, "Senden der Chat-Einladung ist unmöglich"},
        {Tr::French, "Impossible d'initier un chat proactif"},
    };
    return tr.toString();
}

// Chinese, German and French read the same as the title here, so the two cannot be told apart by
// their text in those languages.
const QString& ModelCoreTexts::cannotInitiateProactiveChat()
{
    static const Tr tr{
        {Tr::English, "Cannot initiate proactive chat."},
        {Tr::Russian, "Невозможно инициировать приглашение в чат."},
        {Tr::Chinese, "无法启动主动聊天"},
        {Tr::German, "Senden der Chat-Einladung ist unmöglich"},
        {Tr::French, "Impossible d'initier un chat proactif"},
    };
    return tr.toString();
}

// The German and French entries are each two adjacent literals joined by the compiler; the blank
// at the end of the first half keeps the words apart.
const QString& ModelCoreTexts::proactiveChatNotPossibleWhenAway()
{
    static const Tr tr{
        {Tr::English,
         "Initiating Proactive Chat is not possible when Quillmere Console is in Away status."},
        {Tr::Russian,
         "Приглашение в чат невозможно, когда Quillmere Console в режиме \"Нет на месте\"."},
        {Tr::Chinese, "当 Quillmere Console 处于离开状态时，无法启动主动聊天。"},
        {Tr::German, "Es ist unmöglich eine Chat-Einladung zu senden, wenn sich "
                     "Quillmere Console im Abwesenheitsstatus befindet"},
        {Tr::French, "Il n'est pas possible d'initier un chat proactif lorsque le statut de "
                     "Quillmere Console est Absent."},
    };
    return tr.toString();
}

const QString& ModelCoreTexts::pleaseChangeConsoleStatusToOnlineFirst()
{
    static const Tr tr{
        {Tr::English, "Please change the console status to Online first."},
        {Tr::Russian, "Пожалуйста, сначала переключитесь в режим \"В сети\"."},
        {Tr::Chinese, "请先将控制台状态更改为在线。"},
        {Tr::German, "Bitte ändern Sie den Konsolenstatus zuerst auf Online"},
        {Tr::French, "Veuillez d'abord passer en mode En ligne."},
    };
    return tr.toString();
}

const QString& ModelCoreTexts::visitorAlreadyChattingWithOtherOperators()
{
    static const Tr tr{
        {Tr::English, "This visitor is already chatting with other operator(s)."},
        {Tr::Russian, "Этот посетитель уже в чате с другим оператором."},
        {Tr::Chinese, "此访问者已在与其他操作员聊天。"},
        {Tr::German, "Dieser Besucher chattet bereits mit einem anderen Operator"},
        {Tr::French, "Ce visiteur est déjà en chat avec un autre agent."},
    };
    return tr.toString();
}

// Every translation must keep "%1", which OperatorPool fills through QString::arg; without it the
// notice would not say who changed. The status name is appended last in every language, which is
// why the Russian and German entries are worded as labels ending in a colon.
const QString& ModelCoreTexts::operatorIsNow()
{
    static const Tr tr{
        {Tr::English, "Operator %1 is now"}, {Tr::Russian, "Статус оператора %1:"},
        {Tr::Chinese, "操作员 %1 现在"},     {Tr::German, "Mitarbeiterstatus %1:"},
        {Tr::French, "Agent %1 est"},
    };
    return tr.toString();
}
