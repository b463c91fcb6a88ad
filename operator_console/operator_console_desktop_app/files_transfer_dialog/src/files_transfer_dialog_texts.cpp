/*
 * Supplies the wording of the file transfer window in English, Russian, Chinese, German and
 * French. Each method keeps its own table as a function-local static: it is filled on the first
 * call and reused by later ones, and toString() picks the text handed back. The methods share no
 * state and can be called in any order. Callers get a const reference and fill the placeholders
 * with QString::arg(), which returns a new string and leaves the shared text as it was. A new
 * language means one more entry in each table.
 */
#include "files_transfer_dialog_texts.h"

#include "internationalization/tr.h"

namespace files_transfer_dialog_impl {

// One of the reasons FilesTransferInfoPool::fileProblem() returns: the path is a file, but
// QFileInfo reports it as not readable.
const QString& FilesTransferDialogTexts::cannotOpenFileForReading()
{
    static const Tr tr{
        {Tr::English, "Cannot open file for reading."},
        {Tr::Russian, "Не удаётся открыть файл для чтения."},
        {Tr::Chinese, "无法打开文件进行读取。"},
        {Tr::German, "Die Datei kann nicht zum Lesen geöffnet werden."},
        {Tr::French, "Impossible d'ouvrir le fichier en lecture."},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::cannotTransferInviteVisitorFirst()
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

// A Completed record leaves the pool in the same call that sets the status.
const QString& FilesTransferDialogTexts::completed()
{
    static const Tr tr{
        {Tr::English, "Completed"},    {Tr::Russian, "Завершено"}, {Tr::Chinese, "已完成"},
        {Tr::German, "Abgeschlossen"}, {Tr::French, "Terminé"},
    };
    return tr.toString();
}

// Every translation has to keep "%1", or arg() has nowhere to put the reason. With "File not
// found." the English text becomes "Failed: File not found."
const QString& FilesTransferDialogTexts::failed()
{
    // The colon and the space around it belong to the translation: Chinese has a full-width colon,
    // French a space before it. Callers add no punctuation of their own.
    static const Tr tr{
        {Tr::English, "Failed: %1"},        {Tr::Russian, "Ошибка: %1"}, {Tr::Chinese, "失败：%1"},
        {Tr::German, "Fehlgeschlagen: %1"}, {Tr::French, "Échec : %1"},
    };
    return tr.toString();
}

// fileProblem() gives this for a missing path and for a folder alike, since QFileInfo::isFile() is
// false for both.
const QString& FilesTransferDialogTexts::fileNotFound()
{
    static const Tr tr{
        {Tr::English, "File not found."},     {Tr::Russian, "Файл не найден."},
        {Tr::Chinese, "找不到文件。"},        {Tr::German, "Datei nicht gefunden."},
        {Tr::French, "Fichier introuvable."},
    };
    return tr.toString();
}

// fileProblem() fills both placeholders in one arg() call, with sizes already turned into text by
// DataSizeFormatter.
const QString& FilesTransferDialogTexts::fileTooLong()
{
    static const Tr tr{
        {Tr::English, "File too long: %1. File length should not exceed %2."},
        {Tr::Russian, "Файл слишком большой: %1. Размер файла не должен превышать %2."},
        {Tr::Chinese, "文件过大：%1。文件大小不应超过 %2。"},
        {Tr::German, "Datei zu groß: %1. Die Dateigröße darf %2 nicht überschreiten."},
        {Tr::French, "Fichier trop volumineux : %1. La taille du fichier ne doit pas dépasser %2."},
    };
    return tr.toString();
}

// First part of the window title; the profile name and operatorConsole() follow, joined by " - ".
const QString& FilesTransferDialogTexts::filesTransferManager()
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

// Uses the same word for a room as room() does in each language, so a change of term concerns
// both.
const QString& FilesTransferDialogTexts::invalidRoom()
{
    static const Tr tr{
        {Tr::English, "Invalid Room"},    {Tr::Russian, "Недопустимая комната"},
        {Tr::Chinese, "无效的聊天室"},    {Tr::German, "Ungültiger Raum"},
        {Tr::French, "Salon non valide"},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::networkProfileIsNotReady()
{
    static const Tr tr{
        {Tr::English, "NetworkProfile is not ready."},
        {Tr::Russian, "Сетевой профиль не готов."},
        {Tr::Chinese, "网络配置尚未就绪。"},
        {Tr::German, "Das Netzwerkprofil ist nicht bereit."},
        {Tr::French, "Le profil réseau n'est pas prêt."},
    };
    return tr.toString();
}

// Read once, when Actions creates its QAction; an action that exists keeps the text it was made
// with. The same goes for terminate(), repeat(), remove() and terminateAllTransfers().
const QString& FilesTransferDialogTexts::openFileLocation()
{
    static const Tr tr{
        {Tr::English, "Open File Location"},
        {Tr::Russian, "Открыть расположение файла"},
        {Tr::Chinese, "打开文件所在位置"},
        {Tr::German, "Dateispeicherort öffnen"},
        {Tr::French, "Ouvrir l'emplacement du fichier"},
    };
    return tr.toString();
}

// The same in every language, as a name is not translated. It ends the window title, which is put
// together once in the window's constructor.
const QString& FilesTransferDialogTexts::operatorConsole()
{
    static const Tr tr{
        {Tr::English, "Quillmere Console"}, {Tr::Russian, "Quillmere Console"},
        {Tr::Chinese, "Quillmere Console"}, {Tr::German, "Quillmere Console"},
        {Tr::French, "Quillmere Console"},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::queued()
{
    static const Tr tr{
        {Tr::English, "Queued"},          {Tr::Russian, "В очереди"}, {Tr::Chinese, "排队中"},
        {Tr::German, "In Warteschlange"}, {Tr::French, "En attente"},
    };
    return tr.toString();
}

// Label of the action that adjustActions() enables only for a transfer that has ended.
const QString& FilesTransferDialogTexts::remove()
{
    static const Tr tr{
        {Tr::English, "Remove"},   {Tr::Russian, "Удалить"},  {Tr::Chinese, "移除"},
        {Tr::German, "Entfernen"}, {Tr::French, "Supprimer"},
    };
    return tr.toString();
}

// The Chinese and French entries say "try again" rather than "repeat".
const QString& FilesTransferDialogTexts::repeat()
{
    static const Tr tr{
        {Tr::English, "Repeat"},     {Tr::Russian, "Повторить"}, {Tr::Chinese, "重试"},
        {Tr::German, "Wiederholen"}, {Tr::French, "Réessayer"},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::room()
{
    static const Tr tr{
        {Tr::English, "Room"}, {Tr::Russian, "Комната"}, {Tr::Chinese, "聊天室"},
        {Tr::German, "Raum"},  {Tr::French, "Salon"},
    };
    return tr.toString();
}

// Word order differs by language, so the numbers tell arg() what goes where, not the positions:
// German has the verb last and reads "3 MB von 10 MB gesendet" for "3 MB" and "10 MB".
const QString& FilesTransferDialogTexts::sentOf()
{
    static const Tr tr{
        {Tr::English, "Sent %1 of %2"},    {Tr::Russian, "Отправлено %1 из %2"},
        {Tr::Chinese, "已发送 %1，共 %2"}, {Tr::German, "%1 von %2 gesendet"},
        {Tr::French, "%1 envoyés sur %2"},
    };
    return tr.toString();
}

// The command; terminated() is the matching status and uses the same verb in each language.
const QString& FilesTransferDialogTexts::terminate()
{
    static const Tr tr{
        {Tr::English, "Terminate"}, {Tr::Russian, "Прервать"},   {Tr::Chinese, "终止"},
        {Tr::German, "Abbrechen"},  {Tr::French, "Interrompre"},
    };
    return tr.toString();
}

// Shares its verb with terminate(), next to which it stands in the context menu, but does not
// depend on the selected row.
const QString& FilesTransferDialogTexts::terminateAllTransfers()
{
    static const Tr tr{
        {Tr::English, "Terminate All Transfers"},
        {Tr::Russian, "Прервать все передачи"},
        {Tr::Chinese, "终止所有传输"},
        {Tr::German, "Alle Übertragungen abbrechen"},
        {Tr::French, "Interrompre tous les transferts"},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::terminated()
{
    static const Tr tr{
        {Tr::English, "Terminated"}, {Tr::Russian, "Прервано"},  {Tr::Chinese, "已终止"},
        {Tr::German, "Abgebrochen"}, {Tr::French, "Interrompu"},
    };
    return tr.toString();
}

const QString& FilesTransferDialogTexts::unknown()
{
    static const Tr tr{
        {Tr::English, "Unknown"},  {Tr::Russian, "Неизвестно"}, {Tr::Chinese, "未知"},
        {Tr::German, "Unbekannt"}, {Tr::French, "Inconnu"},
    };
    return tr.toString();
}

} // namespace files_transfer_dialog_impl
