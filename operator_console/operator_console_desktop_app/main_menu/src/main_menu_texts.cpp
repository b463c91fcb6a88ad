/*
 * Supplies the menu titles, each from a table of five languages. A getter looks up the current
 * language on each call, while the menus read their titles in their constructors; so the language
 * has to be set before the menus are built.
 */
#include "main_menu_texts.h"

#include "internationalization/tr.h"

namespace main_menu_impl {

const QString& MainMenuTexts::file()
{
    // The table is a static local, built on the first call and kept until the program ends, which
    // lets the getter return a reference instead of a copy. The other getters work the same way.
    static const Tr tr{
        {Tr::English, "File"}, {Tr::Russian, "Файл"},   {Tr::Chinese, "文件"},
        {Tr::German, "Datei"}, {Tr::French, "Fichier"},
    };
    return tr.toString();
}

const QString& MainMenuTexts::view()
{
    static const Tr tr{
        {Tr::English, "View"},   {Tr::Russian, "Вид"},      {Tr::Chinese, "视图"},
        {Tr::German, "Ansicht"}, {Tr::French, "Affichage"},
    };
    return tr.toString();
}

const QString& MainMenuTexts::room()
{
    static const Tr tr{
        {Tr::English, "Room"}, {Tr::Russian, "Комната"}, {Tr::Chinese, "聊天室"},
        {Tr::German, "Raum"},  {Tr::French, "Salon"},
    };
    return tr.toString();
}

const QString& MainMenuTexts::tools()
{
    static const Tr tr{
        {Tr::English, "Tools"},    {Tr::Russian, "Инструменты"}, {Tr::Chinese, "工具"},
        {Tr::German, "Werkzeuge"}, {Tr::French, "Outils"},
    };
    return tr.toString();
}

const QString& MainMenuTexts::help()
{
    static const Tr tr{
        {Tr::English, "Help"}, {Tr::Russian, "Справка"}, {Tr::Chinese, "帮助"},
        {Tr::German, "Hilfe"}, {Tr::French, "Aide"},
    };
    return tr.toString();
}

const QString& MainMenuTexts::diagnostics()
{
    static const Tr tr{
        {Tr::English, "Diagnostics"}, {Tr::Russian, "Диагностика"}, {Tr::Chinese, "诊断"},
        {Tr::German, "Diagnose"},     {Tr::French, "Diagnostic"},
    };
    return tr.toString();
}

// Titles the submenu inside the File menu, not one of the six main menus.
const QString& MainMenuTexts::myStatus()
{
    static const Tr tr{
        {Tr::English, "My Status"},  {Tr::Russian, "Мой статус"}, {Tr::Chinese, "我的状态"},
        {Tr::German, "Mein Status"}, {Tr::French, "Mon statut"},
    };
    return tr.toString();
}

} // namespace main_menu_impl
