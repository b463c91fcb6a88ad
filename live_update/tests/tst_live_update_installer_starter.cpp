/*
 * Runs LiveUpdateInstallerStarter on small setup.bin files in a temporary data folder and checks
 * both outcomes: a started program with a request to quit, or a visible error box without one.
 * XDG_DATA_HOME is redirected once, before the first test, so the setup folder lies below the
 * temporary folder. A test writes its file, or leaves it out, hands the path to a starter built on
 * a fresh LiveUpdateImpl, and judges by the result of start(), the quit signal, the error box and
 * the file system. The setup folder and the display language are shared, so cleanup() resets them
 * after each test.
 */
#include "impl/live_update_downloader.h"
#include "impl/live_update_impl.h"
#include "impl/live_update_installer_starter.h"
#include "live_update_texts.h"

#include "display_languages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using live_update_impl::LiveUpdateDownloader;
using live_update_impl::LiveUpdateImpl;
using live_update_impl::LiveUpdateInstallerStarter;

namespace {

// Looks the box up by object name among the top-level windows, since start() hands out no pointer
// to it. A hidden box does not count, and the result is null when none is visible.
QMessageBox* startErrorBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "setupProgramStartError" && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace

class LiveUpdateInstallerStarterTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Filled in initTestCase(), because the path depends on the redirected XDG_DATA_HOME.
    QString m_folder;

    // Returns a null string when the file can't be opened or fully written. It sets no execute
    // permission, so the tests can tell whether the starter did.
    static QString writeSetup(const QString& folder, const QByteArray& content)
    {
        const QString path = folder + "/setup.bin";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        // The file is closed as it goes out of scope here, so the content is flushed before the
        // caller uses the path.
        return path;
    }

    QString writeSetup(const QByteArray& content) { return writeSetup(m_folder, content); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A blank in the folder: the path is passed as one program, never split.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data home").toLocal8Bit());
        // Must come after the variable is set. The check below stops the run if the redirect had
        // no effect, before a test writes into the user's real data folder.
        m_folder = LiveUpdateDownloader::setupFolderPath();
        QVERIFY(m_folder.startsWith(m_dir.filePath("data home")));
    }

    void cleanup()
    {
        Tr::setCurrentLanguageId(Tr::English);
        // Deleting null does nothing, so tests that left no box need no special case.
        delete startErrorBox();
        QFile::remove(m_folder + "/setup.bin");
        QFile::remove(m_folder + "/marker");
    }

    void startsTheSetupProgramAndAsksToQuit()
    {
        // Writes the marker into its working folder, so that folder is checked too.
        const QString path = writeSetup("#!/bin/sh\necho started > marker\n");
        QVERIFY(!path.isEmpty());
        LiveUpdateImpl service;
        QSignalSpy quit(&service, &LiveUpdateImpl::applicationQuitRequired);
        auto* starter = new LiveUpdateInstallerStarter(&service, path);
        QVERIFY(starter->start());
        // No event loop has run since start(), so the request to quit was emitted during that
        // call.
        QCOMPARE(quit.size(), 1);
        // writeSetup() left this permission off, so the starter has set it.
        QVERIFY(QFile(path).permissions() & QFileDevice::ExeOwner);
        // The script runs in a process of its own and may write the marker after start() has
        // returned, so the check is repeated for a while.
        QTRY_VERIFY(QFile::exists(m_folder + "/marker"));
        QVERIFY(!startErrorBox());
    }

    void whatCannotStartIsShownAndTheConsoleStays_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::newRow("not a program") << QByteArray("just some text\n");
        QTest::newRow("missing") << QByteArray();
    }
    void whatCannotStartIsShownAndTheConsoleStays()
    {
        QFETCH(QByteArray, content);
        // Null content leaves the file unwritten, and cleanup() has already removed the one from
        // the row before.
        const QString path = content.isNull() ? m_folder + "/setup.bin" : writeSetup(content);
        LiveUpdateImpl service;
        QSignalSpy quit(&service, &LiveUpdateImpl::applicationQuitRequired);
        auto* starter = new LiveUpdateInstallerStarter(&service, path);
        // Has to be registered before start(). The test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot start the setup program"));
        QVERIFY(!starter->start());
        QCOMPARE(quit.size(), 0);
        QMessageBox* box = startErrorBox();
        QVERIFY(box);
        QVERIFY(!box->isModal());
        QVERIFY(box->text().contains(path));
    }

    // Every cause of its own in the display language, with the path as it is.
    void whyItCannotStartIsInTheDisplayLanguage_data() { addDisplayLanguageRows(); }
    void whyItCannotStartIsInTheDisplayLanguage()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        const QString outside = m_dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(outside));
        // Two different causes: a missing file inside the setup folder, and an existing script
        // outside it.
        const QStringList paths{m_folder + "/setup.bin",
                                writeSetup(outside, "#!/bin/sh\necho started > marker\n")};
        QStringList texts;
        for (const QString& path : paths) {
            LiveUpdateImpl service;
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^Cannot start the setup program"));
            QVERIFY(!(new LiveUpdateInstallerStarter(&service, path))->start());
            QMessageBox* box = startErrorBox();
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), LiveUpdateTexts::update());
            QVERIFY(box->text().contains(path));
            texts << box->text();
            // Otherwise the next round could find this box instead of its own.
            delete box;
        }
        QFile::remove(paths.last());
        QVERIFY(texts.first() != texts.last());
        for (const QString& text : texts) {
            // An English text must contain at least one of these phrases, and a text in another
            // language none of them.
            const bool english = text.contains("Cannot start the setup program") ||
                                 text.contains("setup program is") || text.contains("setup folder");
            QCOMPARE(english, language == Tr::English);
        }
    }

    void nothingOutsideTheSetupFolderIsMadeExecutableOrStarted_data()
    {
        QTest::addColumn<QString>("folder"); // relative to the temporary folder
        QTest::newRow("another folder") << QString("elsewhere");
        // The path of the setup folder begins with this one, so lying above that folder is not
        // enough to be accepted.
        QTest::newRow("the data home") << QString("data home");
    }
    void nothingOutsideTheSetupFolderIsMadeExecutableOrStarted()
    {
        QFETCH(QString, folder);
        const QString outside = m_dir.filePath(folder);
        QVERIFY(QDir().mkpath(outside));
        const QString path = writeSetup(outside, "#!/bin/sh\necho started > marker\n");
        QVERIFY(!path.isEmpty());
        LiveUpdateImpl service;
        QSignalSpy quit(&service, &LiveUpdateImpl::applicationQuitRequired);
        auto* starter = new LiveUpdateInstallerStarter(&service, path);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot start the setup program"));
        QVERIFY(!starter->start());
        QCOMPARE(quit.size(), 0);
        QVERIFY(!(QFile(path).permissions() & QFileDevice::ExeOwner));
        QVERIFY(startErrorBox());
        // cleanup() clears the setup folder alone, so the file outside is removed here.
        QFile::remove(path);
    }
};

QTEST_MAIN(LiveUpdateInstallerStarterTest)
#include "tst_live_update_installer_starter.moc"
