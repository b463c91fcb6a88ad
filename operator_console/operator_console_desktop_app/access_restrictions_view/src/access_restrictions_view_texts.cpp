/*
 * Supplies the strings of the blocked addresses window in English, Russian, Chinese, German and
 * French. Every method follows the same pattern: a static Tr local to the function holds the five
 * translations, and toString() picks the one to return. A new language means one more entry in
 * each of these tables.
 */
#include "access_restrictions_view_texts.h"

#include "internationalization/tr.h"

// Serves as the window title, which the dialog sets once in its constructor.
const QString& AccessRestrictionsViewTexts::blockedIps()
{
    // Built on the first call and kept until the program ends. A Tr that was not static would be
    // rebuilt on each call and could leave the returned reference dangling.
    static const Tr tr{
        {Tr::English, "Blocked IPs"}, {Tr::Russian, "Заблокированные IP"},
        {Tr::Chinese, "已屏蔽的 IP"}, {Tr::German, "Gesperrte IPs"},
        {Tr::French, "IP bloquées"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::blockedIpsPlaceholder()
{
    static const Tr tr{
        {Tr::English, "The list of IPs blocked in your account will be displayed in this window"},
        {Tr::Russian, "В этом окне будет показан список IP, заблокированных в вашем аккаунте"},
        {Tr::Chinese, "此窗口将显示您的帐户中已屏蔽的 IP 列表"},
        {Tr::German,
         "In diesem Fenster wird die Liste der in Ihrem Konto gesperrten IPs angezeigt"},
        {Tr::French, "La liste des IP bloquées dans votre compte s'affichera dans cette fenêtre"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"},   {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbrechen"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::error()
{
    // The separator is part of each translation, since spacing differs: French has a blank before
    // the colon as well, and Chinese uses a full-width colon that brings its own space.
    static const Tr tr{
        {Tr::English, "Error: "}, {Tr::Russian, "Ошибка: "}, {Tr::Chinese, "错误："},
        {Tr::German, "Fehler: "}, {Tr::French, "Erreur : "},
    };
    return tr.toString();
}

// Unlike error(), this has no trailing blank, so text placed directly behind it would touch the
// colon.
const QString& AccessRestrictionsViewTexts::ipAddress()
{
    static const Tr tr{
        {Tr::English, "IP address:"}, {Tr::Russian, "IP-адрес:"},   {Tr::Chinese, "IP 地址："},
        {Tr::German, "IP-Adresse:"},  {Tr::French, "Adresse IP :"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::search()
{
    static const Tr tr{
        {Tr::English, "Search"}, {Tr::Russian, "Поиск"},     {Tr::Chinese, "搜索"},
        {Tr::German, "Suchen"},  {Tr::French, "Rechercher"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::unblock()
{
    static const Tr tr{
        {Tr::English, "Unblock"},   {Tr::Russian, "Разблокировать"}, {Tr::Chinese, "解除屏蔽"},
        {Tr::German, "Entsperren"}, {Tr::French, "Débloquer"},
    };
    return tr.toString();
}

// Tooltip of the button in an address row. unblockThisIpAddress() is the question form and a text
// of its own.
const QString& AccessRestrictionsViewTexts::unblockThisIp()
{
    static const Tr tr{
        {Tr::English, "Unblock this IP"},   {Tr::Russian, "Разблокировать этот IP"},
        {Tr::Chinese, "解除屏蔽此 IP"},     {Tr::German, "Diese IP entsperren"},
        {Tr::French, "Débloquer cette IP"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::unblockThisIpAddress()
{
    // The question mark belongs to the translation: French puts a blank before it, Chinese uses
    // the full-width form.
    static const Tr tr{
        {Tr::English, "Unblock this IP address?"},
        {Tr::Russian, "Разблокировать этот IP-адрес?"},
        {Tr::Chinese, "解除屏蔽此 IP 地址？"},
        {Tr::German, "Diese IP-Adresse entsperren?"},
        {Tr::French, "Débloquer cette adresse IP ?"},
    };
    return tr.toString();
}

const QString& AccessRestrictionsViewTexts::unblockingIp()
{
    // The three dots are included in all five languages, so a caller adds none.
    static const Tr tr{
        {Tr::English, "Unblocking IP..."},    {Tr::Russian, "Разблокировка IP..."},
        {Tr::Chinese, "正在解除屏蔽 IP..."},  {Tr::German, "IP wird entsperrt..."},
        {Tr::French, "Déblocage de l'IP..."},
    };
    return tr.toString();
}
