/*
 * Checks how the program's folders are set up at start, and the message boxes shown when something
 * is wrong with them. The cases need a process of their own, because one is about a warning given
 * once per process and the other ends the program. So each test function runs twice: the parent
 * prepares folders and starts itself as a child, and the child, told apart by isChildTestRun(),
 * calls AppDirs. The child's box answerer prints one "box|" line per message box, and the parent
 * compares those lines and the exit code with what it expects.
 */
#include "child_test_run.h"
#include "impl/app_dirs.h"
#include "picture_sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using view_commons_impl::AppDirs;

namespace {

// In the child: tells each message box on standard output, with its line
// breaks visible, draws the first one in both palettes, and presses OK.
class AppDirsBoxAnswerer : public QObject
{
public:
    // Polling with a timer also works inside the event loop that a blocking box runs, so a caller
    // waiting for such a box still gets its answer. The timer needs a running event loop: between
    // two turns of it no box is answered.
    AppDirsBoxAnswerer()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &AppDirsBoxAnswerer::answer);
        timer->start(10);
    }

private:
    void answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            // Set before the drawing and the click, so that a later tick which still finds the box
            // visible does not report it twice.
            box->setProperty("answered", true);
            const QString icon = box->icon() == QMessageBox::Critical  ? QStringLiteral("critical")
                                 : box->icon() == QMessageBox::Warning ? QStringLiteral("warning")
                                                                       : QStringLiteral("other");
            QString text = box->text();
            // The parent splits the output at line feeds, so a raw one in the text would cut the
            // record in two. A text "a\r\nb" is printed as "a<CR><LF>b".
            text.replace(QLatin1String("\r"), QLatin1String("<CR>"))
                .replace(QLatin1String("\n"), QLatin1String("<LF>"));
            const QString parent =
                box->parentWidget() ? QStringLiteral("parent") : QStringLiteral("no parent");
            // The fields are icon, title, text, parent and number of buttons, in the order the
            // expected strings below use. A record ending in "|no parent|1" is a box without a
            // parent window and with a single button.
            std::printf("box|%s|%s|%s|%s|%d\n", qPrintable(icon), qPrintable(box->windowTitle()),
                        qPrintable(text), qPrintable(parent), int(box->buttons().size()));
            // Output to a pipe is buffered, and the click below may end the process, so the record
            // is pushed out first.
            std::fflush(stdout);
            const QString picture = qEnvironmentVariable("QM_BOX_PICTURE");
            // An unset or empty variable means no picture. A file that already exists is kept,
            // which is why only the first box is drawn and why the parent removes an old picture
            // beforehand.
            if (!picture.isEmpty() && !QFile::exists(picture)) {
                lightAndDarkSheet([box](MPalette* palette) {
                    box->setPalette(palette->palette());
                    return box->grab().toImage();
                }).save(picture);
            }
            // The box must have an OK button, since button() returns null for one it does not
            // have.
            box->button(QMessageBox::Ok)->click();
        }
    }
};

// Picks the box records out of the child's output, which also holds the test framework's own
// lines. Their order is kept, so comparing the result with a one-item list also shows that no
// second box was reported.
QStringList boxLines(const QString& output)
{
    QStringList lines;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("box|")))
            lines << line;
    }
    return lines;
}

} // namespace

class AppDirsTest : public QObject
{
    Q_OBJECT

private slots:
    void soundFolderMissingWarnsOncePerProcess()
    {
        if (isChildTestRun()) {
            AppDirsBoxAnswerer answerer;
            QCOMPARE(AppDirs::instance().soundDirPath,
                     QCoreApplication::applicationDirPath() + QStringLiteral("/sound"));
            AppDirs::checkAtStart();
            // The box blocks nothing: the check is over while it shows.
            const auto boxShows = [] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                        return true;
                return false;
            };
            // No event loop has run since the check, so the answerer cannot have pressed OK yet
            // and the box must still be there.
            QVERIFY(boxShows());
            // Waiting here runs the event loop, which lets the answerer's timer fire and close the
            // box.
            QTRY_VERIFY(!boxShows());
            AppDirs::instance();
            QVERIFY(QFileInfo(AppDirs::instance().tempDirPath).isDir());
            return;
        }
        // A copy of this program in a folder of its own, without "sound"
        // beside it (a link keeps the name the program was started by).
        QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/no-sound-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString program =
            dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        // A hard link works only within one file system. When link() reports failure, the program
        // is copied instead.
        if (link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                 QFile::encodeName(program).constData()) != 0)
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        const QString picture = QDir::current().filePath(QStringLiteral("sound_folder_box.png"));
        // The answerer does not overwrite a file, so a picture left by an earlier run would
        // satisfy the last check without anything being drawn.
        QFile::remove(picture);
        // The third argument makes the child run from the new folder, so its application folder,
        // and with it the expected sound path, is the one without "sound".
        const ChildTestRun run = runTestFunctionInChild(
            QTest::currentTestFunction(), {{QStringLiteral("QM_BOX_PICTURE"), picture}}, program);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QString expected =
            QStringLiteral("box|warning|Sound directory not found|The sound directory \"%1\" not "
                           "found. Sounds will not be available.<CR><LF><CR><LF>Reinstalling this "
                           "application may fix this problem.|no parent|1")
                .arg(dir.path() + QStringLiteral("/sound"));
        QCOMPARE(boxLines(run.output), QStringList{expected});
        QVERIFY(!QImage(picture).isNull());
    }

    void unsafeTempFolderEndsTheProgram_data()
    {
        // True puts a symbolic link where the folder belongs, false a real folder that belongs to
        // another user.
        QTest::addColumn<bool>("symlink");
        QTest::newRow("link planted as the folder") << true;
        QTest::newRow("folder of another owner") << false;
    }
    void unsafeTempFolderEndsTheProgram()
    {
        QFETCH(bool, symlink);
        if (isChildTestRun()) {
            // The box has to be answered from within checkAtStart(), whose caller does not get
            // control back: the answerer's timer presses OK while the box waits.
            AppDirsBoxAnswerer answerer;
            AppDirs::checkAtStart();
            QFAIL("the program went on");
        }
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        // Access for the owner alone, as the XDG rules ask of a runtime folder. That leaves the
        // folder inside it as the only thing the child can object to.
        QVERIFY(QDir().mkdir(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner));
        QVERIFY(QDir().mkdir(elsewhere));
        const QString folder = runtime + QStringLiteral("/QuillmereConsole");
        if (symlink) {
            // Unlike link() above, QFile::link makes a symbolic link on Unix: the second path is
            // the new link, the first its target.
            QVERIFY(QFile::link(elsewhere, folder));
        } else {
            if (geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        // Taken before the child runs. Permissions set on the folder's path would pass through the
        // link and land here, for example turning 0755 into 0700, and the comparison below would
        // show it.
        const QFileDevice::Permissions elsewherePermissions = QFileInfo(elsewhere).permissions();
        const QString picture = QDir::current().filePath(QStringLiteral("temp_folder_box.png"));
        if (symlink)
            QFile::remove(picture);
        // "function:tag" selects a single data row, so the child repeats just the row the parent
        // is in. XDG_RUNTIME_DIR points it to the prepared folder, and the empty picture path of
        // the second row turns drawing off.
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()),
            {{QStringLiteral("XDG_RUNTIME_DIR"), runtime},
             {QStringLiteral("QM_BOX_PICTURE"), symlink ? picture : QString()}});
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        const QString expected =
            QStringLiteral("box|critical|Cannot create temp directory|Cannot create temp "
                           "directory: \"%1\".<CR><LF><CR><LF>This is critical problem. "
                           "Application will be terminated.|no parent|1")
                .arg(folder);
        QCOMPARE(boxLines(run.output), QStringList{expected});
        // Nothing was done through the link.
        QCOMPARE(QFileInfo(elsewhere).permissions(), elsewherePermissions);
        if (symlink)
            QVERIFY(!QImage(picture).isNull());
    }
};

QTEST_MAIN(AppDirsTest)
#include "tst_app_dirs.moc"
