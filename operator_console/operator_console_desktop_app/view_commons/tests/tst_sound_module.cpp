/*
 * Checks that the sound module is loaded at first use from the program's own folder, and that a
 * missing or broken module leaves the program running silently. What is loaded is read from the
 * process's own memory map. The failing cases need a process that has not loaded the module, so
 * the parent prepares a folder with this program in it and runs the same test function there as a
 * child, which does the actual checks.
 */
#include "audio_devices_monitor.h"
#include "child_test_run.h"
#include "config_sections.h"
#include "events_config.h"
#include "impl/notification_sound_player_worker.h"
#include "message_recorder.h"
#include "notification_sound_player.h"
#include "profile.h"
#include "sound_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString soundModuleFileName = QStringLiteral("libquillmere-sound.so");

// The files this process has mapped: its program and the libraries loaded.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A failure looks the same as nothing mapped, but the check that the module is present would
    // then fail.
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A line like "7f00-7f10 r-xp 0000 08:01 42   /usr/lib/libx.so" yields "/usr/lib/libx.so".
        // Anonymous memory and entries such as [heap] have no path and are skipped.
        const qsizetype slash = line.indexOf(" /");
        if (slash >= 0)
            files.append(QFile::decodeName(line.mid(slash + 1)));
    }
    // A library is mapped in several segments, each with a line of its own.
    files.removeDuplicates();
    return files;
}

QStringList mappedFilesNamed(const QString& namePart)
{
    // Matches within the last part of the path, as no slash may follow: for Qt6Multimedia,
    // /a/libQt6Multimedia.so.6 counts and /a/Qt6Multimedia/x.so does not. Escaping keeps the dots
    // in a name literal.
    return mappedFiles().filter(QRegularExpression(
        QStringLiteral("/[^/]*%1[^/]*$").arg(QRegularExpression::escape(namePart))));
}

} // namespace

class SoundModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest")); }

    void loadedFromTheProgramsFolderAtFirstUse()
    {
        // Holds just as long as nothing in this process has used the sound system, so a test that
        // loads it here must not run earlier.
        QCOMPARE(mappedFilesNamed(QStringLiteral("Qt6Multimedia")), QStringList());
        SoundSystem* soundSystem = SoundSystem::instance();
        QVERIFY(soundSystem);
        QCOMPARE(SoundSystem::instance(), soundSystem);
        // Comparing the whole list shows both that one copy is loaded and that it is the one
        // beside the program.
        QCOMPARE(mappedFilesNamed(soundModuleFileName),
                 QStringList{QCoreApplication::applicationDirPath() + u'/' + soundModuleFileName});
        // The multimedia library comes in with the module; the program itself does not pull it in
        // at start.
        QVERIFY(!mappedFilesNamed(QStringLiteral("Qt6Multimedia")).isEmpty());

        // An output gone since it was listed: the sound fails, is logged,
        // and takes its owner with it.
        QPointer<QObject> owner = new QObject;
        const QString path = QCoreApplication::applicationDirPath() + "/sound/message.wav";
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable("Error playing " + path + " with QSoundEffect"));
        soundSystem->play(AudioOutput{"gone-output", QStringLiteral("Gone")}, path, 1.0, owner);
        // Polled, because the owner may be deleted later from the event loop and not within
        // play().
        QTRY_VERIFY(owner.isNull());
    }

    void missingModuleIsLoggedOnceAndNothingPlays_data()
    {
        QTest::addColumn<QByteArray>("moduleFile");
        QTest::addColumn<QString>("reason");
        // A null array stands for no file at all. The 14 bytes of the second row are shorter than
        // an ELF header, which the loader reports as "file too short".
        QTest::newRow("no file") << QByteArray() << "cannot open shared object file";
        QTest::newRow("not a library") << QByteArray("not a library\n") << "file too short";
    }
    void missingModuleIsLoggedOnceAndNothingPlays()
    {
        QFETCH(QByteArray, moduleFile);
        QFETCH(QString, reason);
        const QString expectedPath =
            QCoreApplication::applicationDirPath() + u'/' + soundModuleFileName;
        // False in the parent, which goes on to set up the folders below; true in the child, which
        // does its checks and returns.
        if (isChildTestRun()) {
            MessageRecorder messages;
            const QRegularExpression loadFailure(
                QStringLiteral("^Can't load the sound module: %1: .*%2")
                    .arg(QRegularExpression::escape(expectedPath), reason));
            QTest::ignoreMessage(QtCriticalMsg, loadFailure);
            // The options page's list and the sound thread both ask.
            QCOMPARE(AudioDevicesMonitor::outputDescriptions(), QStringList());
            QCOMPARE(AudioDevicesMonitor::defaultOutputDescription(), QString());
            Profile profile(QStringLiteral("no-module"), ConfigSections({new EventsConfig}));
            NotificationSoundPlayer* player = NotificationSoundPlayer::instance(&profile);
            const QString path =
                QCoreApplication::applicationDirPath() + "/sound/operator-call.wav";
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("Can't play sound: " + path +
                                                           ", QAudioDeviceInfo is null."));
            player->playEventSound(EventsConfig::getFrom(&profile).m_opToOpCall);
            // The worker goes after it has logged; the log is then safe to read.
            QTRY_COMPARE(view_commons_impl::NotificationSoundPlayerWorker::instanceCount(), 0);
            // One failed load and one unplayable sound, although the module was needed by the
            // list, the default output and the player.
            QCOMPARE(messages.criticals(), 2);
            QCOMPARE(messages.texts(QtCriticalMsg).filter(loadFailure).size(), 1);
            QVERIFY(!SoundSystem::instance());
            QCOMPARE(mappedFilesNamed(soundModuleFileName), QStringList());
            QCOMPARE(mappedFilesNamed(QStringLiteral("Qt6Multimedia")), QStringList());
            return;
        }
        // A link to this program in a folder of its own, with no module or a
        // broken one beside it; a real one in the current folder and on the
        // library path, where it must not be looked for.
        QTemporaryDir programDir;
        QTemporaryDir plantedDir;
        QVERIFY(programDir.isValid() && plantedDir.isValid());
        const QString program =
            programDir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        // A hard link, because Linux resolves a symbolic one to the real program, and the child
        // would then take the original folder, with its working module, for its own. Where no hard
        // link can be made, as across file systems, the program is copied.
        if (link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                 QFile::encodeName(program).constData()) != 0)
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        if (!moduleFile.isNull()) {
            // Closed at the end of this block, so the bytes are on disk before the child starts.
            QFile broken(programDir.filePath(soundModuleFileName));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(moduleFile);
        }
        const QString realModule =
            QCoreApplication::applicationDirPath() + u'/' + soundModuleFileName;
        // If the real module were missing, the planted link would lead nowhere and the child would
        // pass without proving anything.
        QVERIFY(QFile::exists(realModule));
        QVERIFY(QFile::link(realModule, plantedDir.filePath(soundModuleFileName)));
        const QString current = QDir::currentPath();
        // The child inherits the current folder, which puts the planted module within its reach.
        QVERIFY(QDir::setCurrent(plantedDir.path()));
        // The function:row form makes the child run just the data row the parent is at.
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()),
            {{QStringLiteral("LD_LIBRARY_PATH"), plantedDir.path()}}, program);
        // Put back before the exit code is checked, since a failing QVERIFY2 leaves the function
        // at once.
        QVERIFY(QDir::setCurrent(current));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }
};

QTEST_MAIN(SoundModuleTest)
#include "tst_sound_module.moc"
