/*
 * Supplies the visitor list's labels in English, Russian, Chinese, German and French. Apart from
 * two methods that pass the request on to ViewCommonsTexts, each one keeps its own table as a
 * function-local static, built on the first call, and returns what the table's toString() yields.
 * The tables do not depend on one another, so the methods can be called in any order. Many labels
 * quote a column title that another method returns, though, and such pairs have to be changed
 * together.
 */
#include "impl/visitor_list_view_texts.h"

#include "internationalization/tr.h"
#include "view_commons_texts.h"

namespace visitor_list_view_impl {

// The table is static for two reasons: it is built once, which C++ guarantees even when threads
// race for the first call, and it outlives the return, as a reference to text held inside it
// requires. The methods below that hold a table follow the same pattern.
const QString& VisitorListViewTexts::ascendingOrder()
{
    static const Tr tr{
        {Tr::English, "Ascending Order"}, {Tr::Russian, "По возрастанию"}, {Tr::Chinese, "升序"},
        {Tr::German, "Aufsteigend"},      {Tr::French, "Ordre croissant"},
    };
    return tr.toString();
}

// This title appears in quotes inside showBrowserColumn(), in each language. A new wording here
// has to be repeated there, or the option would name a column the user cannot find.
const QString& VisitorListViewTexts::browser()
{
    static const Tr tr{
        {Tr::English, "Browser"}, {Tr::Russian, "Браузер"},   {Tr::Chinese, "浏览器"},
        {Tr::German, "Browser"},  {Tr::French, "Navigateur"},
    };
    return tr.toString();
}

// Holds no table of its own, so a change to the shared wording reaches this view without an edit
// here.
const QString& VisitorListViewTexts::cancel()
{
    return ViewCommonsTexts::cancel();
}

const QString& VisitorListViewTexts::caseSensitive()
{
    static const Tr tr{
        {Tr::English, "Case sensitive"},    {Tr::Russian, "С учётом регистра"},
        {Tr::Chinese, "区分大小写"},        {Tr::German, "Groß-/Kleinschreibung beachten"},
        {Tr::French, "Respecter la casse"},
    };
    return tr.toString();
}

// Three of the five entries are the same word. They are still listed one by one, so that each
// language can be reworded without touching the others.
const QString& VisitorListViewTexts::chat()
{
    static const Tr tr{
        {Tr::English, "Chat"}, {Tr::Russian, "Чат"}, {Tr::Chinese, "聊天"},
        {Tr::German, "Chat"},  {Tr::French, "Chat"},
    };
    return tr.toString();
}

// A pattern, not a finished text: the caller has to put a column title in place of %1, for example
// with QString::arg(). "Browser" gives "Browser Column" in English and "Spalte „Browser“" in
// German. The marker must stay in every translation, and the quotation marks belong to the
// pattern, so the title is passed without any.
const QString& VisitorListViewTexts::column()
{
    static const Tr tr{
        {Tr::English, "%1 Column"},  {Tr::Russian, "Столбец «%1»"},  {Tr::Chinese, "“%1”列"},
        {Tr::German, "Spalte „%1“"}, {Tr::French, "Colonne « %1 »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::copyLinkLocation()
{
    static const Tr tr{
        {Tr::English, "Copy Link Location"},
        {Tr::Russian, "Копировать адрес ссылки"},
        {Tr::Chinese, "复制链接地址"},
        {Tr::German, "Link-Adresse kopieren"},
        {Tr::French, "Copier l'adresse du lien"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::copyText()
{
    static const Tr tr{
        {Tr::English, "Copy Text"},    {Tr::Russian, "Копировать текст"}, {Tr::Chinese, "复制文本"},
        {Tr::German, "Text kopieren"}, {Tr::French, "Copier le texte"},
    };
    return tr.toString();
}

// The bare title, also quoted by showCurrentPageColumn(). The form that introduces a value is
// currentPageColon().
const QString& VisitorListViewTexts::currentPage()
{
    static const Tr tr{
        {Tr::English, "Current Page"}, {Tr::Russian, "Текущая страница"},
        {Tr::Chinese, "当前页面"},     {Tr::German, "Aktuelle Seite"},
        {Tr::French, "Page actuelle"},
    };
    return tr.toString();
}

// The colon is part of the translation instead of being appended to currentPage(), because its
// form depends on the language: Chinese uses a full-width colon, and French puts a space before
// it.
const QString& VisitorListViewTexts::currentPageColon()
{
    static const Tr tr{
        {Tr::English, "Current page:"},  {Tr::Russian, "Текущая страница:"},
        {Tr::Chinese, "当前页面："},     {Tr::German, "Aktuelle Seite:"},
        {Tr::French, "Page actuelle :"},
    };
    return tr.toString();
}

// The Russian title is abbreviated, and showCustomFieldsColumn() quotes it in that short form, so
// lengthening it means editing both.
const QString& VisitorListViewTexts::customFields()
{
    static const Tr tr{
        {Tr::English, "Custom Fields"},       {Tr::Russian, "Доп. поля"},
        {Tr::Chinese, "自定义字段"},          {Tr::German, "Eigene Felder"},
        {Tr::French, "Champs personnalisés"},
    };
    return tr.toString();
}

// The counterpart of ascendingOrder(). Russian, German and French use matching phrases for the two
// directions, so reword them as a pair.
const QString& VisitorListViewTexts::descendingOrder()
{
    static const Tr tr{
        {Tr::English, "Descending Order"}, {Tr::Russian, "По убыванию"},      {Tr::Chinese, "降序"},
        {Tr::German, "Absteigend"},        {Tr::French, "Ordre décroissant"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::duration()
{
    static const Tr tr{
        {Tr::English, "Duration"}, {Tr::Russian, "Длительность"}, {Tr::Chinese, "时长"},
        {Tr::German, "Dauer"},     {Tr::French, "Durée"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::extractSearchPhrase()
{
    static const Tr tr{
        {Tr::English, "Extract search phrase"},
        {Tr::Russian, "Выделять поисковую фразу"},
        {Tr::Chinese, "提取搜索词"},
        {Tr::German, "Suchbegriff herauslösen"},
        {Tr::French, "Extraire la recherche"},
    };
    return tr.toString();
}

// The plain verb, without dots or a colon. findEllipsis() and findWhat() are separate tables
// because neither can be formed from this one by adding a fixed ending in every language.
const QString& VisitorListViewTexts::find()
{
    static const Tr tr{
        {Tr::English, "Find"},  {Tr::Russian, "Найти"},     {Tr::Chinese, "查找"},
        {Tr::German, "Suchen"}, {Tr::French, "Rechercher"},
    };
    return tr.toString();
}

// The ending is three ordinary full stops in each language, not the single ellipsis character.
// Code that compares or searches for this text has to use the same three characters.
const QString& VisitorListViewTexts::findEllipsis()
{
    static const Tr tr{
        {Tr::English, "Find..."},  {Tr::Russian, "Найти..."},     {Tr::Chinese, "查找..."},
        {Tr::German, "Suchen..."}, {Tr::French, "Rechercher..."},
    };
    return tr.toString();
}

// Ends with its own colon, as currentPageColon() does. In French it is the verb of find() followed
// by a space and a colon; the other languages use a longer phrase.
const QString& VisitorListViewTexts::findWhat()
{
    static const Tr tr{
        {Tr::English, "Find what:"},  {Tr::Russian, "Что искать:"}, {Tr::Chinese, "查找内容："},
        {Tr::German, "Suchen nach:"}, {Tr::French, "Rechercher :"},
    };
    return tr.toString();
}

// Forms a pair with unfreezeTheList(). Since the freeze button offers the opposite of the table's
// state, the two texts have to read as opposites in each language.
const QString& VisitorListViewTexts::freezeTheList()
{
    static const Tr tr{
        {Tr::English, "Freeze the list"}, {Tr::Russian, "Заморозить список"},
        {Tr::Chinese, "冻结列表"},        {Tr::German, "Liste einfrieren"},
        {Tr::French, "Figer la liste"},
    };
    return tr.toString();
}

// A single adjective, distinct from generalInfo(): the Russian, German and French words are
// inflected to stand alone and would not fit in front of an arbitrary noun.
const QString& VisitorListViewTexts::general()
{
    static const Tr tr{
        {Tr::English, "General"},  {Tr::Russian, "Общие"},  {Tr::Chinese, "常规"},
        {Tr::German, "Allgemein"}, {Tr::French, "Général"},
    };
    return tr.toString();
}

// The short form, which does not say whose information it is; visitorGeneralInfo() is the one that
// names the visitor.
const QString& VisitorListViewTexts::generalInfo()
{
    static const Tr tr{
        {Tr::English, "General Info"},   {Tr::Russian, "Общие сведения"},
        {Tr::Chinese, "基本信息"},       {Tr::German, "Allgemeine Infos"},
        {Tr::French, "Infos générales"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::goToChat()
{
    static const Tr tr{
        {Tr::English, "Go to Chat"}, {Tr::Russian, "Перейти к чату"}, {Tr::Chinese, "转到聊天"},
        {Tr::German, "Zum Chat"},    {Tr::French, "Aller au chat"},
    };
    return tr.toString();
}

// Carries no %1, unlike column(), so it does not say which column is meant. The place where it is
// shown has to make that clear.
const QString& VisitorListViewTexts::hideColumn()
{
    static const Tr tr{
        {Tr::English, "Hide Column"},
        {Tr::Russian, "Скрыть столбец"},
        {Tr::Chinese, "隐藏列"},
        {Tr::German, "Spalte ausblenden"},
        {Tr::French, "Masquer la colonne"},
    };
    return tr.toString();
}

// The Russian, German and French entries speak of page views rather than hits. A translator should
// start from that meaning, not from the English word. showHitsColumn() quotes the same titles.
const QString& VisitorListViewTexts::hits()
{
    static const Tr tr{
        {Tr::English, "Hits"},   {Tr::Russian, "Просмотры"}, {Tr::Chinese, "访问数"},
        {Tr::German, "Aufrufe"}, {Tr::French, "Pages vues"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::homePage()
{
    static const Tr tr{
        {Tr::English, "Home Page"}, {Tr::Russian, "Главная страница"}, {Tr::Chinese, "首页"},
        {Tr::German, "Startseite"}, {Tr::French, "Page d'accueil"},
    };
    return tr.toString();
}

// Quoted by showHostColumn(). French writes the word with a circumflex, one of many characters
// here outside ASCII, so the file has to be saved and compiled as UTF-8.
const QString& VisitorListViewTexts::host()
{
    static const Tr tr{
        {Tr::English, "Host"}, {Tr::Russian, "Хост"}, {Tr::Chinese, "主机"},
        {Tr::German, "Host"},  {Tr::French, "Hôte"},
    };
    return tr.toString();
}

// The Chinese title has a space between the Latin letters and the Chinese word, and
// showIpAddressColumn() repeats it with that space.
const QString& VisitorListViewTexts::ipAddress()
{
    static const Tr tr{
        {Tr::English, "IP Address"}, {Tr::Russian, "IP-адрес"},  {Tr::Chinese, "IP 地址"},
        {Tr::German, "IP-Adresse"},  {Tr::French, "Adresse IP"},
    };
    return tr.toString();
}

// Not the same abbreviation everywhere: English and Chinese show ISP, French has its own FAI, and
// Russian and German use a whole word. showIspColumn() follows each of these.
const QString& VisitorListViewTexts::isp()
{
    static const Tr tr{
        {Tr::English, "ISP"},     {Tr::Russian, "Провайдер"}, {Tr::Chinese, "ISP"},
        {Tr::German, "Provider"}, {Tr::French, "FAI"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::localTime()
{
    static const Tr tr{
        {Tr::English, "Local Time"}, {Tr::Russian, "Местное время"}, {Tr::Chinese, "当地时间"},
        {Tr::German, "Ortszeit"},    {Tr::French, "Heure locale"},
    };
    return tr.toString();
}

// The Russian entry says "my chat" rather than "my room", so it cannot be combined with other
// texts that speak of rooms.
const QString& VisitorListViewTexts::myRoom()
{
    static const Tr tr{
        {Tr::English, "My room"},  {Tr::Russian, "Мой чат"},  {Tr::Chinese, "我的聊天室"},
        {Tr::German, "Mein Raum"}, {Tr::French, "Mon salon"},
    };
    return tr.toString();
}

// The German word is a longer relative of the one in hits(): "Seitenaufrufe" here, "Aufrufe"
// there. Keep them distinguishable when rewording either. French uses the singular.
const QString& VisitorListViewTexts::navigations()
{
    static const Tr tr{
        {Tr::English, "Navigations"},  {Tr::Russian, "Переходы"},  {Tr::Chinese, "浏览记录"},
        {Tr::German, "Seitenaufrufe"}, {Tr::French, "Navigation"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::openLinkInDefaultBrowser()
{
    static const Tr tr{
        {Tr::English, "Open Link in Default Browser"},
        {Tr::Russian, "Открыть ссылку в браузере"},
        {Tr::Chinese, "在默认浏览器中打开链接"},
        {Tr::German, "Link im Standardbrowser öffnen"},
        {Tr::French, "Ouvrir le lien dans le navigateur"},
    };
    return tr.toString();
}

// German has its own abbreviation, and the Russian one is written in Cyrillic letters, so it does
// not equal a Latin string of similar look. The option labels for the system's column, icon and
// name use the same short forms.
const QString& VisitorListViewTexts::os()
{
    static const Tr tr{
        {Tr::English, "OS"}, {Tr::Russian, "ОС"}, {Tr::Chinese, "操作系统"},
        {Tr::German, "BS"},  {Tr::French, "OS"},
    };
    return tr.toString();
}

// The text does not depend on a count: English and French cover one or several operators with
// "(s)", while Russian and German simply use the plural. No number has to be passed in.
const QString& VisitorListViewTexts::otherOperators()
{
    static const Tr tr{
        {Tr::English, "Other operator(s)"},
        {Tr::Russian, "Другие операторы"},
        {Tr::Chinese, "其他客服"},
        {Tr::German, "Andere Operatoren"},
        {Tr::French, "Autre(s) opérateur(s)"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::proactiveChat()
{
    static const Tr tr{
        {Tr::English, "Proactive Chat"}, {Tr::Russian, "Проактивный чат"},
        {Tr::Chinese, "主动聊天"},       {Tr::German, "Proaktiver Chat"},
        {Tr::French, "Chat proactif"},
    };
    return tr.toString();
}

// Not proactiveChat() with a noun added: Russian, German and French speak just of an invitation to
// chat and drop the word "proactive". That is why the phrase has its own table.
const QString& VisitorListViewTexts::proactiveChatInvitation()
{
    static const Tr tr{
        {Tr::English, "Proactive Chat Invitation"},
        {Tr::Russian, "Приглашение в чат"},
        {Tr::Chinese, "主动聊天邀请"},
        {Tr::German, "Einladung zum Chat"},
        {Tr::French, "Invitation au chat"},
    };
    return tr.toString();
}

// Its colon follows the same rules as in currentPageColon(): full-width in Chinese, and set off by
// a space in French.
const QString& VisitorListViewTexts::recentPagesColon()
{
    static const Tr tr{
        {Tr::English, "Recent pages:"},   {Tr::Russian, "Недавние страницы:"},
        {Tr::Chinese, "最近页面："},      {Tr::German, "Letzte Seiten:"},
        {Tr::French, "Pages récentes :"},
    };
    return tr.toString();
}

// The translations use everyday words for "source" or "origin" instead of the technical English
// term. showReferrerColumn() quotes them, and showReferrerIcon() builds on the same words.
const QString& VisitorListViewTexts::referrer()
{
    static const Tr tr{
        {Tr::English, "Referrer"}, {Tr::Russian, "Источник"},  {Tr::Chinese, "来源"},
        {Tr::German, "Herkunft"},  {Tr::French, "Provenance"},
    };
    return tr.toString();
}

// Goes one step further than removeProtocolFromPageUrl(), which names the protocol alone. The two
// labels differ by a few words in each language, so keep the mention of the host clear.
const QString& VisitorListViewTexts::removeProtocolAndHostFromPageUrl()
{
    static const Tr tr{
        {Tr::English, "Remove protocol and host from page URL"},
        {Tr::Russian, "Убирать протокол и хост из адреса страницы"},
        {Tr::Chinese, "从页面网址中去掉协议和主机"},
        {Tr::German, "Protokoll und Host aus der Seitenadresse entfernen"},
        {Tr::French, "Retirer le protocole et l'hôte de l'adresse"},
    };
    return tr.toString();
}

// The slashes stand inside string literals, so they start no comment. The Chinese entry encloses
// the examples in full-width brackets, while the other languages use ordinary ones.
const QString& VisitorListViewTexts::removeProtocolFromPageUrl()
{
    static const Tr tr{
        {Tr::English, "Remove protocol (http:// or https://) from page URL"},
        {Tr::Russian, "Убирать протокол (http:// или https://) из адреса страницы"},
        {Tr::Chinese, "从页面网址中去掉协议（http:// 或 https://）"},
        {Tr::German, "Protokoll (http:// oder https://) aus der Seitenadresse entfernen"},
        {Tr::French, "Retirer le protocole (http:// ou https://) de l'adresse"},
    };
    return tr.toString();
}

// The translations differ in what they stress: the German one says just that the column width is
// adjusted, while the others also mention the contents.
const QString& VisitorListViewTexts::resizeColumnToContents()
{
    static const Tr tr{
        {Tr::English, "Resize Column to Contents"},
        {Tr::Russian, "Подогнать ширину по содержимому"},
        {Tr::Chinese, "按内容调整列宽"},
        {Tr::German, "Spaltenbreite anpassen"},
        {Tr::French, "Ajuster la colonne au contenu"},
    };
    return tr.toString();
}

// The English quotation marks are escaped because a bare one would end the literal. The other
// languages use typographic marks, which need no escape: « » in Russian and French, „ “ in German,
// “ ” in Chinese. Replacing one of them with a plain mark breaks the string. The other column
// labels are written in the same way.
const QString& VisitorListViewTexts::showBrowserColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Browser\" column"},
        {Tr::Russian, "Показывать столбец «Браузер»"},
        {Tr::Chinese, "显示“浏览器”列"},
        {Tr::German, "Spalte „Browser“ anzeigen"},
        {Tr::French, "Afficher la colonne « Navigateur »"},
    };
    return tr.toString();
}

// Begins like showBrowserColumn() but has no quotation marks, because it speaks of the browser's
// icon and not of a column title.
const QString& VisitorListViewTexts::showBrowserIcon()
{
    static const Tr tr{
        {Tr::English, "Show browser icon"},
        {Tr::Russian, "Показывать значок браузера"},
        {Tr::Chinese, "显示浏览器图标"},
        {Tr::German, "Browser-Symbol anzeigen"},
        {Tr::French, "Afficher l'icône du navigateur"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showBrowserName()
{
    static const Tr tr{
        {Tr::English, "Show browser name"},
        {Tr::Russian, "Показывать название браузера"},
        {Tr::Chinese, "显示浏览器名称"},
        {Tr::German, "Browsernamen anzeigen"},
        {Tr::French, "Afficher le nom du navigateur"},
    };
    return tr.toString();
}

// The quoted title is "Chat Status", which is longer than the text of chat(), so that method
// cannot supply it.
const QString& VisitorListViewTexts::showChatStatusColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Chat Status\" column"},
        {Tr::Russian, "Показывать столбец «Статус чата»"},
        {Tr::Chinese, "显示“聊天状态”列"},
        {Tr::German, "Spalte „Chatstatus“ anzeigen"},
        {Tr::French, "Afficher la colonne « État du chat »"},
    };
    return tr.toString();
}

// Icon and text of the chat status have separate labels, this one and showChatStatusText(). The
// phrases differ just in the noun, and keeping them parallel lets the user see that they belong
// together.
const QString& VisitorListViewTexts::showChatStatusIcon()
{
    static const Tr tr{
        {Tr::English, "Show chat status icon"},
        {Tr::Russian, "Показывать значок статуса чата"},
        {Tr::Chinese, "显示聊天状态图标"},
        {Tr::German, "Chatstatus-Symbol anzeigen"},
        {Tr::French, "Afficher l'icône d'état du chat"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showChatStatusText()
{
    static const Tr tr{
        {Tr::English, "Show chat status text"},
        {Tr::Russian, "Показывать текст статуса чата"},
        {Tr::Chinese, "显示聊天状态文字"},
        {Tr::German, "Chatstatus-Text anzeigen"},
        {Tr::French, "Afficher le texte d'état du chat"},
    };
    return tr.toString();
}

// The labels for city, region, country name, country flag and zip code are whole sentences, not a
// common verb plus a noun. French shows why: the article changes with the noun, as in "la ville"
// and "le code postal".
const QString& VisitorListViewTexts::showCity()
{
    static const Tr tr{
        {Tr::English, "Show city"},        {Tr::Russian, "Показывать город"},
        {Tr::Chinese, "显示城市"},         {Tr::German, "Stadt anzeigen"},
        {Tr::French, "Afficher la ville"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showCountryFlag()
{
    static const Tr tr{
        {Tr::English, "Show country flag"},
        {Tr::Russian, "Показывать флаг страны"},
        {Tr::Chinese, "显示国旗"},
        {Tr::German, "Landesflagge anzeigen"},
        {Tr::French, "Afficher le drapeau du pays"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showCountryName()
{
    static const Tr tr{
        {Tr::English, "Show country name"},      {Tr::Russian, "Показывать название страны"},
        {Tr::Chinese, "显示国家名称"},           {Tr::German, "Ländernamen anzeigen"},
        {Tr::French, "Afficher le nom du pays"},
    };
    return tr.toString();
}

// The quoted words are those of currentPage(), without the colon that currentPageColon() adds.
const QString& VisitorListViewTexts::showCurrentPageColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Current Page\" column"},
        {Tr::Russian, "Показывать столбец «Текущая страница»"},
        {Tr::Chinese, "显示“当前页面”列"},
        {Tr::German, "Spalte „Aktuelle Seite“ anzeigen"},
        {Tr::French, "Afficher la colonne « Page actuelle »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showCustomFieldsColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Custom Fields\" column"},
        {Tr::Russian, "Показывать столбец «Доп. поля»"},
        {Tr::Chinese, "显示“自定义字段”列"},
        {Tr::German, "Spalte „Eigene Felder“ anzeigen"},
        {Tr::French, "Afficher la colonne « Champs personnalisés »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showDurationColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Duration\" column"},
        {Tr::Russian, "Показывать столбец «Длительность»"},
        {Tr::Chinese, "显示“时长”列"},
        {Tr::German, "Spalte „Dauer“ anzeigen"},
        {Tr::French, "Afficher la colonne « Durée »"},
    };
    return tr.toString();
}

// The counterpart of the two labels about removing parts of the address. The German entry uses the
// same word for the page address as they do, so the three read as one group.
const QString& VisitorListViewTexts::showFullPageUrl()
{
    static const Tr tr{
        {Tr::English, "Show full page URL"},
        {Tr::Russian, "Показывать полный адрес страницы"},
        {Tr::Chinese, "显示完整页面网址"},
        {Tr::German, "Vollständige Seitenadresse anzeigen"},
        {Tr::French, "Afficher l'adresse complète"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showHitsColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Hits\" column"},
        {Tr::Russian, "Показывать столбец «Просмотры»"},
        {Tr::Chinese, "显示“访问数”列"},
        {Tr::German, "Spalte „Aufrufe“ anzeigen"},
        {Tr::French, "Afficher la colonne « Pages vues »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showHostColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Host\" column"},
        {Tr::Russian, "Показывать столбец «Хост»"},
        {Tr::Chinese, "显示“主机”列"},
        {Tr::German, "Spalte „Host“ anzeigen"},
        {Tr::French, "Afficher la colonne « Hôte »"},
    };
    return tr.toString();
}

// Repeats the titles of ipAddress() letter by letter, including the hyphen in Russian and German
// and the space in Chinese.
const QString& VisitorListViewTexts::showIpAddressColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"IP Address\" column"},
        {Tr::Russian, "Показывать столбец «IP-адрес»"},
        {Tr::Chinese, "显示“IP 地址”列"},
        {Tr::German, "Spalte „IP-Adresse“ anzeigen"},
        {Tr::French, "Afficher la colonne « Adresse IP »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showIspColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"ISP\" column"},
        {Tr::Russian, "Показывать столбец «Провайдер»"},
        {Tr::Chinese, "显示“ISP”列"},
        {Tr::German, "Spalte „Provider“ anzeigen"},
        {Tr::French, "Afficher la colonne « FAI »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showLocalTimeColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Local Time\" column"},
        {Tr::Russian, "Показывать столбец «Местное время»"},
        {Tr::Chinese, "显示“当地时间”列"},
        {Tr::German, "Spalte „Ortszeit“ anzeigen"},
        {Tr::French, "Afficher la colonne « Heure locale »"},
    };
    return tr.toString();
}

// The title inside the quotation marks is written out here in each language, so a renamed column
// has to be changed in this table by hand.
const QString& VisitorListViewTexts::showLocationColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Location\" column"},
        {Tr::Russian, "Показывать столбец «Местоположение»"},
        {Tr::Chinese, "显示“位置”列"},
        {Tr::German, "Spalte „Standort“ anzeigen"},
        {Tr::French, "Afficher la colonne « Lieu »"},
    };
    return tr.toString();
}

// Speaks of rows, unlike the labels around it, which speak of columns and their contents. The word
// "only" has to survive translation, since without it the text would promise to add visitors
// instead of leaving others out.
const QString& VisitorListViewTexts::showOnlyVisitorsWhoAreCurrentlyInChat()
{
    static const Tr tr{
        {Tr::English, "Show only visitors who are currently in chat"},
        {Tr::Russian, "Показывать только посетителей в чате"},
        {Tr::Chinese, "仅显示正在聊天的访客"},
        {Tr::German, "Nur Besucher im Chat anzeigen"},
        {Tr::French, "N'afficher que les visiteurs en chat"},
    };
    return tr.toString();
}

// The German label quotes BS and the Russian one the Cyrillic abbreviation, in step with os().
const QString& VisitorListViewTexts::showOsColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"OS\" column"},        {Tr::Russian, "Показывать столбец «ОС»"},
        {Tr::Chinese, "显示“操作系统”列"},          {Tr::German, "Spalte „BS“ anzeigen"},
        {Tr::French, "Afficher la colonne « OS »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showOsIcon()
{
    static const Tr tr{
        {Tr::English, "Show OS icon"},
        {Tr::Russian, "Показывать значок ОС"},
        {Tr::Chinese, "显示操作系统图标"},
        {Tr::German, "BS-Symbol anzeigen"},
        {Tr::French, "Afficher l'icône de l'OS"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showOsName()
{
    static const Tr tr{
        {Tr::English, "Show OS name"},           {Tr::Russian, "Показывать название ОС"},
        {Tr::Chinese, "显示操作系统名称"},       {Tr::German, "BS-Namen anzeigen"},
        {Tr::French, "Afficher le nom de l'OS"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showReferrerColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Referrer\" column"},
        {Tr::Russian, "Показывать столбец «Источник»"},
        {Tr::Chinese, "显示“来源”列"},
        {Tr::German, "Spalte „Herkunft“ anzeigen"},
        {Tr::French, "Afficher la colonne « Provenance »"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showReferrerIcon()
{
    static const Tr tr{
        {Tr::English, "Show referrer icon"},
        {Tr::Russian, "Показывать значок источника"},
        {Tr::Chinese, "显示来源图标"},
        {Tr::German, "Herkunftssymbol anzeigen"},
        {Tr::French, "Afficher l'icône de provenance"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showRegion()
{
    static const Tr tr{
        {Tr::English, "Show region"},       {Tr::Russian, "Показывать регион"},
        {Tr::Chinese, "显示地区"},          {Tr::German, "Region anzeigen"},
        {Tr::French, "Afficher la région"},
    };
    return tr.toString();
}

// Not built from toolBar(): the French noun takes an article and a small letter inside the
// sentence, and the Russian one also loses its capital.
const QString& VisitorListViewTexts::showToolBar()
{
    static const Tr tr{
        {Tr::English, "Show tool bar"},
        {Tr::Russian, "Показывать панель инструментов"},
        {Tr::Chinese, "显示工具栏"},
        {Tr::German, "Symbolleiste anzeigen"},
        {Tr::French, "Afficher la barre d'outils"},
    };
    return tr.toString();
}

// The quoted term stays in Latin letters in each language. Only German joins the two words with a
// hyphen, as in userAgent().
const QString& VisitorListViewTexts::showUserAgentColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"User Agent\" column"},
        {Tr::Russian, "Показывать столбец «User Agent»"},
        {Tr::Chinese, "显示“User Agent”列"},
        {Tr::German, "Spalte „User-Agent“ anzeigen"},
        {Tr::French, "Afficher la colonne « User Agent »"},
    };
    return tr.toString();
}

// The text mentions the general information, although the large tool tip shows the recent pages
// instead when the mouse is over the Current Page column.
const QString& VisitorListViewTexts::showVisitorsGeneralInfoInTooltip()
{
    static const Tr tr{
        {Tr::English, "Show visitor's general info in tooltip"},
        {Tr::Russian, "Показывать общие сведения о посетителе в подсказке"},
        {Tr::Chinese, "在提示中显示访客基本信息"},
        {Tr::German, "Allgemeine Besucherinfos im Tooltip anzeigen"},
        {Tr::French, "Afficher les infos du visiteur dans l'info-bulle"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::showZipCode()
{
    static const Tr tr{
        {Tr::English, "Show zip code"},          {Tr::Russian, "Показывать почтовый индекс"},
        {Tr::Chinese, "显示邮政编码"},           {Tr::German, "Postleitzahl anzeigen"},
        {Tr::French, "Afficher le code postal"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::toolBar()
{
    static const Tr tr{
        {Tr::English, "Tool Bar"},    {Tr::Russian, "Панель инструментов"}, {Tr::Chinese, "工具栏"},
        {Tr::German, "Symbolleiste"}, {Tr::French, "Barre d'outils"},
    };
    return tr.toString();
}

// German and French say "release" rather than forming a literal opposite of "freeze". Check it
// against freezeTheList() when changing either.
const QString& VisitorListViewTexts::unfreezeTheList()
{
    static const Tr tr{
        {Tr::English, "Unfreeze the list"}, {Tr::Russian, "Разморозить список"},
        {Tr::Chinese, "解冻列表"},          {Tr::German, "Liste freigeben"},
        {Tr::French, "Libérer la liste"},
    };
    return tr.toString();
}

const QString& VisitorListViewTexts::userAgent()
{
    static const Tr tr{
        {Tr::English, "User Agent"}, {Tr::Russian, "User Agent"}, {Tr::Chinese, "User Agent"},
        {Tr::German, "User-Agent"},  {Tr::French, "User Agent"},
    };
    return tr.toString();
}

// Names the visitor, so it can stand where the surroundings do not tell whose information is
// meant. German folds this into one compound noun, so it cannot be made by extending
// generalInfo().
const QString& VisitorListViewTexts::visitorGeneralInfo()
{
    static const Tr tr{
        {Tr::English, "Visitor General Info"},
        {Tr::Russian, "Общие сведения о посетителе"},
        {Tr::Chinese, "访客基本信息"},
        {Tr::German, "Allgemeine Besucherinfos"},
        {Tr::French, "Infos générales du visiteur"},
    };
    return tr.toString();
}

// Longer than the other titles, which matters wherever the space is limited. German and French set
// the topic before a colon, and the French colon again has a space in front of it.
const QString& VisitorListViewTexts::visitorListColumnsOptionsAndVisibility()
{
    static const Tr tr{
        {Tr::English, "Visitor List Columns Options and Visibility"},
        {Tr::Russian, "Столбцы списка посетителей и их вид"},
        {Tr::Chinese, "访客列表列的选项与可见性"},
        {Tr::German, "Spalten der Besucherliste: Optionen und Sichtbarkeit"},
        {Tr::French, "Colonnes de la liste des visiteurs : options et affichage"},
    };
    return tr.toString();
}

// Like cancel(), forwards to the shared texts, so both views use one wording.
const QString& VisitorListViewTexts::visitors()
{
    return ViewCommonsTexts::visitors();
}

} // namespace visitor_list_view_impl
