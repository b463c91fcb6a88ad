/*
 * Supplies the configuration module's display texts in English, Russian, Chinese, German and
 * French. Each function keeps its translations in a local static Tr, built on the first call, and
 * returns what toString() gives for that table on the present call. Callers pass nothing and get a
 * reference, so one that has to keep a text copies it. EventsConfig does this when it builds its
 * records from the first eight functions.
 */
#include "config_texts.h"

#include "internationalization/tr.h"

const QString& ConfigTexts::visitorCall()
{
    // Built once, on first use, and kept until the program ends. A plain local would be rebuilt on
    // every call and gone before the caller could use a reference into it.
    static const Tr tr{
        {Tr::English, "Visitor call"},  {Tr::Russian, "Звонок посетителя"},
        {Tr::Chinese, "访客呼叫"},      {Tr::German, "Besucheranruf"},
        {Tr::French, "Appel visiteur"},
    };
    // Asked anew on each call; keeping the result in a second static would freeze the language of
    // the first call.
    return tr.toString();
}

const QString& ConfigTexts::operatorToOperatorCall()
{
    static const Tr tr{
        {Tr::English, "Operator To Operator call"}, {Tr::Russian, "Звонок оператора"},
        {Tr::Chinese, "操作员对操作员呼叫"},        {Tr::German, "Operator zum Operator Anruf"},
        {Tr::French, "Appel agent à agent"},
    };
    return tr.toString();
}

// For display only: the record is stored under the fixed node name "userMessage", so rewording or
// translating this text leaves stored profiles readable.
const QString& ConfigTexts::userMessage()
{
    static const Tr tr{
        {Tr::English, "User message"},       {Tr::Russian, "Сообщение участника чата"},
        {Tr::Chinese, "用户消息"},           {Tr::German, "Benutzer Nachricht"},
        {Tr::French, "Message utilisateur"},
    };
    return tr.toString();
}

const QString& ConfigTexts::systemMessage()
{
    static const Tr tr{
        {Tr::English, "System message"}, {Tr::Russian, "Системное сообщение"},
        {Tr::Chinese, "系统消息"},       {Tr::German, "Systemnachricht"},
        {Tr::French, "Message système"},
    };
    return tr.toString();
}

const QString& ConfigTexts::newVisitorEnteredTheSite()
{
    static const Tr tr{
        {Tr::English, "New Visitor entered the site"},
        {Tr::Russian, "Новый посетитель на сайте"},
        {Tr::Chinese, "新访客进入网站"},
        {Tr::German, "Neuer Besucher betrat die Site"},
        {Tr::French, "Nouveau visiteur sur le site Web"},
    };
    return tr.toString();
}

// Like the other event names, this becomes a displayName, which EventConfig's equality compares
// too: records built under different display languages are unequal even when their settings match.
const QString& ConfigTexts::operatorComesOnline()
{
    static const Tr tr{
        {Tr::English, "Operator comes Online"},
        {Tr::Russian, "Смена статуса оператора: \"В сети\""},
        {Tr::Chinese, "操作员上线"},
        {Tr::German, "Der Operator kommt online"},
        {Tr::French, "Agent est en ligne"},
    };
    return tr.toString();
}

const QString& ConfigTexts::operatorGoesOffline()
{
    static const Tr tr{
        {Tr::English, "Operator goes Offline"},
        {Tr::Russian, "Смена статуса оператора: \"Не в сети\""},
        {Tr::Chinese, "操作员离线"},
        {Tr::German, "Der Operator geht offline"},
        {Tr::French, "Agent est hors ligne"},
    };
    return tr.toString();
}

const QString& ConfigTexts::operatorGoesAway()
{
    static const Tr tr{
        {Tr::English, "Operator goes Away"},
        {Tr::Russian, "Смена статуса оператора: \"Нет на месте\""},
        {Tr::Chinese, "操作员离开"},
        {Tr::German, "Der Operator geht weg"},
        {Tr::French, "Agent passe en mode absent"},
    };
    return tr.toString();
}

const QString& ConfigTexts::soundDirectoryNotFound()
{
    static const Tr tr{
        {Tr::English, "Sound directory not found"},
        {Tr::Russian, "Папка со звуковыми файлами не найдена"},
        {Tr::Chinese, "没有找到声音目录"},
        {Tr::German, "Sound-Verzeichnis nicht gefunden"},
        {Tr::French, "Répertoire avec les fichies de son non trouvé"},
    };
    return tr.toString();
}

const QString& ConfigTexts::soundDirectoryNotFoundSoundsUnavailable()
{
    // Each entry contains "%1" for the caller to replace, for instance with QString::arg(), which
    // returns a new string and leaves the shared one unchanged. A new translation needs the marker
    // as well, or the message loses its path.
    static const Tr tr{
        {Tr::English, "The sound directory \"%1\" not found. Sounds will not be available."},
        {Tr::Russian, "Папка \"%1\" со звуковыми файлами не найдена. Звуки будут недоступны."},
        {Tr::Chinese, "没有找到声音目录“%1”。声音将不可用。"},
        {Tr::German, "Sound-Verzeichnis \"%1 nicht gefunden. Sounds sind nicht verfügbar."},
        {Tr::French, "Répertoire avec les fichies de son \"%1\" n'est pas trouvé. Les sons ne "
                     "seront pas disponibles."},
    };
    return tr.toString();
}

const QString& ConfigTexts::reinstallingMayFixThisProblem()
{
    // Has no placeholder, unlike the message above, so it can be shown as it stands.
    static const Tr tr{
        {Tr::English, "Reinstalling this application may fix this problem."},
        {Tr::Russian, "Возможно, требуется переустановка приложения."},
        {Tr::Chinese, "重新安装此应用程序可能会修正此问题。"},
        {Tr::German, "Neuinstallation dieser Anwendung kann dieses Problem beheben."},
        {Tr::French, "La réinstallation de cette application peut résoudre ce problème."},
    };
    return tr.toString();
}

const QString& ConfigTexts::cannotCreateTempDirectory()
{
    static const Tr tr{
        {Tr::English, "Cannot create temp directory"},
        {Tr::Russian, "Невозможно создать временную папку"},
        {Tr::Chinese, "无法创建临时目录"},
        {Tr::German, "Kein temporäres Verzeichnis erstellt werden können"},
        {Tr::French, "Impossible de créer le répertoire temporaire"},
    };
    return tr.toString();
}

const QString& ConfigTexts::criticalProblemApplicationWillBeTerminated()
{
    // The text only announces the end of the program; nothing here brings it about, so that is up
    // to the caller.
    static const Tr tr{
        {Tr::English, "This is critical problem. Application will be terminated."},
        {Tr::Russian, "Это критическая проблема. Работа приложения будет прервана."},
        {Tr::Chinese, "是关键问题。应用程序将被终止。"},
        {Tr::German, "Dies ist ein kritisches Problem. Die Anwendung wird beendet."},
        {Tr::French, "C'est un problème critique. L'application sera fermée."},
    };
    return tr.toString();
}
