#include "impl/app_dirs.h"

#include "config_texts.h"
#include "misc/file_util.h"
#include "prime/standard_dirs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace view_commons_impl {

namespace {

const QString appDirsLineBreaks = QStringLiteral("\r\n\r\n");

// Files land in it: a link planted there, or a folder someone else made,
// would hand them to another user. Checked before and after making it, so
// that nothing is done through a planted link.
bool isOwnRealDir(const QString& path, bool privateOnly)
{
    struct stat info;
    const QByteArray encoded = QFile::encodeName(path);
    return lstat(encoded.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (!privateOnly || (info.st_mode & 077) == 0);
}

bool makeOwnPrivateDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat info;
    const bool exists = lstat(QFile::encodeName(path).constData(), &info) == 0;
    if (exists && !isOwnRealDir(path, false))
        return false;
    return FileUtil::makePrivateDir(path) && isOwnRealDir(path, true);
}

} // namespace

AppDirs::AppDirs()
{
    soundDirPath = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/sound");
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtimeDir.isEmpty())
        tempDirPath = QDir::cleanPath(runtimeDir + QStringLiteral("/QuillmereConsole"));
    tempDirMade = makeOwnPrivateDir(tempDirPath);
}

const AppDirs& AppDirs::instance()
{
    static const AppDirs dirs;
    return dirs;
}

void AppDirs::checkAtStart()
{
    const AppDirs& dirs = instance();
    if (!dirs.tempDirMade) {
        const QString shownPath = dirs.tempDirPath.isEmpty()
                                      ? QStringLiteral("QuillmereConsole")
                                      : QDir::toNativeSeparators(dirs.tempDirPath);
        // Nothing else runs yet, and the program ends with the box.
        QMessageBox box(QMessageBox::Critical, ConfigTexts::cannotCreateTempDirectory(),
                        ConfigTexts::cannotCreateTempDirectory() + QStringLiteral(": \"") +
                            shownPath + QStringLiteral("\".") + appDirsLineBreaks +
                            ConfigTexts::criticalProblemApplicationWillBeTerminated(),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        std::exit(1);
    }
    if (QFileInfo(dirs.soundDirPath).isDir())
        return;
    // Not modal: alarms and calls that come while it is open go on as usual.
    auto* box =
        new QMessageBox(QMessageBox::Warning, ConfigTexts::soundDirectoryNotFound(),
                        ConfigTexts::soundDirectoryNotFoundSoundsUnavailable().arg(
                            QDir::toNativeSeparators(dirs.soundDirPath)) +
                            appDirsLineBreaks + ConfigTexts::reinstallingMayFixThisProblem(),
                        QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->show();
}

} // namespace view_commons_impl
