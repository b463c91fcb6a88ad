/*
 * Defines the logger's user-visible texts, each in five languages, as static functions of one
 * class. One macro turns each row of the table into such a function, which keeps its translations
 * in a static object and asks it for the string on each call. severityName() sits on top of them
 * and maps a severity to one of the five severity texts. The language is chosen at call time, so a
 * widget that was given a text keeps it until someone sets it again.
 */
#include "application_logger_texts.h"

#include "internationalization/tr.h"

// tr is built on the first call and lives until the program ends, so the translations are set up
// once. The arguments go in the order en, de, fr, ru, zh; all five are string literals, so a
// swapped pair compiles and shows the wrong language. Each name must also be declared in the
// class, since the macro defines a member function.
#define QM_TEXT(name, en, de, fr, ru, zh)                                                          \
    const QString& ApplicationLoggerTexts::name()                                                  \
    {                                                                                              \
        static const Tr tr{{Tr::English, en},                                                      \
                           {Tr::German, de},                                                       \
                           {Tr::French, fr},                                                       \
                           {Tr::Russian, ru},                                                      \
                           {Tr::Chinese, zh}};                                                     \
        return tr.toString();                                                                      \
    }

QM_TEXT(logViewer, "Log Viewer", "Protokollanzeige", "Visionneuse de journal", "Журнал",
        "日志查看器")
QM_TEXT(start, "Start", "Starten", "Démarrer", "Запустить", "开始")
QM_TEXT(stop, "Stop", "Anhalten", "Arrêter", "Остановить", "停止")
QM_TEXT(clear, "Clear", "Löschen", "Effacer", "Очистить", "清除")
QM_TEXT(applicationLogger, "Application Logger ", "Anwendungslogger ",
        "Enregistreur d'événements application ", "Запись в журнал приложения ", "应用程序记录器 ")
QM_TEXT(logSeverity, "Log severity:", "Protokollschweregrad:", "Niveau de gravité du journal :",
        "Важность событий:", "日志严重性：")
QM_TEXT(writeLogEventsToSystemConsole, "Write log events to system console",
        "Schreiben Sie Protokollereignisse in die Systemkonsole",
        "Écrire les événements du journal dans la console système",
        "Записывать события в системную консоль", "将日志事件写入系统控制台")
QM_TEXT(writeLogEventsToLogFile, "Write log events to log file",
        "Schreiben Sie Protokollereignisse in die Log-Datei",
        "Écrire les événements du journal dans le fichier journal",
        "Записывать события в файл журнала", "将日志事件写入日志文件")
QM_TEXT(maxSizeOfLogFileInMb, "Max size of log file in MB:",
        "Maximale Größe der Protokolldatei in MB:", "Taille maximale du fichier journal en Mo :",
        "Максимальный размер файла журнала в МВ:", "日志文件的最大大小（MB）：")
QM_TEXT(maxNumberOfLogFiles, "Max number of log files",
        "Maximale Anzahl von Protokolldateien:", "Nombre maximum de fichiers journaux :",
        "Максимальное количество файлов журнала:", "最大日志文件数：")
QM_TEXT(openLogFolder, "Open log folder", "Protokollordner öffnen", "Ouvrir le dossier du journal",
        "Открыть папку журнала", "打开日志文件夹")
QM_TEXT(enableLogEventFilter, "Enable (wildcard-based) log event filter:",
        "Aktivieren Sie den (Platzhalterzeichen-basierten) Protokollereignisfilter:",
        "Activer le filtre d'événements du journal (basé sur des caractères génériques) :",
        "Включить фильтр событий (используйте символы подстановки):",
        "启用（基于通配符的）日志事件筛选器：")
QM_TEXT(fatal, "Fatal", "Fatal", "Fatal", "Фатальные", "致命的")
QM_TEXT(critical, "Critical", "Kritisch", "Critique", "Критические", "关键")
QM_TEXT(warning, "Warning", "Warnung", "Avertissement", "Предупреждения", "注意")
QM_TEXT(info, "Info", "Info", "Info", "Информационные", "信息")
QM_TEXT(debug, "Debug", "Debug", "Débogage", "Отладочные", "调试")

#undef QM_TEXT

QString ApplicationLoggerTexts::severityName(LogSeverity severity)
{
    switch (severity.intValue()) {
    case LogSeverity::Fatal:
        return fatal();
    case LogSeverity::Critical:
        return critical();
    case LogSeverity::Warning:
        return warning();
    case LogSeverity::Info:
        return info();
    case LogSeverity::Debug:
        return debug();
    default:
        // The function returns by value because this case has no stored text to refer to: Warning
        // gives a copy of warning(), a value outside the five gives a null string, and a label set
        // to it shows nothing.
        return QString();
    }
}
