/*
 * Supplies the texts of the room details page in English, Russian, Chinese, German and French.
 * Each method keeps its translations in a static table, built on the first call, and returns a
 * reference to the string that the table gives. The methods do not depend on one another. Some
 * texts are templates with a "%1" that the caller fills in, and three of these are joined into the
 * default file name, so their spaces and full stops have to fit together.
 */
#include "impl/room_details_dialog_texts.h"

#include "internationalization/tr.h"

namespace room_details_dialog {

// The table is static here and in the methods below because they return a reference: with an
// ordinary local table, it could refer to an object destroyed on return.
const QString& RoomDetailsDialogTexts::browser()
{
    static const Tr tr{
        {Tr::English, "Browser"}, {Tr::Russian, "Браузер"},   {Tr::Chinese, "浏览器"},
        {Tr::German, "Browser"},  {Tr::French, "Navigateur"},
    };
    return tr.toString();
}

// The name needs its suffix, since "operator" alone is a reserved word in C++.
const QString& RoomDetailsDialogTexts::operatorLabel()
{
    static const Tr tr{
        {Tr::English, "Operator"}, {Tr::Russian, "Оператор"}, {Tr::Chinese, "操作员"},
        {Tr::German, "Operator"},  {Tr::French, "Agent"},
    };
    return tr.toString();
}

// Label of the action that copies the whole page, as against the selected part.
const QString& RoomDetailsDialogTexts::copyRoomDetailsToClipboard()
{
    static const Tr tr{
        {Tr::English, "Copy room details to clipboard"},
        {Tr::Russian, "Копировать сведения о комнате в буфер обмена"},
        {Tr::Chinese, "复制聊天室详情到剪贴板"},
        {Tr::German, "Raumdetails in die Zwischenablage kopieren"},
        {Tr::French, "Copier les détails du salon dans le presse-papiers"},
    };
    return tr.toString();
}

// Label of the menu entry that appears only while some text is selected.
const QString& RoomDetailsDialogTexts::copySelectedTextToClipboard()
{
    static const Tr tr{
        {Tr::English, "Copy selected text to clipboard"},
        {Tr::Russian, "Копировать выделенный текст в буфер обмена"},
        {Tr::Chinese, "复制所选文本到剪贴板"},
        {Tr::German, "Markierten Text in die Zwischenablage kopieren"},
        {Tr::French, "Copier le texte sélectionné dans le presse-papiers"},
    };
    return tr.toString();
}

// Text of the button under the page. It triggers the same action as copyRoomDetailsToClipboard()
// labels, only in fewer words.
const QString& RoomDetailsDialogTexts::copyToClipboard()
{
    static const Tr tr{
        {Tr::English, "Copy to clipboard"},
        {Tr::Russian, "Копировать в буфер обмена"},
        {Tr::Chinese, "复制到剪贴板"},
        {Tr::German, "In die Zwischenablage kopieren"},
        {Tr::French, "Copier dans le presse-papiers"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::currentPage()
{
    static const Tr tr{
        {Tr::English, "Current page"}, {Tr::Russian, "Текущая страница"},
        {Tr::Chinese, "当前页面"},     {Tr::German, "Aktuelle Seite"},
        {Tr::French, "Page actuelle"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::departments()
{
    static const Tr tr{
        {Tr::English, "Departments"}, {Tr::Russian, "Отделы"},  {Tr::Chinese, "部门"},
        {Tr::German, "Abteilungen"},  {Tr::French, "Services"},
    };
    return tr.toString();
}

// German and French differ only in the capital "M", so the two entries are not duplicates.
const QString& RoomDetailsDialogTexts::email()
{
    static const Tr tr{
        {Tr::English, "Email"}, {Tr::Russian, "Эл. почта"}, {Tr::Chinese, "电子邮件"},
        {Tr::German, "E-Mail"}, {Tr::French, "E-mail"},
    };
    return tr.toString();
}

// Shown whenever saveText() returns false, whether opening, writing or committing failed, so it
// names no cause. The space before the French exclamation mark follows French typography and
// should stay.
const QString& RoomDetailsDialogTexts::fileCannotBeSaved()
{
    static const Tr tr{
        {Tr::English, "File cannot be saved!"},
        {Tr::Russian, "Не удалось сохранить файл!"},
        {Tr::Chinese, "无法保存文件！"},
        {Tr::German, "Die Datei kann nicht gespeichert werden!"},
        {Tr::French, "Impossible d'enregistrer le fichier !"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::fullName()
{
    static const Tr tr{
        {Tr::English, "Full name"},         {Tr::Russian, "Полное имя"}, {Tr::Chinese, "全名"},
        {Tr::German, "Vollständiger Name"}, {Tr::French, "Nom complet"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::host()
{
    static const Tr tr{
        {Tr::English, "Host"}, {Tr::Russian, "Хост"}, {Tr::Chinese, "主机"},
        {Tr::German, "Host"},  {Tr::French, "Hôte"},
    };
    return tr.toString();
}

// The abbreviation is the same in all five languages, yet each has an entry, as in the other
// tables.
const QString& RoomDetailsDialogTexts::ip()
{
    static const Tr tr{
        {Tr::English, "IP"}, {Tr::Russian, "IP"}, {Tr::Chinese, "IP"},
        {Tr::German, "IP"},  {Tr::French, "IP"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::localTime()
{
    static const Tr tr{
        {Tr::English, "Local time"}, {Tr::Russian, "Местное время"}, {Tr::Chinese, "当地时间"},
        {Tr::German, "Ortszeit"},    {Tr::French, "Heure locale"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Местоположение"}, {Tr::Chinese, "位置"},
        {Tr::German, "Standort"},  {Tr::French, "Emplacement"},
    };
    return tr.toString();
}

// Last part of the default file name. "%1" takes the list of online operators, such as "Full Name
// (nick), Other Name (nick2)". The leading space separates it from the visitor part, which ends
// without one.
const QString& RoomDetailsDialogTexts::operatorsTitle()
{
    static const Tr tr{
        {Tr::English, " Operators - %1"}, {Tr::Russian, " Операторы - %1"},
        {Tr::Chinese, " 操作员 - %1"},    {Tr::German, " Operatoren - %1"},
        {Tr::French, " Agents - %1"},
    };
    return tr.toString();
}

// The Russian entry is written in Cyrillic letters, so a search for the Latin "OS" does not find
// it.
const QString& RoomDetailsDialogTexts::os()
{
    static const Tr tr{
        {Tr::English, "OS"},       {Tr::Russian, "ОС"},
        {Tr::Chinese, "操作系统"}, {Tr::German, "Betriebssystem"},
        {Tr::French, "Système"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::presence()
{
    static const Tr tr{
        {Tr::English, "Presence"}, {Tr::Russian, "Статус"},  {Tr::Chinese, "状态"},
        {Tr::German, "Status"},    {Tr::French, "Présence"},
    };
    return tr.toString();
}

// Spelled with a double "r", unlike the HTTP header "Referer".
const QString& RoomDetailsDialogTexts::referrer()
{
    static const Tr tr{
        {Tr::English, "Referrer"}, {Tr::Russian, "Источник перехода"}, {Tr::Chinese, "来源页面"},
        {Tr::German, "Verweis"},   {Tr::French, "Référent"},
    };
    return tr.toString();
}

// A caption for the page, not to be confused with RoomDetailsDialogImpl::room(), which finds the
// room itself.
const QString& RoomDetailsDialogTexts::room()
{
    static const Tr tr{
        {Tr::English, "Room"}, {Tr::Russian, "Комната"}, {Tr::Chinese, "聊天室"},
        {Tr::German, "Raum"},  {Tr::French, "Salon"},
    };
    return tr.toString();
}

// First part of the default file name, and the whole of it when there is no room. "%1" takes the
// date as dd-MM-yyyy. It stands first in Chinese and near the end elsewhere, so callers have to
// use arg() and cannot simply append the date.
const QString& RoomDetailsDialogTexts::roomDetailsOf()
{
    static const Tr tr{
        {Tr::English, "Room details of %1."},    {Tr::Russian, "Сведения о комнате от %1."},
        {Tr::Chinese, "%1 的聊天室详情。"},      {Tr::German, "Raumdetails vom %1."},
        {Tr::French, "Détails du salon du %1."},
    };
    return tr.toString();
}

// Text of the button under the page; the action it triggers has the longer label of
// saveRoomDetailsAs().
const QString& RoomDetailsDialogTexts::saveAs()
{
    static const Tr tr{
        {Tr::English, "Save as..."},         {Tr::Russian, "Сохранить как..."},
        {Tr::Chinese, "另存为..."},          {Tr::German, "Speichern unter..."},
        {Tr::French, "Enregistrer sous..."},
    };
    return tr.toString();
}

// Title of the file dialog that opens for a save.
const QString& RoomDetailsDialogTexts::saveFile()
{
    static const Tr tr{
        {Tr::English, "Save File"},
        {Tr::Russian, "Сохранить файл"},
        {Tr::Chinese, "保存文件"},
        {Tr::German, "Datei speichern"},
        {Tr::French, "Enregistrer le fichier"},
    };
    return tr.toString();
}

// Label of the save action, as the context menu shows it.
const QString& RoomDetailsDialogTexts::saveRoomDetailsAs()
{
    static const Tr tr{
        {Tr::English, "Save room details as..."},
        {Tr::Russian, "Сохранить сведения о комнате как..."},
        {Tr::Chinese, "将聊天室详情另存为..."},
        {Tr::German, "Raumdetails speichern unter..."},
        {Tr::French, "Enregistrer les détails du salon sous..."},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::selectAll()
{
    static const Tr tr{
        {Tr::English, "Select all"},     {Tr::Russian, "Выделить всё"},     {Tr::Chinese, "全选"},
        {Tr::German, "Alles auswählen"}, {Tr::French, "Tout sélectionner"},
    };
    return tr.toString();
}

// Filter for the file dialog. Qt takes the pattern from the parentheses, so every translation has
// to keep "(*.txt)" exactly, while the words before it are free.
const QString& RoomDetailsDialogTexts::textFilesTxt()
{
    static const Tr tr{
        {Tr::English, "Text files (*.txt)"},    {Tr::Russian, "Текстовые файлы (*.txt)"},
        {Tr::Chinese, "文本文件 (*.txt)"},      {Tr::German, "Textdateien (*.txt)"},
        {Tr::French, "Fichiers texte (*.txt)"},
    };
    return tr.toString();
}

// Russian and German keep the English name of the HTTP header.
const QString& RoomDetailsDialogTexts::userAgent()
{
    static const Tr tr{
        {Tr::English, "User agent"}, {Tr::Russian, "User-Agent"},       {Tr::Chinese, "用户代理"},
        {Tr::German, "User-Agent"},  {Tr::French, "Agent utilisateur"},
    };
    return tr.toString();
}

const QString& RoomDetailsDialogTexts::visitor()
{
    static const Tr tr{
        {Tr::English, "Visitor"}, {Tr::Russian, "Посетитель"}, {Tr::Chinese, "访客"},
        {Tr::German, "Besucher"}, {Tr::French, "Visiteur"},
    };
    return tr.toString();
}

// Middle part of the default file name, where "%1" takes the room's name. In English, with a room
// called "Room 7", the parts join to "Room details of <date>. Visitor - Room 7. Operators - ...".
// Each translation needs its leading space and its closing full stop, which is the full-width one
// in Chinese.
const QString& RoomDetailsDialogTexts::visitorTitle()
{
    static const Tr tr{
        {Tr::English, " Visitor - %1."}, {Tr::Russian, " Посетитель - %1."},
        {Tr::Chinese, " 访客 - %1。"},   {Tr::German, " Besucher - %1."},
        {Tr::French, " Visiteur - %1."},
    };
    return tr.toString();
}

} // namespace room_details_dialog
