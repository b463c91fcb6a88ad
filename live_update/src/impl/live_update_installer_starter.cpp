/*
 * Turns a finished download into a running installer. start() checks the path, adds the owner's
 * execute permission and launches the file detached, so the installer can outlive the console.
 * Each check that fails leaves its text in one error string, and that string alone picks the
 * ending: empty leads to the quit signal on the service, anything else to a log entry and a
 * message box. The object schedules its own deletion as start() begins, so it serves one call.
 */
#include "impl/live_update_installer_starter.h"

#include "impl/live_update_downloader.h"
#include "impl/live_update_impl.h"
#include "impl/live_update_info.h"
#include "live_update_texts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace live_update_impl {

namespace {

// Only what the downloader put into the private folder may become a program.
bool isInSetupFolder(const QFileInfo& info)
{
    const QString folder = LiveUpdateDownloader::setupFolderPath();
    // Canonical paths resolve links and "..", so two spellings of the same folder compare equal.
    // An empty setup folder path is refused first.
    return !folder.isEmpty() && LiveUpdateInfo::isPlainFilename(info.fileName()) &&
           QFileInfo(info.absolutePath()).canonicalFilePath() ==
               QFileInfo(folder).canonicalFilePath();
}

} // namespace

LiveUpdateInstallerStarter::LiveUpdateInstallerStarter(LiveUpdateImpl* liveUpdateImpl,
                                                       const QString& setupFilePath)
    : QObject(liveUpdateImpl)
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_setupFilePath(setupFilePath)
{}

bool LiveUpdateInstallerStarter::start()
{
    // Deletion waits for the event loop, so the members stay usable until start() returns,
    // whichever way it ends.
    deleteLater();
    QFile file(m_setupFilePath);
    const QFileInfo info(m_setupFilePath);
    QString error;
    // The link needs its own test because isFile() follows it to its target.
    if (!info.isFile() || info.isSymLink()) {
        error = LiveUpdateTexts::setupProgramMissing();
    } else if (!isInSetupFolder(info)) {
        error = LiveUpdateTexts::setupProgramNotInSetupFolder();
    } else if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner)) {
        error = file.errorString();
    } else {
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        process.setArguments({});
        process.setWorkingDirectory(info.absolutePath());
        process.setStandardInputFile(QProcess::nullDevice());
        if (process.startDetached())
            qInfo() << "Setup program started:" << info.absoluteFilePath();
        else
            error = process.errorString();
    }
    if (!error.isEmpty()) {
        qCritical() << "Cannot start the setup program" << m_setupFilePath << ":" << error;
        // Not modal: the caller may be inside a network or dialog event.
        auto* box = new QMessageBox(QMessageBox::Critical, LiveUpdateTexts::update(),
                                    LiveUpdateTexts::cannotStartSetupProgram().arg(
                                        QDir::toNativeSeparators(m_setupFilePath), error),
                                    QMessageBox::Ok);
        // Keeps a path or system error that contains "<" from being read as markup.
        box->setTextFormat(Qt::PlainText);
        box->setWindowModality(Qt::NonModal);
        // Nothing here keeps the pointer, so the box must free itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("setupProgramStartError"));
        box->show();
        return false;
    }
    // LiveUpdate passes this signal on to the application.
    emit m_liveUpdateImpl->applicationQuitRequired();
    return true;
}

} // namespace live_update_impl

#include "moc_live_update_installer_starter.cpp"
