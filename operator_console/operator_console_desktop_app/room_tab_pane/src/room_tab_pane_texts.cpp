/*
 * Holds the pane's wording in English, Russian, Chinese, German and French. Each text function
 * builds its table of translations once, on the first call, and returns what the table gives as a
 * string. A new text needs its own function and an entry in the list at the end.
 */
#include "room_tab_pane_texts.h"

#include "internationalization/tr.h"

const QString& RoomTabPaneTexts::myChats()
{
    // Static because a reference is returned: a string kept in a local table would be gone after
    // the return.
    static const Tr tr{
        {Tr::English, "My Chats"},   {Tr::Russian, "Мои чаты"},       {Tr::Chinese, "我的对话"},
        {Tr::German, "Meine Chats"}, {Tr::French, "Mes discussions"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::monitoredChats()
{
    // The section header adds the room count to its own copy, so the translations carry no number.
    static const Tr tr{
        {Tr::English, "Monitored Chats"},
        {Tr::Russian, "Наблюдаемые чаты"},
        {Tr::Chinese, "监看的对话"},
        {Tr::German, "Beobachtete Chats"},
        {Tr::French, "Discussions surveillées"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::acceptCall()
{
    static const Tr tr{
        {Tr::English, "Accept Call"},   {Tr::Russian, "Принять вызов"},   {Tr::Chinese, "接受呼叫"},
        {Tr::German, "Anruf annehmen"}, {Tr::French, "Accepter l'appel"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::acceptThisCall()
{
    static const Tr tr{
        {Tr::English, "Accept this call"},  {Tr::Russian, "Принять этот вызов"},
        {Tr::Chinese, "接受此呼叫"},        {Tr::German, "Diesen Anruf annehmen"},
        {Tr::French, "Accepter cet appel"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::joinChat()
{
    static const Tr tr{
        {Tr::English, "Join Chat"},
        {Tr::Russian, "Войти в чат"},
        {Tr::Chinese, "加入对话"},
        {Tr::German, "Chat beitreten"},
        {Tr::French, "Rejoindre la discussion"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::joinThisChat()
{
    static const Tr tr{
        {Tr::English, "Join this Chat"},
        {Tr::Russian, "Войти в этот чат"},
        {Tr::Chinese, "加入此对话"},
        {Tr::German, "Diesem Chat beitreten"},
        {Tr::French, "Rejoindre cette discussion"},
    };
    return tr.toString();
}

const QString& RoomTabPaneTexts::youPrefixedMessage()
{
    // Each translation has to keep %1, or the message would have no place to go. Punctuation is
    // part of the translation: Chinese has a full-width colon, French a space before it.
    static const Tr tr{
        {Tr::English, "You: %1"}, {Tr::Russian, "Вы: %1"},   {Tr::Chinese, "您：%1"},
        {Tr::German, "Sie: %1"},  {Tr::French, "Vous : %1"},
    };
    return tr.toString();
}

QList<std::function<const QString&()>> RoomTabPaneTexts::all()
{
    // Functions rather than strings, so a caller gets the text at the moment it calls. The list is
    // kept by hand: a function left out here still works but is missed by whoever walks the list.
    return {myChats,  monitoredChats, acceptCall,        acceptThisCall,
            joinChat, joinThisChat,   youPrefixedMessage};
}
