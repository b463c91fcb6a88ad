/*
 * Holds short interface texts in English, Russian, Chinese, German and French. Each function keeps
 * its table in a static local, built on the first call and kept until the program ends, and
 * returns the string that Tr::toString gives. As the result is a reference, which may point into
 * the table, the table must not become an ordinary local. MyDisplayPresenceStatus::displayName
 * passes the status texts on in the same way.
 */
#include "view_commons_texts.h"

#include "internationalization/tr.h"

// Also shown just after the login, while the own presence still reads Offline.
const QString& ViewCommonsTexts::authenticating()
{
    static const Tr tr{
        {Tr::English, "Authenticating"},  {Tr::Russian, "Аутентификация"},
        {Tr::Chinese, "正在验证"},        {Tr::German, "Authentifizierung"},
        {Tr::French, "Authentification"},
    };
    return tr.toString();
}

// The translations carry the sense and not the word: the Russian text says that someone is not at
// their place.
const QString& ViewCommonsTexts::away()
{
    static const Tr tr{
        {Tr::English, "Away"},    {Tr::Russian, "Нет на месте"}, {Tr::Chinese, "离开"},
        {Tr::German, "Abwesend"}, {Tr::French, "Absent"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"},   {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbrechen"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

// A phrase of its own and not cancel() joined with login(), as the word order differs: German puts
// the verb last, "Anmeldung abbrechen".
const QString& ViewCommonsTexts::cancelLogin()
{
    static const Tr tr{
        {Tr::English, "Cancel Login"},
        {Tr::Russian, "Отменить вход"},
        {Tr::Chinese, "取消登录"},
        {Tr::German, "Anmeldung abbrechen"},
        {Tr::French, "Annuler la connexion"},
    };
    return tr.toString();
}

// German and French are listed although they equal the English, so that the table names all five
// languages like the others.
const QString& ViewCommonsTexts::chats()
{
    static const Tr tr{
        {Tr::English, "Chats"}, {Tr::Russian, "Чаты"}, {Tr::Chinese, "聊天"},
        {Tr::German, "Chats"},  {Tr::French, "Chats"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::choosingServer()
{
    static const Tr tr{
        {Tr::English, "Choosing server"}, {Tr::Russian, "Выбор сервера"},
        {Tr::Chinese, "正在选择服务器"},  {Tr::German, "Serverauswahl"},
        {Tr::French, "Choix du serveur"},
    };
    return tr.toString();
}

// Covers two network states, GettingChatWebConfig and Connecting.
const QString& ViewCommonsTexts::connecting()
{
    static const Tr tr{
        {Tr::English, "Connecting"},        {Tr::Russian, "Подключение"},
        {Tr::Chinese, "正在连接"},          {Tr::German, "Verbindungsaufbau"},
        {Tr::French, "Connexion en cours"},
    };
    return tr.toString();
}

// The single ampersand suits plain text such as a table header. A Qt button or menu reads it as a
// shortcut mark and needs it doubled.
const QString& ViewCommonsTexts::dateAndTime()
{
    static const Tr tr{
        {Tr::English, "Date & Time"},    {Tr::Russian, "Дата и время"}, {Tr::Chinese, "日期和时间"},
        {Tr::German, "Datum & Uhrzeit"}, {Tr::French, "Date et heure"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::details()
{
    static const Tr tr{
        {Tr::English, "Details"}, {Tr::Russian, "Подробности"}, {Tr::Chinese, "详情"},
        {Tr::German, "Details"},  {Tr::French, "Détails"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::events()
{
    static const Tr tr{
        {Tr::English, "Events"},    {Tr::Russian, "События"},   {Tr::Chinese, "事件"},
        {Tr::German, "Ereignisse"}, {Tr::French, "Événements"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::information()
{
    static const Tr tr{
        {Tr::English, "Information"}, {Tr::Russian, "Информация"}, {Tr::Chinese, "信息"},
        {Tr::German, "Information"},  {Tr::French, "Information"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Местоположение"}, {Tr::Chinese, "位置"},
        {Tr::German, "Standort"},  {Tr::French, "Emplacement"},
    };
    return tr.toString();
}

// The act of logging in, not an account name: the Russian, German and French texts are verbs, so
// this does not fit as the label of a user name field.
const QString& ViewCommonsTexts::login()
{
    static const Tr tr{
        {Tr::English, "Login"},   {Tr::Russian, "Войти"},       {Tr::Chinese, "登录"},
        {Tr::German, "Anmelden"}, {Tr::French, "Se connecter"},
    };
    return tr.toString();
}

// Pairs with login() and keeps its verb forms; change the two together.
const QString& ViewCommonsTexts::logout()
{
    static const Tr tr{
        {Tr::English, "Logout"},  {Tr::Russian, "Выйти"},         {Tr::Chinese, "注销"},
        {Tr::German, "Abmelden"}, {Tr::French, "Se déconnecter"},
    };
    return tr.toString();
}

// Serves both SteadyOffline and TemporaryFailureOffline, and is what displayName falls back to for
// an unexpected value.
const QString& ViewCommonsTexts::offline()
{
    static const Tr tr{
        {Tr::English, "Offline"}, {Tr::Russian, "Не в сети"}, {Tr::Chinese, "离线"},
        {Tr::German, "Offline"},  {Tr::French, "Hors ligne"},
    };
    return tr.toString();
}

// As a status it needs both a login and an Online presence; a working connection alone does not
// show it.
const QString& ViewCommonsTexts::online()
{
    static const Tr tr{
        {Tr::English, "Online"}, {Tr::Russian, "В сети"},  {Tr::Chinese, "在线"},
        {Tr::German, "Online"},  {Tr::French, "En ligne"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::options()
{
    static const Tr tr{
        {Tr::English, "Options"}, {Tr::Russian, "Настройки"}, {Tr::Chinese, "选项"},
        {Tr::German, "Optionen"}, {Tr::French, "Options"},
    };
    return tr.toString();
}

// Stored whole, as a reference cannot be returned to a string joined from options() and dots. A
// word changed there must be changed here too. The dots are three full stops, not the single
// ellipsis character.
const QString& ViewCommonsTexts::optionsEllipsis()
{
    static const Tr tr{
        {Tr::English, "Options..."}, {Tr::Russian, "Настройки..."}, {Tr::Chinese, "选项..."},
        {Tr::German, "Optionen..."}, {Tr::French, "Options..."},
    };
    return tr.toString();
}

// Kept apart from connecting(), since the Reconnecting network state has a status of its own.
const QString& ViewCommonsTexts::reconnecting()
{
    static const Tr tr{
        {Tr::English, "Reconnecting"}, {Tr::Russian, "Переподключение"},
        {Tr::Chinese, "正在重新连接"}, {Tr::German, "Wiederverbindung"},
        {Tr::French, "Reconnexion"},
    };
    return tr.toString();
}

const QString& ViewCommonsTexts::team()
{
    static const Tr tr{
        {Tr::English, "Team"}, {Tr::Russian, "Команда"}, {Tr::Chinese, "团队"},
        {Tr::German, "Team"},  {Tr::French, "Équipe"},
    };
    return tr.toString();
}

// A plural for a heading, not for use after a number: Russian needs another ending after 5,
// "посетителей".
const QString& ViewCommonsTexts::visitors()
{
    static const Tr tr{
        {Tr::English, "Visitors"}, {Tr::Russian, "Посетители"}, {Tr::Chinese, "访客"},
        {Tr::German, "Besucher"},  {Tr::French, "Visiteurs"},
    };
    return tr.toString();
}
