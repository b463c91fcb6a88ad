#include "impl/application.h"
#include "impl/main_window_registry.h"

#include "config.h"
#include "events_config.h"
#include "notification_sound_player.h"
#include "profile.h"

#include "child_test_run.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace sound_folder_test {

const char childVariable[] = "QM_SOUND_FOLDER_CHILD";

QMutex recordMutex;
QStringList criticals;
QStringList shownWindows;

// The sound thread logs too.
void recordCriticals(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtCriticalMsg)
        return;
    const QMutexLocker locker(&recordMutex);
    criticals << text;
}

QStringList recordedCriticals()
{
    const QMutexLocker locker(&recordMutex);
    return criticals;
}

QMessageBox* shownBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

bool anyMainWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits("MainWindow"))
            return true;
    return false;
}

// Notes each window as it first shows, and whether a main window existed
// then; when the box shows, a call rings on the first profile at once.
class StartWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (qobject_cast<QMessageBox*>(watched)) {
            shownWindows << (anyMainWindow() ? QStringLiteral("box after a main window")
                                             : QStringLiteral("box"));
            QTimer::singleShot(0, [] {
                Profile* profile = Config::instance()->profiles().value(0);
                NotificationSoundPlayer::instance(profile)->playEventSound(
                    EventsConfig::getFrom(profile).m_visitorCall);
                shownWindows << QStringLiteral("call rang");
            });
        } else if (watched->inherits("MainWindow")) {
            shownWindows << QStringLiteral("main window");
        }
        return false;
    }
};

// Built with the application object, before its start-up runs.
void watchTheStart()
{
    if (!qEnvironmentVariableIsSet(childVariable))
        return;
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new StartWatcher(application));
}

Q_COREAPP_STARTUP_FUNCTION(watchTheStart)

} // namespace sound_folder_test

using namespace sound_folder_test;

// The console started from a folder without its "sound" folder: the warning
// shows at the start, before any window, and blocks nothing.
class ApplicationSoundFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void missingSoundFolderWarnsFirstAndBlocksNothing()
    {
        if (isChildTestRun()) {
            char name[] = "tst_application_sound_folder";
            char* argv[] = {name, nullptr};
            int argc = 1;
            operator_console_app_impl::Application application(argc, argv);
            // In place of the program's logger, which the start installed.
            qInstallMessageHandler(&recordCriticals);
            // A call while the warning is open rings nothing: its file is not there.
            QTRY_VERIFY(shownWindows.contains(QStringLiteral("call rang")));
            const QString ring =
                QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()) +
                QStringLiteral("/sound/visitor-call.wav");
            QTRY_VERIFY2(recordedCriticals().join('\n').contains(ring),
                         qPrintable(recordedCriticals().join('\n')));
            QPointer<QMessageBox> box = shownBox();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QStringLiteral("Sound directory not found"));
            box->button(QMessageBox::Ok)->click();
            QTRY_VERIFY(!box);
            // The console goes on, without sounds.
            QVERIFY(!application.mainWindowRegistry()->mainWindows().isEmpty());
            QTRY_VERIFY(shownWindows.contains(QStringLiteral("main window")));
            std::printf("shown|%s\n", qPrintable(shownWindows.join(QLatin1Char(','))));
            std::fflush(stdout);
            application.mainWindowRegistry()->closeAllMainWindows();
            QTRY_VERIFY(application.mainWindowRegistry()->mainWindows().isEmpty());
            return;
        }
        // The test program under another name in a folder of its own, without
        // "sound" beside it.
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/no-sound-XXXXXX"));
        QVERIFY(dir.isValid());
        // Here only to name this program and to run its child.
        char name[] = "tst_application_sound_folder";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QCoreApplication parent(argc, argv);
        const QString self = QCoreApplication::applicationFilePath();
        const QString program = dir.filePath(QFileInfo(self).fileName());
        if (link(QFile::encodeName(self).constData(), QFile::encodeName(program).constData()) != 0)
            QVERIFY(QFile::copy(self, program));
        const ChildTestRun run = runTestFunctionInChild(
            QTest::currentTestFunction(), {{QString::fromLatin1(childVariable), "1"}}, program);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The box first, alone; the call while it was open.
        const QRegularExpression shown(QStringLiteral("^shown\\|(.*)$"),
                                       QRegularExpression::MultilineOption);
        const QStringList windows = shown.match(run.output).captured(1).split(QLatin1Char(','));
        QCOMPARE(windows.value(0), QStringLiteral("box"));
        QVERIFY2(windows.contains(QStringLiteral("call rang")), qPrintable(run.output));
        QVERIFY2(windows.contains(QStringLiteral("main window")), qPrintable(run.output));
    }
};

QTEST_APPLESS_MAIN(ApplicationSoundFolderTest)
#include "tst_application_sound_folder.moc"
