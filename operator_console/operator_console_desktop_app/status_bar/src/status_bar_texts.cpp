/*
 * Holds the captions of the status bar in five languages. Each method keeps its table in a local
 * static, built on the first call, and asks it for the string anew on each call. Punctuation
 * belongs to the caption, because it differs: French has a space before the colon and Chinese uses
 * a full-width one. Callers add only a space and the value.
 */
#include "status_bar_texts.h"

#include "internationalization/tr.h"

namespace status_bar_impl {

const QString& StatusBarTexts::profile()
{
    static const Tr tr{
        {Tr::English, "Profile:"}, {Tr::Russian, "Профиль:"}, {Tr::Chinese, "配置文件："},
        {Tr::German, "Profil:"},   {Tr::French, "Profil :"},
    };
    return tr.toString();
}

const QString& StatusBarTexts::myChats()
{
    static const Tr tr{
        {Tr::English, "My Chats:"},   {Tr::Russian, "Мои чаты:"},  {Tr::Chinese, "我的聊天："},
        {Tr::German, "Meine Chats:"}, {Tr::French, "Mes chats :"},
    };
    return tr.toString();
}

const QString& StatusBarTexts::monitoredChats()
{
    static const Tr tr{
        {Tr::English, "Monitored chats:"},  {Tr::Russian, "Наблюдаемые чаты:"},
        {Tr::Chinese, "监控的聊天："},      {Tr::German, "Beobachtete Chats:"},
        {Tr::French, "Chats surveillés :"},
    };
    return tr.toString();
}

const QString& StatusBarTexts::visitors()
{
    static const Tr tr{
        {Tr::English, "Visitors:"}, {Tr::Russian, "Посетители:"}, {Tr::Chinese, "访客："},
        {Tr::German, "Besucher:"},  {Tr::French, "Visiteurs :"},
    };
    return tr.toString();
}

// Takes the place of visitors() in the same label during loading. The caller appends the number
// and "%...", so the caption ends without punctuation of its own.
const QString& StatusBarTexts::visitorsLoading()
{
    static const Tr tr{
        {Tr::English, "Visitors: Loading"},     {Tr::Russian, "Посетители: загрузка"},
        {Tr::Chinese, "访客：正在加载"},        {Tr::German, "Besucher: Laden"},
        {Tr::French, "Visiteurs : chargement"},
    };
    return tr.toString();
}

const QString& StatusBarTexts::onlineOperators()
{
    static const Tr tr{
        {Tr::English, "Online Operators:"},    {Tr::Russian, "Операторы в сети:"},
        {Tr::Chinese, "在线操作员："},         {Tr::German, "Operatoren online:"},
        {Tr::French, "Opérateurs en ligne :"},
    };
    return tr.toString();
}

const QString& StatusBarTexts::status()
{
    static const Tr tr{
        {Tr::English, "Status:"}, {Tr::Russian, "Статус:"}, {Tr::Chinese, "状态："},
        {Tr::German, "Status:"},  {Tr::French, "Statut :"},
    };
    return tr.toString();
}

// Used as the tooltip of the lock, with no value after it, hence no colon.
const QString& StatusBarTexts::secure()
{
    static const Tr tr{
        {Tr::English, "Secure"}, {Tr::Russian, "Защищено"}, {Tr::Chinese, "安全"},
        {Tr::German, "Sicher"},  {Tr::French, "Sécurisé"},
    };
    return tr.toString();
}

} // namespace status_bar_impl
