/*
 * Holds the side bar's captions and messages in five languages. Each function builds its table on
 * the first call, keeps it in a function-local static, and returns the table's text by reference.
 * The static is what lets the table outlive the call. A new text needs an entry for each of the
 * five languages here and a declaration in the header.
 */
#include "side_bar_texts.h"

#include "internationalization/tr.h"

// Stands in place of the details while there is no current room, so it has to explain an otherwise
// empty pane.
const QString& SideBarTexts::noActiveChats()
{
    static const Tr tr{
        {Tr::English,
         "Active chat details will be displayed on this pane. You have no chats currently."},
        {Tr::Russian, "Здесь будут показаны сведения об активном чате. Сейчас у вас нет чатов."},
        {Tr::Chinese, "当前聊天的详细信息将显示在此面板中。您目前没有聊天。"},
        {Tr::German,
         "Hier werden die Details des aktiven Chats angezeigt. Sie haben derzeit keine Chats."},
        {Tr::French,
         "Les détails du chat actif s'afficheront ici. Vous n'avez aucun chat pour le moment."},
    };
    return tr.toString();
}

const QString& SideBarTexts::automaticTranslation()
{
    static const Tr tr{
        {Tr::English, "Automatic Translation"},
        {Tr::Russian, "Автоматический перевод"},
        {Tr::Chinese, "自动翻译"},
        {Tr::German, "Automatische Übersetzung"},
        {Tr::French, "Traduction automatique"},
    };
    return tr.toString();
}

const QString& SideBarTexts::browser()
{
    static const Tr tr{
        {Tr::English, "Browser"}, {Tr::Russian, "Браузер"},   {Tr::Chinese, "浏览器"},
        {Tr::German, "Browser"},  {Tr::French, "Navigateur"},
    };
    return tr.toString();
}

const QString& SideBarTexts::calledFrom()
{
    static const Tr tr{
        {Tr::English, "Called from:"},  {Tr::Russian, "Вызов со страницы:"},
        {Tr::Chinese, "呼叫来源："},    {Tr::German, "Aufgerufen von:"},
        {Tr::French, "Appel depuis :"},
    };
    return tr.toString();
}

const QString& SideBarTexts::copy()
{
    static const Tr tr{
        {Tr::English, "Copy"},    {Tr::Russian, "Копировать"}, {Tr::Chinese, "复制"},
        {Tr::German, "Kopieren"}, {Tr::French, "Copier"},
    };
    return tr.toString();
}

const QString& SideBarTexts::copyLink()
{
    static const Tr tr{
        {Tr::English, "Copy link"},     {Tr::Russian, "Копировать ссылку"},
        {Tr::Chinese, "复制链接"},      {Tr::German, "Link kopieren"},
        {Tr::French, "Copier le lien"},
    };
    return tr.toString();
}

// The tests compare the menu entry with the literal English words, so a change to that entry has
// to be made there too.
const QString& SideBarTexts::copyRoomDetails()
{
    static const Tr tr{
        {Tr::English, "Copy Room Details"},
        {Tr::Russian, "Копировать сведения о комнате"},
        {Tr::Chinese, "复制房间详情"},
        {Tr::German, "Raumdetails kopieren"},
        {Tr::French, "Copier les détails du salon"},
    };
    return tr.toString();
}

// Carries its own colon like calledFrom(). The room details tests also look for this text in the
// copied details, to check that it is absent when the page has no address.
const QString& SideBarTexts::currentPage()
{
    static const Tr tr{
        {Tr::English, "Current page:"},  {Tr::Russian, "Текущая страница:"},
        {Tr::Chinese, "当前页面："},     {Tr::German, "Aktuelle Seite:"},
        {Tr::French, "Page actuelle :"},
    };
    return tr.toString();
}

// A bare caption without a colon, unlike currentPage(). The English and German words are the same,
// yet both are listed so that the table stays complete.
const QString& SideBarTexts::host()
{
    static const Tr tr{
        {Tr::English, "Host"}, {Tr::Russian, "Хост"}, {Tr::Chinese, "主机"},
        {Tr::German, "Host"},  {Tr::French, "Hôte"},
    };
    return tr.toString();
}

const QString& SideBarTexts::ip()
{
    static const Tr tr{
        {Tr::English, "IP"},        {Tr::Russian, "IP-адрес"},  {Tr::Chinese, "IP 地址"},
        {Tr::German, "IP-Adresse"}, {Tr::French, "Adresse IP"},
    };
    return tr.toString();
}

const QString& SideBarTexts::localTime()
{
    static const Tr tr{
        {Tr::English, "Local time"}, {Tr::Russian, "Местное время"}, {Tr::Chinese, "当地时间"},
        {Tr::German, "Ortszeit"},    {Tr::French, "Heure locale"},
    };
    return tr.toString();
}

const QString& SideBarTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Местоположение"}, {Tr::Chinese, "位置"},
        {Tr::German, "Standort"},  {Tr::French, "Emplacement"},
    };
    return tr.toString();
}

// Caption of the second tab. Both tabs sit in a row of fixed size, so a longer translation makes
// the whole row wider.
const QString& SideBarTexts::navigations()
{
    static const Tr tr{
        {Tr::English, "Navigations"},  {Tr::Russian, "Переходы"},  {Tr::Chinese, "浏览记录"},
        {Tr::German, "Seitenaufrufe"}, {Tr::French, "Navigation"},
    };
    return tr.toString();
}

// The first, unselectable entry of the translation language list, shown when the visitor's
// language is unknown. The dashes set it apart from the names of real languages. The Russian and
// French forms agree in gender with the word for "language", so they do not suit every other noun.
const QString& SideBarTexts::notDetected()
{
    static const Tr tr{
        {Tr::English, "-- Not detected --"}, {Tr::Russian, "-- Не определён --"},
        {Tr::Chinese, "-- 未检测到 --"},     {Tr::German, "-- Nicht erkannt --"},
        {Tr::French, "-- Non détectée --"},
    };
    return tr.toString();
}

const QString& SideBarTexts::os()
{
    static const Tr tr{
        {Tr::English, "OS"},       {Tr::Russian, "ОС"},
        {Tr::Chinese, "操作系统"}, {Tr::German, "Betriebssystem"},
        {Tr::French, "Système"},
    };
    return tr.toString();
}

// Not to be confused with calledFrom(): this one names where the visitor came from before the
// site.
const QString& SideBarTexts::referrer()
{
    static const Tr tr{
        {Tr::English, "Referrer"}, {Tr::Russian, "Источник перехода"}, {Tr::Chinese, "来源页面"},
        {Tr::German, "Verweis"},   {Tr::French, "Référent"},
    };
    return tr.toString();
}

const QString& SideBarTexts::selectAll()
{
    static const Tr tr{
        {Tr::English, "Select all"},     {Tr::Russian, "Выделить всё"},     {Tr::Chinese, "全选"},
        {Tr::German, "Alles auswählen"}, {Tr::French, "Tout sélectionner"},
    };
    return tr.toString();
}

const QString& SideBarTexts::technology()
{
    static const Tr tr{
        {Tr::English, "Technology"}, {Tr::Russian, "Технологии"}, {Tr::Chinese, "技术信息"},
        {Tr::German, "Technik"},     {Tr::French, "Technologie"},
    };
    return tr.toString();
}

// Shorter than automaticTranslation(), which spells out that the translation is automatic.
const QString& SideBarTexts::translation()
{
    static const Tr tr{
        {Tr::English, "Translation"}, {Tr::Russian, "Перевод"},   {Tr::Chinese, "翻译"},
        {Tr::German, "Übersetzung"},  {Tr::French, "Traduction"},
    };
    return tr.toString();
}

const QString& SideBarTexts::userAgent()
{
    static const Tr tr{
        {Tr::English, "User agent"}, {Tr::Russian, "Агент пользователя"}, {Tr::Chinese, "用户代理"},
        {Tr::German, "User-Agent"},  {Tr::French, "Agent utilisateur"},
    };
    return tr.toString();
}

// Caption of the first tab, the one that is checked from the start. In English the copied details
// open with the same words.
const QString& SideBarTexts::visitorDetails()
{
    static const Tr tr{
        {Tr::English, "Visitor details"},    {Tr::Russian, "Сведения о посетителе"},
        {Tr::Chinese, "访客详情"},           {Tr::German, "Besucherdetails"},
        {Tr::French, "Détails du visiteur"},
    };
    return tr.toString();
}

const QString& SideBarTexts::visitorLanguage()
{
    static const Tr tr{
        {Tr::English, "Visitor language"},  {Tr::Russian, "Язык посетителя"},
        {Tr::Chinese, "访客语言"},          {Tr::German, "Sprache des Besuchers"},
        {Tr::French, "Langue du visiteur"},
    };
    return tr.toString();
}
