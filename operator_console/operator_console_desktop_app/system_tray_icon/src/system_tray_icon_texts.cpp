/*
 * Holds the tray's texts in five languages and returns the one for the current language. Each
 * table is built on the first call and then kept, while the language is looked up on every call;
 * text already copied into a menu or tool tip does not change by itself.
 */
#include "system_tray_icon_texts.h"

#include "internationalization/tr.h"

namespace system_tray_icon_impl {

const QString& SystemTrayIconTexts::accountName()
{
    // The colon belongs to the text, since French puts a space before it and Chinese has a
    // full-width one. The tool tip adds a space and the value.
    static const Tr tr{
        {Tr::English, "Account Name:"},  {Tr::Russian, "Учётная запись:"},
        {Tr::Chinese, "账户名称："},     {Tr::German, "Kontoname:"},
        {Tr::French, "Nom du compte :"},
    };
    return tr.toString();
}

const QString& SystemTrayIconTexts::operatorLogin()
{
    static const Tr tr{
        {Tr::English, "Operator Login:"},        {Tr::Russian, "Логин оператора:"},
        {Tr::Chinese, "操作员登录名："},         {Tr::German, "Operator-Anmeldename:"},
        {Tr::French, "Identifiant opérateur :"},
    };
    return tr.toString();
}

const QString& SystemTrayIconTexts::status()
{
    static const Tr tr{
        {Tr::English, "Status:"}, {Tr::Russian, "Статус:"}, {Tr::Chinese, "状态："},
        {Tr::German, "Status:"},  {Tr::French, "Statut :"},
    };
    return tr.toString();
}

const QString& SystemTrayIconTexts::sslSecured()
{
    static const Tr tr{
        {Tr::English, "(SSL Secured)"},     {Tr::Russian, "(защищено SSL)"},
        {Tr::Chinese, "（SSL 安全连接）"},  {Tr::German, "(SSL-gesichert)"},
        {Tr::French, "(sécurisé par SSL)"},
    };
    return tr.toString();
}

// No colon here, unlike status: this is a submenu's title, not a caption before a value.
const QString& SystemTrayIconTexts::myStatus()
{
    static const Tr tr{
        {Tr::English, "My Status"},  {Tr::Russian, "Мой статус"}, {Tr::Chinese, "我的状态"},
        {Tr::German, "Mein Status"}, {Tr::French, "Mon statut"},
    };
    return tr.toString();
}

} // namespace system_tray_icon_impl
