/*
 * Holds the wording of the core actions, the obsolete-version message and the login dialog in five
 * languages. Each method keeps its own table of translations, built on the first call and kept
 * until the program ends, and asks it for the text on every call. No state is shared between the
 * methods, so a text can be changed alone, but the obsolete-version texts are joined into one
 * message and must still read as a sequence.
 */
#include "core_actions_texts.h"

#include "internationalization/tr.h"

namespace core_actions_impl {

const QString& CoreActionsTexts::online()
{
    // Static because the caller gets a reference, which must not point into a table that ends with
    // the call. C++ builds it once even when two threads make the first call together. Only the
    // table is kept: toString() runs again each time.
    static const Tr tr{
        {Tr::English, "Online"}, {Tr::Russian, "В сети"},  {Tr::Chinese, "在线"},
        {Tr::German, "Online"},  {Tr::French, "En ligne"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::away()
{
    static const Tr tr{
        {Tr::English, "Away"},    {Tr::Russian, "Отошёл"}, {Tr::Chinese, "离开"},
        {Tr::German, "Abwesend"}, {Tr::French, "Absent"},
    };
    return tr.toString();
}

// The name inside the sentence is spelled alike in all five entries while its place and the words
// around it differ, so whole sentences are stored instead of being pieced together.
const QString& CoreActionsTexts::sendErrorReport()
{
    static const Tr tr{
        {Tr::English, "Send Error Report to Quillmere"},
        {Tr::Russian, "Отправить отчёт об ошибке в Quillmere"},
        {Tr::Chinese, "向 Quillmere 发送错误报告"},
        {Tr::German, "Fehlerbericht an Quillmere senden"},
        {Tr::French, "Envoyer un rapport d'erreur à Quillmere"},
    };
    return tr.toString();
}

// CoreActionsImpl hands this to a QAction when it is built. The action keeps its own text, so a
// later change of language does not reach it through this method. In a QAction text a single
// ampersand marks the shortcut letter and is not shown as such.
const QString& CoreActionsTexts::checkForNewVersion()
{
    static const Tr tr{
        {Tr::English, "Check for New Version"},
        {Tr::Russian, "Проверить наличие новой версии"},
        {Tr::Chinese, "检查新版本"},
        {Tr::German, "Nach neuer Version suchen"},
        {Tr::French, "Rechercher une nouvelle version"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::darkMode()
{
    static const Tr tr{
        {Tr::English, "Dark Mode"},    {Tr::Russian, "Тёмная тема"}, {Tr::Chinese, "深色模式"},
        {Tr::German, "Dunkler Modus"}, {Tr::French, "Mode sombre"},
    };
    return tr.toString();
}

// Becomes the label of ForceLogoutAction, set once in its constructor.
const QString& CoreActionsTexts::logoutOnAllDevices()
{
    static const Tr tr{
        {Tr::English, "Logout on all devices"},
        {Tr::Russian, "Выйти на всех устройствах"},
        {Tr::Chinese, "在所有设备上注销"},
        {Tr::German, "Auf allen Geräten abmelden"},
        {Tr::French, "Se déconnecter sur tous les appareils"},
    };
    return tr.toString();
}

// LoginLogoutAction::obsoleteVersionMessageText() puts this between bold tags without escaping it.
// The same holds for the four texts after it: a "<" or "&" added to one of them would be read as
// markup.
const QString& CoreActionsTexts::versionIsObsolete()
{
    static const Tr tr{
        {Tr::English, "This version of Quillmere Console is obsolete and cannot be used further."},
        {Tr::Russian, "Эта версия Quillmere Console устарела и больше не может использоваться."},
        {Tr::Chinese, "此版本的 Quillmere Console 已过时，无法继续使用。"},
        {Tr::German, "Diese Version von Quillmere Console ist veraltet und kann nicht weiter "
                     "verwendet werden."},
        {Tr::French,
         "Cette version de Quillmere Console est obsolète et ne peut plus être utilisée."},
    };
    return tr.toString();
}

// Announces three ways in every language and ends in a colon, so it has to change together with
// the numbered texts that follow it: useHelpMenu(), useMainToolBarButton() and
// visitChatAppsPage().
const QString& CoreActionsTexts::downloadLatestVersion()
{
    static const Tr tr{
        {Tr::English, "Please download and install the latest version of Quillmere Console in "
                      "either of three ways:"},
        {Tr::Russian, "Загрузите и установите последнюю версию Quillmere Console одним из трёх "
                      "способов:"},
        {Tr::Chinese, "请通过以下三种方式之一下载并安装最新版本的 Quillmere Console："},
        {Tr::German, "Bitte laden Sie die neueste Version von Quillmere Console auf eine der drei "
                     "folgenden Arten herunter und installieren Sie sie:"},
        {Tr::French, "Veuillez télécharger et installer la dernière version de Quillmere Console "
                     "de l'une des trois façons suivantes :"},
    };
    return tr.toString();
}

// The number is part of the text; the message adds only a line break and a blank before it. The
// menu path is written out here and not taken from checkForNewVersion(), so renaming that action
// means editing this table and the next one too.
const QString& CoreActionsTexts::useHelpMenu()
{
    static const Tr tr{
        {Tr::English, "1. Use \"Help/Check for a New Version\" menu."},
        {Tr::Russian, "1. Воспользуйтесь меню \"Справка/Проверить наличие новой версии\"."},
        {Tr::Chinese, "1. 使用\"帮助/检查新版本\"菜单。"},
        {Tr::German, "1. Verwenden Sie das Menü \"Hilfe/Nach neuer Version suchen\"."},
        {Tr::French, "1. Utilisez le menu \"Aide/Rechercher une nouvelle version\"."},
    };
    return tr.toString();
}

// Second in the numbered list. The escaped quotes show as plain quotes, which are harmless in the
// message because the text stands between tags and not inside an attribute.
const QString& CoreActionsTexts::useMainToolBarButton()
{
    static const Tr tr{
        {Tr::English, "2. Use \"Check for a New Version\" button on the Main Tool Bar."},
        {Tr::Russian,
         "2. Нажмите кнопку \"Проверить наличие новой версии\" на главной панели инструментов."},
        {Tr::Chinese, "2. 使用主工具栏上的\"检查新版本\"按钮。"},
        {Tr::German, "2. Verwenden Sie die Schaltfläche \"Nach neuer Version suchen\" in der "
                     "Hauptsymbolleiste."},
        {Tr::French, "2. Utilisez le bouton \"Rechercher une nouvelle version\" de la barre "
                     "d'outils principale."},
    };
    return tr.toString();
}

// Ends in a colon because the message continues on the same line with a blank, the link to the
// page and a full stop. For English that gives "3. Visit chat apps page on our website:", then the
// address, then ".".
const QString& CoreActionsTexts::visitChatAppsPage()
{
    static const Tr tr{
        {Tr::English, "3. Visit chat apps page on our website:"},
        {Tr::Russian, "3. Посетите страницу приложений чата на нашем сайте:"},
        {Tr::Chinese, "3. 访问我们网站上的聊天应用页面："},
        {Tr::German, "3. Besuchen Sie die Seite mit den Chat-Apps auf unserer Website:"},
        {Tr::French, "3. Consultez la page des applications de chat sur notre site web :"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::loginToChatServer()
{
    static const Tr tr{
        {Tr::English, "Login to the Chat Server"},
        {Tr::Russian, "Вход на чат-сервер"},
        {Tr::Chinese, "登录聊天服务器"},
        {Tr::German, "Am Chat-Server anmelden"},
        {Tr::French, "Connexion au serveur de chat"},
    };
    return tr.toString();
}

// The colon belongs to the text, with a blank before it in French and in full width in Chinese.
// Code that shows the label must not add another; operatorLogin() and operatorPassword() follow
// the same rule.
const QString& CoreActionsTexts::accountName()
{
    static const Tr tr{
        {Tr::English, "Account Name:"},  {Tr::Russian, "Имя учётной записи:"},
        {Tr::Chinese, "账户名称："},     {Tr::German, "Kontoname:"},
        {Tr::French, "Nom du compte :"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::operatorLogin()
{
    static const Tr tr{
        {Tr::English, "Operator Login:"},        {Tr::Russian, "Логин оператора:"},
        {Tr::Chinese, "操作员登录名："},         {Tr::German, "Operator-Anmeldename:"},
        {Tr::French, "Identifiant opérateur :"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::operatorPassword()
{
    static const Tr tr{
        {Tr::English, "Operator Password:"},
        {Tr::Russian, "Пароль оператора:"},
        {Tr::Chinese, "操作员密码："},
        {Tr::German, "Operator-Passwort:"},
        {Tr::French, "Mot de passe opérateur :"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::showPassword()
{
    static const Tr tr{
        {Tr::English, "Show password"},
        {Tr::Russian, "Показать пароль"},
        {Tr::Chinese, "显示密码"},
        {Tr::German, "Passwort anzeigen"},
        {Tr::French, "Afficher le mot de passe"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::rememberPassword()
{
    static const Tr tr{
        {Tr::English, "Remember my operator password on this computer"},
        {Tr::Russian, "Запомнить мой пароль оператора на этом компьютере"},
        {Tr::Chinese, "在此计算机上记住我的操作员密码"},
        {Tr::German, "Mein Operator-Passwort auf diesem Computer speichern"},
        {Tr::French, "Mémoriser mon mot de passe opérateur sur cet ordinateur"},
    };
    return tr.toString();
}

// The question mark is stored with the text for the same reason as the colon of accountName(): its
// form and spacing depend on the language. forgotPassword() does likewise.
const QString& CoreActionsTexts::noAccountYet()
{
    static const Tr tr{
        {Tr::English, "Don't have an account yet?"},
        {Tr::Russian, "Ещё нет учётной записи?"},
        {Tr::Chinese, "还没有账户？"},
        {Tr::German, "Noch kein Konto?"},
        {Tr::French, "Vous n'avez pas encore de compte ?"},
    };
    return tr.toString();
}

const QString& CoreActionsTexts::forgotPassword()
{
    static const Tr tr{
        {Tr::English, "Forgot your password?"},
        {Tr::Russian, "Забыли пароль?"},
        {Tr::Chinese, "忘记密码？"},
        {Tr::German, "Passwort vergessen?"},
        {Tr::French, "Mot de passe oublié ?"},
    };
    return tr.toString();
}

} // namespace core_actions_impl
