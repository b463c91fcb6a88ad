/*
 * Hands out the wording from function-local Tr tables: each is built on the first call and kept
 * for the life of the process, and toString() is asked again at every call. A language without an
 * entry falls back to English, so each table needs its English entry. Texts with %1 are templates
 * for the caller to fill with QString::arg(), except in makerSiteLeadIn(), which fills its own.
 * The two telephone numbers use no table. The literals hold Cyrillic, Chinese and accented
 * letters, so the source has to stay in UTF-8.
 */
#include "main_window_texts.h"

#include "built_in_hosts.h"
#include "internationalization/tr.h"

namespace main_window_impl {

// The product name stays the same in all languages; only the words before it change. An edit here
// also changes aboutLiveSupportChatOperatorConsole(), which returns this text.
const QString& MainWindowTexts::aboutLiveChatOperatorConsole()
{
    static const Tr tr{
        {Tr::English, "About Quillmere Console"},
        {Tr::Russian, "О программе Quillmere Console"},
        {Tr::Chinese, "关于 Quillmere Console"},
        {Tr::German, "Über Quillmere Console"},
        {Tr::French, "À propos de Quillmere Console"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::aboutLiveSupportChatOperatorConsole()
{
    // The box's title and the action that opens it read alike.
    return aboutLiveChatOperatorConsole();
}

const QString& MainWindowTexts::blockedIps()
{
    static const Tr tr{
        {Tr::English, "Blocked IPs"},         {Tr::Russian, "Заблокированные IP-адреса"},
        {Tr::Chinese, "已屏蔽的 IP"},         {Tr::German, "Gesperrte IP-Adressen"},
        {Tr::French, "Adresses IP bloquées"},
    };
    return tr.toString();
}

// The colon belongs to the text, so a caller that adds its own would show two. French puts a space
// before it: "Build :" against "Build:". distributionChannel() and platform() keep to the same
// form.
const QString& MainWindowTexts::build()
{
    // German readers get the English label.
    static const Tr tr{
        {Tr::English, "Build:"},
        {Tr::Russian, "Сборка:"},
        {Tr::Chinese, "内部版本:"},
        {Tr::French, "Build :"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::cannedResponses()
{
    static const Tr tr{
        {Tr::English, "Canned responses"},
        {Tr::Russian, "Шаблоны ответов"},
        {Tr::Chinese, "预设回复"},
        {Tr::German, "Textbausteine"},
        {Tr::French, "Réponses prédéfinies"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::cannotTransferFile()
{
    static const Tr tr{
        {Tr::English, "Cannot transfer file"},
        {Tr::Russian, "Не удаётся передать файл"},
        {Tr::Chinese, "无法传输文件"},
        {Tr::German, "Datei kann nicht übertragen werden"},
        {Tr::French, "Impossible de transférer le fichier"},
    };
    return tr.toString();
}

// Refusal and advice in one text: the first sentence is cannotTransferFile() with a full stop, in
// all five languages. The two tables share nothing, so a new wording has to be entered in both.
const QString& MainWindowTexts::cannotTransferFileInviteVisitorFirst()
{
    static const Tr tr{
        {Tr::English, "Cannot transfer file. Invite a visitor first."},
        {Tr::Russian, "Не удаётся передать файл. Сначала пригласите посетителя."},
        {Tr::Chinese, "无法传输文件。请先邀请访客。"},
        {Tr::German, "Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein."},
        {Tr::French, "Impossible de transférer le fichier. Invitez d'abord un visiteur."},
    };
    return tr.toString();
}

const QString& MainWindowTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::copyToClipboard()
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

const QString& MainWindowTexts::distributionChannel()
{
    static const Tr tr{
        {Tr::English, "Distribution channel:"},
        {Tr::Russian, "Канал распространения:"},
        {Tr::Chinese, "分发渠道:"},
        {Tr::German, "Vertriebskanal:"},
        {Tr::French, "Canal de distribution :"},
    };
    return tr.toString();
}

// Carries no colon, unlike build() or platform(), so whatever parts the label from the number has
// to come from the caller.
const QString& MainWindowTexts::fax()
{
    // German and French readers get the English label.
    static const Tr tr{
        {Tr::English, "Fax"},
        {Tr::Russian, "Факс"},
        {Tr::Chinese, "传真"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::filesTransferManager()
{
    static const Tr tr{
        {Tr::English, "Files transfer manager"},
        {Tr::Russian, "Менеджер передачи файлов"},
        {Tr::Chinese, "文件传输管理器"},
        {Tr::German, "Dateiübertragungen"},
        {Tr::French, "Gestionnaire de transferts de fichiers"},
    };
    return tr.toString();
}

// An unfinished phrase: German ends in the article "den" and French in "la", and both must agree
// with the noun in systemTray(). Joined, they read "Hide to System Tray" and "Ausblenden in den
// Infobereich".
const QString& MainWindowTexts::hideTo()
{
    static const Tr tr{
        {Tr::English, "Hide to"},          {Tr::Russian, "Свернуть в"},     {Tr::Chinese, "隐藏到"},
        {Tr::German, "Ausblenden in den"}, {Tr::French, "Masquer dans la"},
    };
    return tr.toString();
}

// The compiler joins neighbouring literals with nothing between them. The blank that ends the
// first German and French piece therefore keeps the words apart, as in "den " and "Kundendienst".
const QString& MainWindowTexts::ifYouContinueHavingProblemsWithLogin()
{
    static const Tr tr{
        {Tr::English,
         "If you continue having problems with login please contact Quillmere customer service."},
        {Tr::Russian,
         "Если проблемы со входом не исчезнут, обратитесь в службу поддержки Quillmere."},
        {Tr::Chinese, "如果登录问题仍然存在，请联系 Quillmere 客户服务。"},
        {Tr::German, "Wenn die Anmeldeprobleme weiterhin bestehen, wenden Sie sich bitte an den "
                     "Kundendienst von Quillmere."},
        {Tr::French, "Si les problèmes de connexion persistent, veuillez contacter le service "
                     "client de Quillmere."},
    };
    return tr.toString();
}

// The version number belongs after the colon. The Chinese entry has a full-width comma but a plain
// colon, as the Chinese label in build() does.
const QString& MainWindowTexts::liveSupportChatOperatorConsoleVersion()
{
    static const Tr tr{
        {Tr::English, "Quillmere Console, Version:"}, {Tr::Russian, "Quillmere Console, версия:"},
        {Tr::Chinese, "Quillmere Console，版本:"},    {Tr::German, "Quillmere Console, Version:"},
        {Tr::French, "Quillmere Console, version :"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::mainMenu()
{
    static const Tr tr{
        {Tr::English, "Main Menu"}, {Tr::Russian, "Главное меню"},  {Tr::Chinese, "主菜单"},
        {Tr::German, "Hauptmenü"},  {Tr::French, "Menu principal"},
    };
    return tr.toString();
}

// A noun without "show" or "hide", so the text fits a check mark in both of its states. sidebar(),
// splitMode() and statusBar() are worded the same way.
const QString& MainWindowTexts::menuBar()
{
    static const Tr tr{
        {Tr::English, "Menu Bar"},  {Tr::Russian, "Строка меню"},   {Tr::Chinese, "菜单栏"},
        {Tr::German, "Menüleiste"}, {Tr::French, "Barre de menus"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::moreInfo()
{
    static const Tr tr{
        {Tr::English, "More info..."},          {Tr::Russian, "Подробнее..."},
        {Tr::Chinese, "更多信息..."},           {Tr::German, "Weitere Informationen..."},
        {Tr::French, "Plus d'informations..."},
    };
    return tr.toString();
}

const QString& MainWindowTexts::nationwideTollFree()
{
    static const Tr tr{
        {Tr::English, "Nationwide Toll Free"},   {Tr::Russian, "Бесплатный звонок по стране"},
        {Tr::Chinese, "全国免费电话"},           {Tr::German, "Bundesweit gebührenfrei"},
        {Tr::French, "Numéro gratuit national"},
    };
    return tr.toString();
}

// The escaped quotation marks are part of the text, so a name with blanks still shows where it
// begins and ends: my shop gives No such account: "my shop". A caller adds no quotes of its own.
const QString& MainWindowTexts::noSuchAccount()
{
    // Each entry needs its one %1. Without it QString::arg() would only log a warning, and the
    // name would be missing in that language alone.
    static const Tr tr{
        {Tr::English, "No such account: \"%1\""},
        {Tr::Russian, "Нет такой учётной записи: \"%1\""},
        {Tr::Chinese, "没有此帐户: \"%1\""},
        {Tr::German, "Kein solches Konto: \"%1\""},
        {Tr::French, "Aucun compte de ce nom : \"%1\""},
    };
    return tr.toString();
}

const QString& MainWindowTexts::ok()
{
    // German readers get the English word.
    static const Tr tr{
        {Tr::English, "Ok"},
        {Tr::Russian, "ОК"},
        {Tr::Chinese, "确定"},
        {Tr::French, "OK"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::operatorLoginError()
{
    static const Tr tr{
        {Tr::English, "Operator Login Error"},
        {Tr::Russian, "Ошибка входа оператора"},
        {Tr::Chinese, "操作员登录错误"},
        {Tr::German, "Fehler bei der Operator-Anmeldung"},
        {Tr::French, "Erreur de connexion de l'opérateur"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::platform()
{
    static const Tr tr{
        {Tr::English, "Platform:"}, {Tr::Russian, "Платформа:"},  {Tr::Chinese, "平台:"},
        {Tr::German, "Plattform:"}, {Tr::French, "Plateforme :"},
    };
    return tr.toString();
}

// Leaves the account name out, so it has no %1 to fill and can be shown as it stands.
const QString& MainWindowTexts::pleaseMakeSureAccountNameSpelledCorrectly()
{
    static const Tr tr{
        {Tr::English, "Please make sure that you spelled the account name correctly."},
        {Tr::Russian, "Проверьте, правильно ли написано имя учётной записи."},
        {Tr::Chinese, "请确认帐户名称拼写正确。"},
        {Tr::German, "Bitte prüfen Sie, ob der Kontoname richtig geschrieben ist."},
        {Tr::French, "Vérifiez que le nom du compte est correctement orthographié."},
    };
    return tr.toString();
}

// In English, Russian, German and French, words follow the name, so the sentence cannot be made
// from a prefix plus the name. Unlike noSuchAccount() it sets no quotes round it.
const QString& MainWindowTexts::accountNotFound()
{
    static const Tr tr{
        {Tr::English, "Quillmere account %1 not found."},
        {Tr::Russian, "Учётная запись Quillmere %1 не найдена."},
        {Tr::Chinese, "未找到 Quillmere 帐户 %1。"},
        {Tr::German, "Quillmere-Konto %1 nicht gefunden."},
        {Tr::French, "Compte Quillmere %1 introuvable."},
    };
    return tr.toString();
}

const QString& MainWindowTexts::send()
{
    static const Tr tr{
        {Tr::English, "Send"},  {Tr::Russian, "Отправить"}, {Tr::Chinese, "发送"},
        {Tr::German, "Senden"}, {Tr::French, "Envoyer"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::sendScreenshotToCurrentChatRoom()
{
    static const Tr tr{
        {Tr::English, "Send screenshot to current chat room"},
        {Tr::Russian, "Отправить снимок экрана в текущий чат"},
        {Tr::Chinese, "将屏幕截图发送到当前聊天室"},
        {Tr::German, "Bildschirmfoto an den aktuellen Chatraum senden"},
        {Tr::French, "Envoyer la capture d'écran au salon de discussion actuel"},
    };
    return tr.toString();
}

// German puts the verb last and the other languages put it first. The phrase is therefore one
// entry and not the word for "show" joined to the product name.
const QString& MainWindowTexts::showOperatorConsole()
{
    static const Tr tr{
        {Tr::English, "Show Quillmere Console"},    {Tr::Russian, "Показать Quillmere Console"},
        {Tr::Chinese, "显示 Quillmere Console"},    {Tr::German, "Quillmere Console anzeigen"},
        {Tr::French, "Afficher Quillmere Console"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::sidebar()
{
    static const Tr tr{
        {Tr::English, "Sidebar"},     {Tr::Russian, "Боковая панель"}, {Tr::Chinese, "侧边栏"},
        {Tr::German, "Seitenleiste"}, {Tr::French, "Barre latérale"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::splitMode()
{
    static const Tr tr{
        {Tr::English, "Split Mode"},  {Tr::Russian, "Разделённый режим"},
        {Tr::Chinese, "拆分模式"},    {Tr::German, "Geteilte Ansicht"},
        {Tr::French, "Mode partagé"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::statusBar()
{
    static const Tr tr{
        {Tr::English, "Status Bar"},  {Tr::Russian, "Строка состояния"}, {Tr::Chinese, "状态栏"},
        {Tr::German, "Statusleiste"}, {Tr::French, "Barre d'état"},
    };
    return tr.toString();
}

// The noun must fit the article that ends hideTo(): "den" takes a masculine German noun here, and
// "la" a feminine French one.
const QString& MainWindowTexts::systemTray()
{
    // Russian and French go on from hideTo() in lower case.
    static const Tr tr{
        {Tr::English, "System Tray"},
        {Tr::Russian, "системный трей"},
        {Tr::Chinese, "系统托盘"},
        {Tr::German, "Infobereich"},
        {Tr::French, "zone de notification"},
    };
    return tr.toString();
}

// The same words follow makerSiteLeadIn(), whose German and French texts end in the plural
// articles "die" and "les". A singular translation here would break that sentence.
const QString& MainWindowTexts::termsOfService()
{
    static const Tr tr{
        {Tr::English, "Terms of Service"},
        {Tr::Russian, "Условия обслуживания"},
        {Tr::Chinese, "服务条款"},
        {Tr::German, "Nutzungsbedingungen"},
        {Tr::French, "Conditions d'utilisation"},
    };
    return tr.toString();
}

// Reason and remedy in one text, without a full stop in any language. In German and French the
// blank at the end of the first literal parts the words where the pieces are joined.
const QString& MainWindowTexts::optionDisabledByAccountAdmin()
{
    static const Tr tr{
        {Tr::English,
         "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::Russian,
         "Эта функция сейчас отключена для вас; включить её может администратор учётной записи"},
        {Tr::Chinese, "此选项目前对您禁用，可由帐户管理员启用"},
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator "
                     "aktiviert werden"},
        {Tr::French, "Cette option est actuellement désactivée pour vous et peut être activée par "
                     "l'administrateur du compte"},
    };
    return tr.toString();
}

// %1 stands before the full stop in four languages but inside the sentence in Chinese, so the link
// has to be put in with arg() and cannot be appended. The blank that ends each first piece has to
// stay.
const QString& MainWindowTexts::emoticonArtworkCredit()
{
    static const Tr tr{
        {Tr::English, "Emoticons: Twemoji by Twitter, Inc. and other contributors, licensed "
                      "under %1."},
        {Tr::Russian, "Смайлики: Twemoji от Twitter, Inc. и других авторов, по лицензии %1."},
        {Tr::Chinese, "表情图案：Twemoji，作者 Twitter, Inc. 及其他贡献者，采用 %1 许可。"},
        {Tr::German, "Emoticons: Twemoji von Twitter, Inc. und weiteren Mitwirkenden, lizenziert "
                     "unter %1."},
        {Tr::French, "Émoticônes : Twemoji de Twitter, Inc. et d'autres contributeurs, sous "
                     "licence %1."},
    };
    return tr.toString();
}

// One entry is enough, as the fallback to English gives the same name to readers of all languages.
const QString& MainWindowTexts::makerCompanyName()
{
    // The company's name is not translated.
    static const Tr tr{
        {Tr::English, "Quillmere"},
    };
    return tr.toString();
}

// Holds no year, so no entry goes out of date.
const QString& MainWindowTexts::makerRightsNotice()
{
    static const Tr tr{
        {Tr::English, "© Quillmere. All rights reserved."},
        {Tr::Russian, "© Quillmere. Все права защищены."},
        {Tr::Chinese, "© Quillmere。保留所有权利。"},
        {Tr::German, "© Quillmere. Alle Rechte vorbehalten."},
        {Tr::French, "© Quillmere. Tous droits réservés."},
    };
    return tr.toString();
}

// The three address lines have entries for the same two languages. A language added to one has to
// be added to all three, or its readers get an address partly in English.
const QString& MainWindowTexts::makerAddressLine1()
{
    // The postal address reads in English, or in Chinese for Chinese readers.
    static const Tr tr{
        {Tr::English, "48 Lanternwick Lane"},
        {Tr::Chinese, "兰特威克巷 48 号"},
    };
    return tr.toString();
}

const QString& MainWindowTexts::makerAddressLine2()
{
    static const Tr tr{
        {Tr::English, "Suite 5, Fenmoor House"},
        {Tr::Chinese, "芬穆尔大厦 5 室"},
    };
    return tr.toString();
}

// Town and county share one line. The Chinese entry turns them round, county first, as Chinese
// addresses run from the larger place to the smaller.
const QString& MainWindowTexts::makerCity()
{
    static const Tr tr{
        {Tr::English, "Marrowvale, Brackenshire"},
        {Tr::Chinese, "布拉肯郡马罗谷"},
    };
    return tr.toString();
}

// Returns by value, because arg() makes a new string at each call and no static keeps it; a
// reference to it would dangle.
QString MainWindowTexts::makerSiteLeadIn()
{
    static const Tr tr{
        {Tr::English, "Visit %1 to learn more about our service. Its use is governed by the"},
        {Tr::Russian, "Подробнее о нашем сервисе — на %1. Его использование регулируют"},
        {Tr::Chinese, "访问 %1 了解我们的服务。使用本服务即表示您同意"},
        {Tr::German, "Mehr über unseren Dienst auf %1. Für seine Nutzung gelten die"},
        {Tr::French,
         "Pour en savoir plus sur notre service, consultez %1. Son utilisation est régie par les"},
    };
    // The domain is put in here and not written into the tables, so that all languages name the
    // same site. No entry ends in a full stop, since the sentence goes on after this text.
    return tr.toString().arg(QLatin1String("www.") + BuiltInHosts::organisationDomain);
}

// The number is the same for all readers and needs no table. Returning it by value is cheap, as
// QStringLiteral keeps its characters in static data.
QString MainWindowTexts::makerTollFreeNumber()
{
    return QStringLiteral("1-800-555-0142");
}

QString MainWindowTexts::makerFaxNumber()
{
    return QStringLiteral("1-503-555-0187");
}

} // namespace main_window_impl
