/*
 * Supplies the live-update texts in English, Russian, Chinese, German and French. Each method
 * builds its table on the first call and keeps it, but asks the table for the text at each call,
 * so Tr decides the language every time. Places such as %1 are left for the caller to fill with
 * arg(), and their numbers rather than their positions give the meaning, since word order differs
 * between languages. Some texts are fragments or carry HTML, so spaces, colons and tags at their
 * edges matter to the callers.
 */
#include "live_update_texts.h"

#include "internationalization/tr.h"

// Contains a <br>, so it needs a rich-text display. It quotes the label from tryDownloadAgain() in
// each language; change the two together, or the user is told to click a button that has another
// name.
QString LiveUpdateTexts::invalidSetupFileChecksum()
{
    static const Tr tr{
        {Tr::English, "An error was encountered during download: invalid setup file "
                      "checksum.<br>Click \"Try Download Again\" to resume download."},
        {Tr::Russian,
         "При скачивании произошла ошибка: неверная контрольная сумма файла установки.<br>Нажмите "
         "«Повторить попытку скачивания», чтобы продолжить скачивание."},
        {Tr::Chinese, "下载时出错：安装文件的校验和无效。<br>单击“尝试再次下载”继续下载。"},
        {Tr::German, "Beim Herunterladen ist ein Fehler aufgetreten: ungültige Prüfsumme der "
                     "Setup-Datei.<br>Klicken Sie auf „Noch einmal herunterladen“, um den Download "
                     "fortzusetzen."},
        {Tr::French, "Une erreur est survenue pendant le téléchargement : somme de contrôle du "
                     "fichier d'installation invalide.<br>Cliquez sur « Essayer de télécharger à "
                     "nouveau » pour reprendre le téléchargement."},
    };
    return tr.toString();
}

// UpdateIsReadyToInstallDialog reads this label in its constructor, so a dialog that is already
// built keeps its wording if the language changes later.
QString LiveUpdateTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"}, {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbruch"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

// Tells that the sum could not be computed at all, unlike invalidSetupFileChecksum(), which tells
// of a sum that was wrong. There is no place for a file name.
QString LiveUpdateTexts::cannotCalculateChecksum()
{
    static const Tr tr{
        {Tr::English, "Cannot calculate setup file checksum because of I/O problems."},
        {Tr::Russian,
         "Не удаётся вычислить контрольную сумму файла установки из-за ошибки ввода-вывода."},
        {Tr::Chinese, "由于输入/输出问题，无法计算安装文件的校验和。"},
        {Tr::German, "Die Prüfsumme der Setup-Datei kann wegen eines Ein-/Ausgabefehlers nicht "
                     "berechnet werden."},
        {Tr::French, "Impossible de calculer la somme de contrôle du fichier d'installation à "
                     "cause d'une erreur d'entrée/sortie."},
    };
    return tr.toString();
}

// %1 is the file. The hint about a running setup program is there because systems commonly refuse
// to open a program file for writing while it runs.
QString LiveUpdateTexts::cannotOpenFileForWriting()
{
    static const Tr tr{
        {Tr::English, "Cannot open file \"%1\" for writing. Please check if the setup program is "
                      "already running."},
        {Tr::Russian, "Не удаётся открыть файл «%1» для записи. Проверьте, не запущена ли уже "
                      "программа установки."},
        {Tr::Chinese, "无法打开文件“%1”进行写入。请检查安装程序是否已在运行。"},
        {Tr::German, "Die Datei „%1“ kann nicht zum Schreiben geöffnet werden. Bitte prüfen Sie, "
                     "ob das Setup-Programm bereits läuft."},
        {Tr::French, "Impossible d'ouvrir le fichier « %1 » en écriture. Vérifiez si le programme "
                     "d'installation est déjà en cours d'exécution."},
    };
    return tr.toString();
}

// Ends with an opening quote and has no %1, so the caller appends the path and the closing quote.
// arg() would find nothing to replace here, and the path would be lost.
QString LiveUpdateTexts::cannotRemoveCorruptedSetupFile()
{
    static const Tr tr{
        {Tr::English, "Cannot remove corrupted setup file: \""},
        {Tr::Russian, "Не удаётся удалить повреждённый файл установки: \""},
        {Tr::Chinese, "无法删除已损坏的安装文件：\""},
        {Tr::German, "Die beschädigte Setup-Datei kann nicht entfernt werden: \""},
        {Tr::French, "Impossible de supprimer le fichier d'installation endommagé : \""},
    };
    return tr.toString();
}

// %1 is the file name, passed without quotes: the text already has them, in the style of each
// language.
QString LiveUpdateTexts::cannotWriteDataIntoFile()
{
    static const Tr tr{
        {Tr::English, "Cannot write data into the file \"%1\"."},
        {Tr::Russian, "Не удаётся записать данные в файл «%1»."},
        {Tr::Chinese, "无法将数据写入文件“%1”。"},
        {Tr::German, "Daten können nicht in die Datei „%1“ geschrieben werden."},
        {Tr::French, "Impossible d'écrire des données dans le fichier « %1 »."},
    };
    return tr.toString();
}

// The counterpart of checksumIsOk() for a partial file: it promises a download from the first
// byte, so it fits only where the partial data is dropped.
QString LiveUpdateTexts::checksumIsIncorrect()
{
    static const Tr tr{
        {Tr::English, "Checksum is incorrect. Setup file will be downloaded from the beginning."},
        {Tr::Russian, "Контрольная сумма неверна. Файл установки будет скачан с самого начала."},
        {Tr::Chinese, "校验和不正确。将从头开始下载安装文件。"},
        {Tr::German,
         "Die Prüfsumme ist falsch. Die Setup-Datei wird von Anfang an heruntergeladen."},
        {Tr::French, "La somme de contrôle est incorrecte. Le fichier d'installation sera "
                     "téléchargé depuis le début."},
    };
    return tr.toString();
}

// Promises that the download resumes, so it belongs where the partial file is kept and the rest is
// appended to it.
QString LiveUpdateTexts::checksumIsOk()
{
    static const Tr tr{
        {Tr::English,
         "Checksum is ok. Setup file will be downloaded from the point of interruption."},
        {Tr::Russian,
         "Контрольная сумма верна. Скачивание файла установки продолжится с места остановки."},
        {Tr::Chinese, "校验和正确。将从中断处继续下载安装文件。"},
        {Tr::German, "Die Prüfsumme ist in Ordnung. Die Setup-Datei wird ab der Unterbrechung "
                     "weiter heruntergeladen."},
        {Tr::French, "La somme de contrôle est correcte. Le fichier d'installation sera téléchargé "
                     "à partir du point d'interruption."},
    };
    return tr.toString();
}

// whenYouClickContinue() repeats this word in bold in all five languages. A new label must be
// changed there too.
QString LiveUpdateTexts::continueButtonText()
{
    static const Tr tr{
        {Tr::English, "Continue"}, {Tr::Russian, "Продолжить"}, {Tr::Chinese, "继续"},
        {Tr::German, "Weiter"},    {Tr::French, "Continuer"},
    };
    return tr.toString();
}

// toSetupNewVersion() repeats this label in bold, so both must keep the same words in each
// language.
QString LiveUpdateTexts::downloadAndInstall()
{
    static const Tr tr{
        {Tr::English, "Download and Install"},
        {Tr::Russian, "Скачать и установить"},
        {Tr::Chinese, "下载并安装"},
        {Tr::German, "Herunterladen und installieren"},
        {Tr::French, "Télécharger et installer"},
    };
    return tr.toString();
}

// Shown between the last byte and the result of the check. It says nothing yet about installing;
// downloadSuccessfullyFinished() does.
QString LiveUpdateTexts::downloadCompleteVerifyingChecksum()
{
    static const Tr tr{
        {Tr::English, "Download complete. Verifying checksum..."},
        {Tr::Russian, "Скачивание завершено. Проверка контрольной суммы..."},
        {Tr::Chinese, "下载完成。正在验证校验和..."},
        {Tr::German, "Download abgeschlossen. Prüfsumme wird geprüft..."},
        {Tr::French, "Téléchargement terminé. Vérification de la somme de contrôle..."},
    };
    return tr.toString();
}

// A fragment that starts in lower case and has no full stop. In English it continues youCanAlso():
// "You can also" plus a space plus this text; the caller supplies the space and the end of the
// sentence.
QString LiveUpdateTexts::downloadItManually()
{
    static const Tr tr{
        {Tr::English, "download it manually from our live update server"},
        {Tr::Russian, "скачать его вручную с нашего сервера обновлений"},
        {Tr::Chinese, "从我们的在线更新服务器手动下载"},
        {Tr::German, "sie manuell von unserem Update-Server herunterladen"},
        {Tr::French, "le télécharger manuellement depuis notre serveur de mise à jour"},
    };
    return tr.toString();
}

// Says that the updates can be installed, so it is true only after the checksum has been verified,
// not merely when the transfer ends.
QString LiveUpdateTexts::downloadSuccessfullyFinished()
{
    static const Tr tr{
        {Tr::English, "Download successfully finished. Updates are ready to install."},
        {Tr::Russian, "Скачивание успешно завершено. Обновления готовы к установке."},
        {Tr::Chinese, "下载成功完成。更新已可安装。"},
        {Tr::German, "Download erfolgreich abgeschlossen. Die Updates können installiert werden."},
        {Tr::French,
         "Téléchargement terminé avec succès. Les mises à jour sont prêtes à être installées."},
    };
    return tr.toString();
}

// %1 is the amount copied and %2 the total, in this order in all languages. With "3 MB" and "10
// MB" the English text ends in ("3 MB" of "10 MB" copied).
QString LiveUpdateTexts::downloadProgress()
{
    static const Tr tr{
        {Tr::English, "Download to the user data folder (\"%1\" of \"%2\" copied)"},
        {Tr::Russian, "Скачивание в папку данных пользователя (скопировано «%1» из «%2»)"},
        {Tr::Chinese, "正在下载到用户数据目录（已复制“%1”，共“%2”）"},
        {Tr::German, "Download in den Datenordner des Benutzers („%1“ von „%2“ kopiert)"},
        {Tr::French,
         "Téléchargement dans le dossier de données de l'utilisateur (« %1 » sur « %2 » copiés)"},
    };
    return tr.toString();
}

// The first half of a sentence that updateFromServer() ends, with a name between them: "Error:
// Cannot retrieve " + name + " update from server." The space at the end belongs to the text;
// without it the name would stick to the last word.
QString LiveUpdateTexts::errorCannotRetrieve()
{
    static const Tr tr{
        {Tr::English, "Error: Cannot retrieve "},
        {Tr::Russian, "Ошибка: не удаётся получить обновление "},
        {Tr::Chinese, "错误：无法从服务器获取 "},
        {Tr::German, "Fehler: Das Update von "},
        {Tr::French, "Erreur : impossible de récupérer la mise à jour de "},
    };
    return tr.toString();
}

// The colon is part of the label, full-width in Chinese and set off by a space in French, so the
// caller adds none.
QString LiveUpdateTexts::fileName()
{
    static const Tr tr{
        {Tr::English, "File Name:"}, {Tr::Russian, "Имя файла:"},      {Tr::Chinese, "文件名："},
        {Tr::German, "Dateiname:"},  {Tr::French, "Nom du fichier :"},
    };
    return tr.toString();
}

// %1 and %2 are no values but the opening and closing tags of a link around the words "download
// page". Both have to be given, and the display must be rich text.
QString LiveUpdateTexts::forMoreInformation()
{
    static const Tr tr{
        {Tr::English, "For more information please visit the %1download page%2 on our website."},
        {Tr::Russian, "Дополнительные сведения см. на %1странице загрузки%2 нашего сайта."},
        {Tr::Chinese, "更多信息请访问我们网站上的%1下载页面%2。"},
        {Tr::German,
         "Weitere Informationen finden Sie auf der %1Download-Seite%2 unserer Website."},
        {Tr::French,
         "Pour plus d'informations, consultez la %1page de téléchargement%2 de notre site."},
    };
    return tr.toString();
}

// The last paragraph of UpdateIsReadyToInstallDialog. The product name is written out in each
// language, so there is nothing to fill with arg(), and renaming the product means editing this
// text.
QString LiveUpdateTexts::closeOtherConsoles()
{
    static const Tr tr{
        {Tr::English, "If you have other Quillmere Consoles running on this computer please close "
                      "them before continuing."},
        {Tr::Russian, "Если на этом компьютере запущены другие копии Quillmere Console, закройте "
                      "их, прежде чем продолжить."},
        {Tr::Chinese, "如果此计算机上还运行着其他 Quillmere Console，请在继续之前将其关闭。"},
        {Tr::German, "Wenn auf diesem Computer weitere Quillmere Consoles laufen, schließen Sie "
                     "diese bitte, bevor Sie fortfahren."},
        {Tr::French, "Si d'autres Quillmere Consoles sont ouvertes sur cet ordinateur, fermez-les "
                     "avant de continuer."},
    };
    return tr.toString();
}

// A whole sentence without a space after it. changesNotCompatible() brings its own leading space,
// so the two can be joined directly.
QString LiveUpdateTexts::serversChanged()
{
    static const Tr tr{
        {Tr::English,
         "In order to improve quality of the service we have made some changes to our servers."},
        {Tr::Russian,
         "Чтобы повысить качество обслуживания, мы внесли изменения в работу наших серверов."},
        {Tr::Chinese, "为提高服务质量，我们对服务器做了一些更改。"},
        {Tr::German, "Um die Qualität des Dienstes zu verbessern, haben wir einige Änderungen an "
                     "unseren Servern vorgenommen."},
        {Tr::French, "Afin d'améliorer la qualité du service, nous avons apporté des modifications "
                     "à nos serveurs."},
    };
    return tr.toString();
}

// Worded so that yes() or no() can stand after it as the value. The colon is included, but no
// space follows it.
QString LiveUpdateTexts::isCritical()
{
    static const Tr tr{
        {Tr::English, "Is Critical:"}, {Tr::Russian, "Критическое:"}, {Tr::Chinese, "是否关键："},
        {Tr::German, "Kritisch:"},     {Tr::French, "Critique :"},
    };
    return tr.toString();
}

// Names no cause and has no place for one, so details of the error must be shown or logged apart
// from it.
QString LiveUpdateTexts::networkOrOtherError()
{
    static const Tr tr{
        {Tr::English, "Network or other error encountered during download."},
        {Tr::Russian, "При скачивании произошла сетевая или иная ошибка."},
        {Tr::Chinese, "下载时发生网络错误或其他错误。"},
        {Tr::German, "Beim Herunterladen ist ein Netzwerk- oder anderer Fehler aufgetreten."},
        {Tr::French, "Une erreur réseau ou autre est survenue pendant le téléchargement."},
    };
    return tr.toString();
}

// The window title of UpdateIsReadyToInstallDialog, with the application name as %1. A title is
// plain text, so the name goes in without HTML escaping, unlike in that dialog's description.
QString LiveUpdateTexts::newIsReadyToInstall()
{
    static const Tr tr{
        {Tr::English, "New %1 is Ready to Install"},
        {Tr::Russian, "Новая версия %1 готова к установке"},
        {Tr::Chinese, "新的 %1 已可安装"},
        {Tr::German, "Neue Version von %1 ist bereit zur Installation"},
        {Tr::French, "La nouvelle version de %1 est prête à être installée"},
    };
    return tr.toString();
}

// %1 is the version and %2 the application name, the reverse of downloadedAndReadyToInstall().
// Chinese puts %2 first in the sentence, which the numbered places allow. There is no full stop at
// the end.
QString LiveUpdateTexts::newVersionAvailable()
{
    static const Tr tr{
        {Tr::English,
         "New version %1 of the %2 is available for download with our Auto Update system"},
        {Tr::Russian, "Новая версия %1 программы %2 доступна для скачивания через нашу систему "
                      "автоматического обновления"},
        {Tr::Chinese, "%2 的新版本 %1 已可通过我们的自动更新系统下载"},
        {Tr::German, "Die neue Version %1 von %2 kann über unser automatisches Update-System "
                     "heruntergeladen werden"},
        {Tr::French, "La nouvelle version %1 de %2 peut être téléchargée avec notre système de "
                     "mise à jour automatique"},
    };
    return tr.toString();
}

// The negative counterpart of yes(), capitalised to stand alone as a value rather than inside a
// sentence.
QString LiveUpdateTexts::no()
{
    static const Tr tr{
        {Tr::English, "No"},  {Tr::Russian, "Нет"}, {Tr::Chinese, "否"},
        {Tr::German, "Nein"}, {Tr::French, "Non"},
    };
    return tr.toString();
}

// Announces the attempt, with the file as %1. If opening fails, cannotOpenFileForWriting() takes
// the same argument.
QString LiveUpdateTexts::openingForWriting()
{
    static const Tr tr{
        {Tr::English, "Opening \"%1\" for writing..."},
        {Tr::Russian, "Открытие «%1» для записи..."},
        {Tr::Chinese, "正在打开“%1”进行写入..."},
        {Tr::German, "„%1“ wird zum Schreiben geöffnet..."},
        {Tr::French, "Ouverture de « %1 » en écriture..."},
    };
    return tr.toString();
}

// Joins two values on one line, for example "2.5" + ", Platform: " + "x64". The comma and the
// spaces around it are part of the text; Chinese uses full-width signs and needs no spaces.
QString LiveUpdateTexts::platform()
{
    static const Tr tr{
        {Tr::English, ", Platform: "}, {Tr::Russian, ", платформа: "},  {Tr::Chinese, "，平台："},
        {Tr::German, ", Plattform: "}, {Tr::French, ", plateforme : "},
    };
    return tr.toString();
}

// Fits only when part of the file is already on disk. The answer to this step is told by
// checksumIsOk() or checksumIsIncorrect().
QString LiveUpdateTexts::retrievingChecksum()
{
    static const Tr tr{
        {Tr::English,
         "Setup file is partially downloaded. Retrieving checksum from live update server..."},
        {Tr::Russian,
         "Файл установки скачан частично. Получение контрольной суммы с сервера обновлений..."},
        {Tr::Chinese, "安装文件已部分下载。正在从在线更新服务器获取校验和..."},
        {Tr::German, "Die Setup-Datei ist teilweise heruntergeladen. Die Prüfsumme wird vom "
                     "Update-Server abgerufen..."},
        {Tr::French, "Le fichier d'installation est partiellement téléchargé. Récupération de la "
                     "somme de contrôle depuis le serveur de mise à jour..."},
    };
    return tr.toString();
}

// %1 is the setup file's name; its quotes are in the text. No position is mentioned, so a resumed
// download is better told by startDownloadingFromOffset().
QString LiveUpdateTexts::startingDownload()
{
    static const Tr tr{
        {Tr::English, "Starting download of \"%1\" setup file to the user data folder..."},
        {Tr::Russian, "Начинается скачивание файла установки «%1» в папку данных пользователя..."},
        {Tr::Chinese, "开始将安装文件“%1”下载到用户数据目录..."},
        {Tr::German,
         "Der Download der Setup-Datei „%1“ in den Datenordner des Benutzers beginnt..."},
        {Tr::French, "Début du téléchargement du fichier d'installation « %1 » dans le dossier de "
                     "données de l'utilisateur..."},
    };
    return tr.toString();
}

// %1 is the file and %2 the offset. Chinese names the offset first, so the arguments must follow
// the numbers and not the order in which the places appear.
QString LiveUpdateTexts::startDownloadingFromOffset()
{
    static const Tr tr{
        {Tr::English, "Start downloading of \"%1\" from \"%2\" offset..."},
        {Tr::Russian, "Скачивание «%1» начинается с позиции «%2»..."},
        {Tr::Chinese, "从偏移量“%2”开始下载“%1”..."},
        {Tr::German, "Download von „%1“ ab Position „%2“ beginnt..."},
        {Tr::French, "Début du téléchargement de « %1 » à partir de la position « %2 »..."},
    };
    return tr.toString();
}

// %1 is the application name and %2 the version; swapping them would still look plausible in a
// log, so check the order. UpdateIsReadyToInstallDialog puts the result into HTML and therefore
// escapes the name before arg().
QString LiveUpdateTexts::downloadedAndReadyToInstall()
{
    static const Tr tr{
        {Tr::English, "The %1 version %2 downloaded successfully and ready to install."},
        {Tr::Russian, "%1 версии %2 успешно скачана и готова к установке."},
        {Tr::Chinese, "%1 版本 %2 已成功下载，可以安装。"},
        {Tr::German,
         "%1 Version %2 wurde erfolgreich heruntergeladen und kann installiert werden."},
        {Tr::French, "%1 version %2 a été téléchargé avec succès et est prêt à être installé."},
    };
    return tr.toString();
}

// Starts with a space in every language so that it can follow serversChanged(). %1 is the
// application name and %2 the installed version, not the new one; Russian, German and French
// mention the version first.
QString LiveUpdateTexts::changesNotCompatible()
{
    static const Tr tr{
        {Tr::English, " These changes are not compatible with %1 version %2 currently installed on "
                      "your computer."},
        {Tr::Russian, " Эти изменения несовместимы с установленной на вашем компьютере версией %2 "
                      "программы %1."},
        {Tr::Chinese, " 这些更改与您计算机上当前安装的 %1 版本 %2 不兼容。"},
        {Tr::German, " Diese Änderungen sind nicht mit der auf Ihrem Computer installierten "
                     "Version %2 von %1 kompatibel."},
        {Tr::French, " Ces modifications ne sont pas compatibles avec la version %2 de %1 "
                     "installée sur votre ordinateur."},
    };
    return tr.toString();
}

// Carries <b> tags around the button's label, so it needs rich text, and a name given as %1 has to
// be HTML-escaped first. The bold words must match downloadAndInstall().
QString LiveUpdateTexts::toSetupNewVersion()
{
    static const Tr tr{
        {Tr::English,
         "To setup new version of %1 click the <b>Download and Install</b> button below."},
        {Tr::Russian,
         "Чтобы установить новую версию %1, нажмите кнопку <b>Скачать и установить</b> ниже."},
        {Tr::Chinese, "要安装 %1 的新版本，请单击下方的<b>下载并安装</b>按钮。"},
        {Tr::German, "Um die neue Version von %1 einzurichten, klicken Sie unten auf "
                     "<b>Herunterladen und installieren</b>."},
        {Tr::French, "Pour installer la nouvelle version de %1, cliquez sur le bouton "
                     "<b>Télécharger et installer</b> ci-dessous."},
    };
    return tr.toString();
}

// invalidSetupFileChecksum() quotes this label word for word in all five languages, so an edit
// here needs the same edit there.
QString LiveUpdateTexts::tryDownloadAgain()
{
    static const Tr tr{
        {Tr::English, "Try Download Again"},
        {Tr::Russian, "Повторить попытку скачивания"},
        {Tr::Chinese, "尝试再次下载"},
        {Tr::German, "Noch einmal herunterladen"},
        {Tr::French, "Essayer de télécharger à nouveau"},
    };
    return tr.toString();
}

// Titles the box that LiveUpdateInstallerStarter shows when the setup program cannot be started.
// It is a bare noun, not a command for a button.
QString LiveUpdateTexts::update()
{
    static const Tr tr{
        {Tr::English, "Update"}, {Tr::Russian, "Обновление"}, {Tr::Chinese, "更新"},
        {Tr::German, "Update"},  {Tr::French, "Mise à jour"},
    };
    return tr.toString();
}

// The end of the sentence begun by errorCannotRetrieve(), with a leading space to part it from the
// name. Each language splits the sentence differently: German keeps its whole verb here, and
// Russian has the word for "update" in the first half. Neither half can be reworded or reused
// alone.
QString LiveUpdateTexts::updateFromServer()
{
    static const Tr tr{
        {Tr::English, " update from server."},
        {Tr::Russian, " с сервера."},
        {Tr::Chinese, " 更新。"},
        {Tr::German, " kann nicht vom Server abgerufen werden."},
        {Tr::French, " depuis le serveur."},
    };
    return tr.toString();
}

// A heading for the details below it, such as version() and fileName(). Its colon is included.
QString LiveUpdateTexts::updateInformation()
{
    static const Tr tr{
        {Tr::English, "Update Information:"},
        {Tr::Russian, "Сведения об обновлении:"},
        {Tr::Chinese, "更新信息："},
        {Tr::German, "Update-Informationen:"},
        {Tr::French, "Informations sur la mise à jour :"},
    };
    return tr.toString();
}

// The label only; the number is added by the caller, along with a space, since the text ends at
// the colon.
QString LiveUpdateTexts::version()
{
    static const Tr tr{
        {Tr::English, "Version:"}, {Tr::Russian, "Версия:"},  {Tr::Chinese, "版本："},
        {Tr::German, "Version:"},  {Tr::French, "Version :"},
    };
    return tr.toString();
}

// Has neither a colon nor a question mark in any language, so it can serve as a heading or as the
// words of a link.
QString LiveUpdateTexts::whatsNewInThisVersion()
{
    static const Tr tr{
        {Tr::English, "What's new in this version"},
        {Tr::Russian, "Что нового в этой версии"},
        {Tr::Chinese, "此版本的新功能"},
        {Tr::German, "Neu in dieser Version"},
        {Tr::French, "Nouveautés de cette version"},
    };
    return tr.toString();
}

// Contains <b> tags and is placed into the HTML of UpdateIsReadyToInstallDialog as it is, without
// escaping. The bold word must stay equal to continueButtonText(), which labels the button it
// speaks of.
QString LiveUpdateTexts::whenYouClickContinue()
{
    static const Tr tr{
        {Tr::English, "When you click <b>Continue</b> the running Quillmere Console will be closed "
                      "and the new Quillmere Console installed."},
        {Tr::Russian, "Когда вы нажмёте <b>Продолжить</b>, запущенная Quillmere Console будет "
                      "закрыта, а новая Quillmere Console установлена."},
        {Tr::Chinese, "单击<b>继续</b>后，正在运行的 Quillmere Console 将被关闭，并安装新的 "
                      "Quillmere Console。"},
        {Tr::German, "Wenn Sie auf <b>Weiter</b> klicken, wird die laufende Quillmere Console "
                     "geschlossen und die neue Quillmere Console installiert."},
        {Tr::French, "Lorsque vous cliquez sur <b>Continuer</b>, la Quillmere Console en cours "
                     "sera fermée et la nouvelle Quillmere Console installée."},
    };
    return tr.toString();
}

// Stands alone as a value, for example after isCritical(); it has no punctuation or spaces of its
// own.
QString LiveUpdateTexts::yes()
{
    static const Tr tr{
        {Tr::English, "Yes"}, {Tr::Russian, "Да"}, {Tr::Chinese, "是"},
        {Tr::German, "Ja"},   {Tr::French, "Oui"},
    };
    return tr.toString();
}

// The opening of a sentence, with no space at its end. The caller adds one before the words that
// follow, or they would run together.
QString LiveUpdateTexts::youCanAlso()
{
    static const Tr tr{
        {Tr::English, "You can also"},     {Tr::Russian, "Вы также можете"},
        {Tr::Chinese, "您也可以"},         {Tr::German, "Sie können sie auch"},
        {Tr::French, "Vous pouvez aussi"},
    };
    return tr.toString();
}

// %1 is the application name. The text ends without a full stop, so it can stand as a heading or a
// title.
QString LiveUpdateTexts::yourIsUpToDate()
{
    static const Tr tr{
        {Tr::English, "Your %1 is up to date"},
        {Tr::Russian, "Ваша программа %1 не требует обновления"},
        {Tr::Chinese, "您的 %1 已是最新版本"},
        {Tr::German, "Ihre Version von %1 ist aktuell"},
        {Tr::French, "Votre %1 est à jour"},
    };
    return tr.toString();
}

// %1 is the path, with the system's own separators, and %2 the reason. LiveUpdateInstallerStarter
// fills both in one arg() call, so a "%2" that occurs in the path is not replaced. The text adds
// nothing after %2, so the reason brings its own full stop.
QString LiveUpdateTexts::cannotStartSetupProgram()
{
    static const Tr tr{
        {Tr::English, "Cannot start the setup program \"%1\": %2"},
        {Tr::Russian, "Не удаётся запустить программу установки «%1»: %2"},
        {Tr::Chinese, "无法启动安装程序“%1”：%2"},
        {Tr::German, "Das Setup-Programm „%1“ kann nicht gestartet werden: %2"},
        {Tr::French, "Impossible de lancer le programme d'installation « %1 » : %2"},
    };
    return tr.toString();
}

// Becomes %2 of cannotStartSetupProgram(), giving in English: Cannot start the setup program "a":
// The setup program is missing. LiveUpdateInstallerStarter also uses it when the path leads to a
// folder or a symbolic link, not just when nothing is there.
QString LiveUpdateTexts::setupProgramMissing()
{
    static const Tr tr{
        {Tr::English, "The setup program is missing."},
        {Tr::Russian, "Программа установки не найдена."},
        {Tr::Chinese, "找不到安装程序。"},
        {Tr::German, "Das Setup-Programm fehlt."},
        {Tr::French, "Le programme d'installation est introuvable."},
    };
    return tr.toString();
}

// Also goes into %2 of cannotStartSetupProgram(). It is chosen when isInSetupFolder() says no,
// which covers a file in a subfolder, an unknown setup folder and a file name that is not accepted
// as plain.
QString LiveUpdateTexts::setupProgramNotInSetupFolder()
{
    static const Tr tr{
        {Tr::English, "The setup program is not in the setup folder."},
        {Tr::Russian, "Программа установки находится не в папке установки."},
        {Tr::Chinese, "安装程序不在安装文件夹中。"},
        {Tr::German, "Das Setup-Programm liegt nicht im Setup-Ordner."},
        {Tr::French, "Le programme d'installation n'est pas dans le dossier d'installation."},
    };
    return tr.toString();
}
