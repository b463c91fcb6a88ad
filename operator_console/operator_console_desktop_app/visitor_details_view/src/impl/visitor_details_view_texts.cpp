/*
 * Supplies the captions of the visitor details view in English, Russian, Chinese, German and
 * French. Each method builds its own table of translations on its first call, keeps it in a
 * function-local static, and returns the text that Tr::toString() yields. The methods share no
 * state and can be called in any order. A new caption follows the same pattern and needs a
 * matching declaration in the header.
 */
#include "impl/visitor_details_view_texts.h"

#include "internationalization/tr.h"

namespace visitor_details_view_impl {

const QString& VisitorDetailsViewTexts::browser()
{
    // Static because the method returns a reference: a table on the stack would be gone by the
    // time the caller reads the text. Initialization of such a static is thread-safe and happens
    // once. The literals hold Cyrillic and Chinese characters, so the file has to stay in UTF-8.
    static const Tr tr{
        {Tr::English, "Browser"}, {Tr::Russian, "Браузер"},   {Tr::Chinese, "浏览器"},
        {Tr::German, "Browser"},  {Tr::French, "Navigateur"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::capital()
{
    static const Tr tr{
        {Tr::English, "Capital"},   {Tr::Russian, "Столица"}, {Tr::Chinese, "首都"},
        {Tr::German, "Hauptstadt"}, {Tr::French, "Capitale"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::city()
{
    static const Tr tr{
        {Tr::English, "City"}, {Tr::Russian, "Город"}, {Tr::Chinese, "城市"},
        {Tr::German, "Stadt"}, {Tr::French, "Ville"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::country()
{
    static const Tr tr{
        {Tr::English, "Country"}, {Tr::Russian, "Страна"}, {Tr::Chinese, "国家"},
        {Tr::German, "Land"},     {Tr::French, "Pays"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::countryFlag()
{
    static const Tr tr{
        {Tr::English, "Country Flag"}, {Tr::Russian, "Флаг страны"},    {Tr::Chinese, "国旗"},
        {Tr::German, "Landesflagge"},  {Tr::French, "Drapeau du pays"},
    };
    return tr.toString();
}

// Russian says "about the country" here, and the room and visitor titles use the same short form
// with "О".
const QString& VisitorDetailsViewTexts::countryInfo()
{
    static const Tr tr{
        {Tr::English, "Country Info"}, {Tr::Russian, "О стране"},         {Tr::Chinese, "国家信息"},
        {Tr::German, "Länderinfo"},    {Tr::French, "Infos sur le pays"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::currency()
{
    static const Tr tr{
        {Tr::English, "Currency"}, {Tr::Russian, "Валюта"}, {Tr::Chinese, "货币"},
        {Tr::German, "Währung"},   {Tr::French, "Devise"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::currentPage()
{
    static const Tr tr{
        {Tr::English, "Current Page"}, {Tr::Russian, "Текущая страница"},
        {Tr::Chinese, "当前页面"},     {Tr::German, "Aktuelle Seite"},
        {Tr::French, "Page actuelle"},
    };
    return tr.toString();
}

// The Russian text is abbreviated, which keeps it about as short as the other languages.
const QString& VisitorDetailsViewTexts::customFields()
{
    static const Tr tr{
        {Tr::English, "Custom Fields"},       {Tr::Russian, "Доп. поля"},
        {Tr::Chinese, "自定义字段"},          {Tr::German, "Eigene Felder"},
        {Tr::French, "Champs personnalisés"},
    };
    return tr.toString();
}

// Caption of the first tab button. It shares a single row with the navigations and room details
// captions, so longer texts widen that row.
const QString& VisitorDetailsViewTexts::generalInfo()
{
    static const Tr tr{
        {Tr::English, "General Info"},   {Tr::Russian, "Общие сведения"},
        {Tr::Chinese, "基本信息"},       {Tr::German, "Allgemeine Infos"},
        {Tr::French, "Infos générales"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::hostName()
{
    static const Tr tr{
        {Tr::English, "Host Name"}, {Tr::Russian, "Имя хоста"}, {Tr::Chinese, "主机名"},
        {Tr::German, "Hostname"},   {Tr::French, "Nom d'hôte"},
    };
    return tr.toString();
}

// The joint differs by language: a hyphen in Russian and German, a space in the others.
const QString& VisitorDetailsViewTexts::ipAddress()
{
    static const Tr tr{
        {Tr::English, "IP Address"}, {Tr::Russian, "IP-адрес"},  {Tr::Chinese, "IP 地址"},
        {Tr::German, "IP-Adresse"},  {Tr::French, "Adresse IP"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Местоположение"},
        {Tr::Chinese, "位置"},     {Tr::German, "Standort"},
        {Tr::French, "Lieu"},
    };
    return tr.toString();
}

// The German text means page views and the Chinese one browsing history, so a new translation
// should name the pages visited, not a menu.
const QString& VisitorDetailsViewTexts::navigations()
{
    static const Tr tr{
        {Tr::English, "Navigations"},  {Tr::Russian, "Переходы"},  {Tr::Chinese, "浏览记录"},
        {Tr::German, "Seitenaufrufe"}, {Tr::French, "Navigation"},
    };
    return tr.toString();
}

// The Russian entry is written in Cyrillic letters, so a search for the Latin "OS" does not find
// it. German has its own abbreviation, and Chinese spells the term out.
const QString& VisitorDetailsViewTexts::os()
{
    static const Tr tr{
        {Tr::English, "OS"}, {Tr::Russian, "ОС"}, {Tr::Chinese, "操作系统"},
        {Tr::German, "BS"},  {Tr::French, "OS"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::otherDetails()
{
    static const Tr tr{
        {Tr::English, "Other Details"},  {Tr::Russian, "Прочее"},        {Tr::Chinese, "其他详情"},
        {Tr::German, "Weitere Angaben"}, {Tr::French, "Autres détails"},
    };
    return tr.toString();
}

// English and French happen to match, yet both are listed so that each language has its own entry.
const QString& VisitorDetailsViewTexts::population()
{
    static const Tr tr{
        {Tr::English, "Population"}, {Tr::Russian, "Население"}, {Tr::Chinese, "人口"},
        {Tr::German, "Einwohner"},   {Tr::French, "Population"},
    };
    return tr.toString();
}

// Spelled with a double r as the English word, unlike the HTTP header "Referer". The Russian,
// Chinese and German texts speak of a source or origin instead.
const QString& VisitorDetailsViewTexts::referrer()
{
    static const Tr tr{
        {Tr::English, "Referrer"}, {Tr::Russian, "Источник"},  {Tr::Chinese, "来源"},
        {Tr::German, "Herkunft"},  {Tr::French, "Provenance"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::region()
{
    static const Tr tr{
        {Tr::English, "Region"}, {Tr::Russian, "Регион"}, {Tr::Chinese, "地区"},
        {Tr::German, "Region"},  {Tr::French, "Région"},
    };
    return tr.toString();
}

// Russian calls the room a chat, while German and French use their words for a room. The text
// labels the third tab button, which is disabled while the visitor has no room.
const QString& VisitorDetailsViewTexts::roomDetails()
{
    static const Tr tr{
        {Tr::English, "Room Details"},    {Tr::Russian, "О чате"},
        {Tr::Chinese, "聊天室详情"},      {Tr::German, "Raumdetails"},
        {Tr::French, "Détails du salon"},
    };
    return tr.toString();
}

const QString& VisitorDetailsViewTexts::subcontinent()
{
    static const Tr tr{
        {Tr::English, "Subcontinent"}, {Tr::Russian, "Субконтинент"},  {Tr::Chinese, "次大陆"},
        {Tr::German, "Subkontinent"},  {Tr::French, "Sous-continent"},
    };
    return tr.toString();
}

// The technical term is kept in English throughout; only German adds a hyphen.
const QString& VisitorDetailsViewTexts::userAgent()
{
    static const Tr tr{
        {Tr::English, "User Agent"}, {Tr::Russian, "User Agent"}, {Tr::Chinese, "User Agent"},
        {Tr::German, "User-Agent"},  {Tr::French, "User Agent"},
    };
    return tr.toString();
}

// The view's constructor reads this for the window title.
const QString& VisitorDetailsViewTexts::visitorDetails()
{
    static const Tr tr{
        {Tr::English, "Visitor Details"},    {Tr::Russian, "О посетителе"},
        {Tr::Chinese, "访客详情"},           {Tr::German, "Besucherdetails"},
        {Tr::French, "Détails du visiteur"},
    };
    return tr.toString();
}

// English uses the American term; the other languages use their general word for a postal code.
const QString& VisitorDetailsViewTexts::zipCode()
{
    static const Tr tr{
        {Tr::English, "Zip Code"},    {Tr::Russian, "Почтовый индекс"}, {Tr::Chinese, "邮政编码"},
        {Tr::German, "Postleitzahl"}, {Tr::French, "Code postal"},
    };
    return tr.toString();
}

} // namespace visitor_details_view_impl
