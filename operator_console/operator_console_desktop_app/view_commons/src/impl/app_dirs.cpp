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

// Modal, before any window of the profile shows; paths are plain text.
void showAppDirsBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                    const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

AppDirs::AppDirs()
{
    soundDirPath = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/sound");
    if (!QFileInfo(soundDirPath).isDir()) {
        showAppDirsBox(QMessageBox::Warning, QApplication::activeWindow(),
                       ConfigTexts::soundDirectoryNotFound(),
                       ConfigTexts::soundDirectoryNotFoundSoundsUnavailable().arg(
                           QDir::toNativeSeparators(soundDirPath)) +
                           appDirsLineBreaks + ConfigTexts::reinstallingMayFixThisProblem());
    }
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtimeDir.isEmpty())
        tempDirPath = QDir::cleanPath(runtimeDir + QStringLiteral("/QuillmereConsole"));
    if (!makeOwnPrivateDir(tempDirPath)) {
        const QString shownPath = tempDirPath.isEmpty() ? QStringLiteral("QuillmereConsole")
                                                        : QDir::toNativeSeparators(tempDirPath);
        showAppDirsBox(QMessageBox::Critical, nullptr, ConfigTexts::cannotCreateTempDirectory(),
                       ConfigTexts::cannotCreateTempDirectory() + QStringLiteral(": \"") +
                           shownPath + QStringLiteral("\".") + appDirsLineBreaks +
                           ConfigTexts::criticalProblemApplicationWillBeTerminated());
        std::exit(1);
    }
}

const AppDirs& AppDirs::instance()
{
    static const AppDirs dirs;
    return dirs;
}

} // namespace view_commons_impl
