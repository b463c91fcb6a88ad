/*
 * Holds the shell's wording as one table per function, each entry pairing a language id with its
 * text, and leaves the choice of entry to Tr. Each table is a function-local static: the first
 * call builds it, once even if threads race, and later calls reuse it. The lifetime matters as
 * well, since the functions return references, which must not lead into an object that dies with
 * the call. The functions do not call each other, so their order of use is free. No text has a
 * placeholder to fill in.
 */
#include "operator_console_app_texts.h"

#include "internationalization/tr.h"

namespace operator_console_app_impl {

const QString& OperatorConsoleAppTexts::applicationRestartRequired()
{
    static const Tr tr{
        {Tr::English, "Application restart required"},
        {Tr::Russian, "Требуется перезапуск приложения"},
        {Tr::Chinese, "需要重新启动应用程序"},
        {Tr::German, "Neustart der Anwendung erforderlich"},
        {Tr::French, "Redémarrage de l'application requis"},
    };
    return tr.toString();
}

// Not interchangeable with exit(): German has "Schließen" here and "Beenden" there, French
// "Fermer" and "Quitter".
const QString& OperatorConsoleAppTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

// The tests' exitThroughFileMenu() looks for a File menu entry that reads exactly "Exit" once any
// "&" is removed, so a menu that takes its text from here ties the English wording to them.
const QString& OperatorConsoleAppTexts::exit()
{
    static const Tr tr{
        {Tr::English, "Exit"},   {Tr::Russian, "Выход"},  {Tr::Chinese, "退出"},
        {Tr::German, "Beenden"}, {Tr::French, "Quitter"},
    };
    return tr.toString();
}

// French is the fourth entry here but the fifth in the full tables: the language id in an entry,
// not its position, says which language it belongs to.
const QString& OperatorConsoleAppTexts::faq()
{
    // German readers get the English abbreviation.
    static const Tr tr{
        {Tr::English, "F.A.Q"},
        {Tr::Russian, "Вопросы и ответы"},
        {Tr::Chinese, "常见问题"},
        {Tr::French, "F.A.Q."},
    };
    return tr.toString();
}

// The part before the dash repeats faq() in English, Russian, Chinese and French, so a change
// there belongs here too. German needs an entry of its own because the second half is translated.
const QString& OperatorConsoleAppTexts::faqShortcuts()
{
    static const Tr tr{
        {Tr::English, "F.A.Q - Shortcuts"},
        {Tr::Russian, "Вопросы и ответы - Сочетания клавиш"},
        {Tr::Chinese, "常见问题 - 快捷键"},
        {Tr::German, "F.A.Q - Tastenkürzel"},
        {Tr::French, "F.A.Q. - Raccourcis clavier"},
    };
    return tr.toString();
}

// Uses the short product name, without the "Console" that productTitle() has.
const QString& OperatorConsoleAppTexts::homePage()
{
    static const Tr tr{
        {Tr::English, "Quillmere Home Page"},
        {Tr::Russian, "Домашняя страница Quillmere"},
        {Tr::Chinese, "Quillmere 主页"},
        {Tr::German, "Quillmere-Startseite"},
        {Tr::French, "Page d'accueil de Quillmere"},
    };
    return tr.toString();
}

// A full statement but without a final period in all five languages; text appended to it has to
// bring its own punctuation.
const QString& OperatorConsoleAppTexts::languageSettingsAppliedAfterRestart()
{
    static const Tr tr{
        {Tr::English, "Language settings will be applied after Quillmere Console restart"},
        {Tr::Russian, "Языковые настройки вступят в силу после перезапуска Quillmere Console"},
        {Tr::Chinese, "语言设置将在 Quillmere Console 重新启动后生效"},
        {Tr::German,
         "Die Spracheinstellungen werden nach dem Neustart von Quillmere Console übernommen"},
        {Tr::French,
         "Les paramètres de langue seront appliqués après le redémarrage de Quillmere Console"},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::onlineUserManual()
{
    static const Tr tr{
        {Tr::English, "Online User Manual"},
        {Tr::Russian, "Онлайн-руководство пользователя"},
        {Tr::Chinese, "在线用户手册"},
        {Tr::German, "Online-Benutzerhandbuch"},
        {Tr::French, "Manuel d'utilisation en ligne"},
    };
    return tr.toString();
}

// The name of the manager is the one profileManager() gives in each language, with Russian and
// French starting it in lower case after the verb. Reword the two together, or the command and the
// name it refers to drift apart.
const QString& OperatorConsoleAppTexts::openProfileManager()
{
    static const Tr tr{
        {Tr::English, "Open Profile Manager"},
        {Tr::Russian, "Открыть менеджер профилей"},
        {Tr::Chinese, "打开配置文件管理器"},
        {Tr::German, "Profilverwaltung öffnen"},
        {Tr::French, "Ouvrir le gestionnaire de profils"},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::openLogViewer()
{
    static const Tr tr{
        {Tr::English, "Open Log Viewer"},
        {Tr::Russian, "Открыть просмотр журнала"},
        {Tr::Chinese, "打开日志查看器"},
        {Tr::German, "Protokollanzeige öffnen"},
        {Tr::French, "Ouvrir la visionneuse de journaux"},
    };
    return tr.toString();
}

// Worded like a heading, without a final period; cannotRunMoreThanOneInstance() says much the same
// as a full sentence.
const QString& OperatorConsoleAppTexts::operatorConsoleAlreadyRunning()
{
    static const Tr tr{
        {Tr::English, "Quillmere Console Already Running"},
        {Tr::Russian, "Quillmere Console уже запущена"},
        {Tr::Chinese, "Quillmere Console 已在运行"},
        {Tr::German, "Quillmere Console läuft bereits"},
        {Tr::French, "Quillmere Console est déjà en cours d'exécution"},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::prices()
{
    static const Tr tr{
        {Tr::English, "Prices"}, {Tr::Russian, "Цены"},  {Tr::Chinese, "价格"},
        {Tr::German, "Preise"},  {Tr::French, "Tarifs"},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::newProfileHint()
{
    // Adjacent literals are joined with nothing between them, so a piece that breaks between words
    // or sentences ends in a blank: "created. " and "You will" give "created. You will". The
    // Chinese pieces join without one, as Chinese sets no blank after its full stop. The whole
    // text ends without a final period in every language.
    static const Tr tr{
        {Tr::English, "The new Quillmere Console window will open when a new profile is created. "
                      "You will be able to enter your operator credentials and go online"},
        {Tr::Russian, "Новое окно Quillmere Console откроется после создания нового профиля. "
                      "Вы сможете ввести свои учётные данные оператора и выйти в сеть"},
        {Tr::Chinese, "创建新配置文件后，将打开新的 Quillmere Console 窗口。"
                      "您可以输入操作员凭据并上线"},
        {Tr::German, "Das neue Fenster von Quillmere Console öffnet sich, sobald ein neues Profil "
                     "angelegt ist. Sie können dann Ihre Operator-Zugangsdaten eingeben und "
                     "online gehen"},
        {Tr::French, "La nouvelle fenêtre de Quillmere Console s'ouvrira une fois le nouveau "
                     "profil créé. Vous pourrez saisir vos identifiants d'opérateur et passer en "
                     "ligne"},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::profileManager()
{
    static const Tr tr{
        {Tr::English, "Profile Manager"},        {Tr::Russian, "Менеджер профилей"},
        {Tr::Chinese, "配置文件管理器"},         {Tr::German, "Profilverwaltung"},
        {Tr::French, "Gestionnaire de profils"},
    };
    return tr.toString();
}

// Other texts spell the name out in their own literals instead of calling this, among them
// newProfileHint() and operatorConsoleAlreadyRunning(), so a new name has to be entered there as
// well.
const QString& OperatorConsoleAppTexts::productTitle()
{
    // The product's name is not translated.
    static const Tr tr{
        {Tr::English, "Quillmere Console"}, {Tr::Russian, "Quillmere Console"},
        {Tr::Chinese, "Quillmere Console"}, {Tr::German, "Quillmere Console"},
        {Tr::French, "Quillmere Console"},
    };
    return tr.toString();
}

// Starts with the answer word in every language, as yesRestartNow() does, so the two read as a
// pair of replies.
const QString& OperatorConsoleAppTexts::noRestartLater()
{
    static const Tr tr{
        {Tr::English, "No, restart later"},        {Tr::Russian, "Нет, перезапустить позже"},
        {Tr::Chinese, "否，稍后重新启动"},         {Tr::German, "Nein, später neu starten"},
        {Tr::French, "Non, redémarrer plus tard"},
    };
    return tr.toString();
}

// Code that looks for this text by its wording has to count the blank at the end: "Yes, restart
// now" without it does not equal the English entry.
const QString& OperatorConsoleAppTexts::yesRestartNow()
{
    static const Tr tr{
        {Tr::English, "Yes, restart now "},          {Tr::Russian, "Да, перезапустить сейчас"},
        {Tr::Chinese, "是，立即重新启动"},           {Tr::German, "Ja, jetzt neu starten"},
        {Tr::French, "Oui, redémarrer maintenant "},
    };
    return tr.toString();
}

// This and the other two simulate texts have a single entry: the inner braces are that entry, the
// outer ones the list, the same shape as the longer tables.
const QString& OperatorConsoleAppTexts::simulateAssertFailure()
{
    static const Tr tr{{Tr::English, "Simulate Assert Failure"}};
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::simulateDivisionByZero()
{
    static const Tr tr{{Tr::English, "Simulate Division by Zero"}};
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::simulateFatalError()
{
    static const Tr tr{{Tr::English, "Simulate Fatal Error"}};
    return tr.toString();
}

// The languages are listed inside one literal, so a further display language does not show up here
// until its word is added by hand.
const QString& OperatorConsoleAppTexts::language()
{
    static const Tr tr{{Tr::English, "Language / 語言 / Sprache / Язык / Langue"}};
    return tr.toString();
}

// Mentions the manager by the name profileManager() gives, inflected in Russian ("менеджере"), so
// a new name cannot simply be pasted in. Unlike newProfileHint(), it ends with a full stop in
// every language.
const QString& OperatorConsoleAppTexts::severalProfilesHint()
{
    static const Tr tr{
        {Tr::English, "To login to several operator profiles concurrently create additional "
                      "profiles in Profile Manager."},
        {Tr::Russian, "Чтобы одновременно войти в несколько профилей оператора, создайте "
                      "дополнительные профили в менеджере профилей."},
        {Tr::Chinese, "要同时登录多个操作员配置文件，请在配置文件管理器中创建更多配置文件。"},
        {Tr::German, "Um sich gleichzeitig mit mehreren Operator-Profilen anzumelden, legen Sie "
                     "in der Profilverwaltung weitere Profile an."},
        {Tr::French, "Pour vous connecter à plusieurs profils d'opérateur en même temps, créez "
                     "des profils supplémentaires dans le gestionnaire de profils."},
    };
    return tr.toString();
}

const QString& OperatorConsoleAppTexts::cannotRunMoreThanOneInstance()
{
    static const Tr tr{
        {Tr::English, "You can't run more than one instance of Quillmere Console."},
        {Tr::Russian, "Нельзя запустить более одного экземпляра Quillmere Console."},
        {Tr::Chinese, "不能同时运行多个 Quillmere Console 实例。"},
        {Tr::German, "Es kann nur eine Instanz von Quillmere Console gleichzeitig laufen."},
        {Tr::French, "Vous ne pouvez pas exécuter plus d'une instance de Quillmere Console."},
    };
    return tr.toString();
}

} // namespace operator_console_app_impl
