/*
 * Drives the panel that offers an image for sending to a chat room, from the request on the view
 * context to the file handed to the transfer pool. The tests open the panel in a main window,
 * press a button or call the send slot, and look at the transfers, the temporary folder and
 * whether the panel still exists. A successful send or a close deletes the panel; a refused or
 * failed send leaves it open and hands nothing over. The folder is shared by all the tests, so
 * cleanup() has to leave it empty and writable.
 */
#include "impl/main_window_impl.h"
#include "impl/send_image_to_room_dialog.h"

#include "file_transfer_info.h"
#include "files_transfer_dialog.h"
#include "impl/app_dirs.h"
#include "impl/files_transfer_info_pool.h"
#include "main_window_fixture.h"
#include "modal_box_answerer.h"
#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "tool_widget/tool_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using main_window_impl::MainWindowImpl;
using main_window_impl::SendImageToRoomDialog;

namespace send_image_test {

MainWindowImpl* impl(const MainWindowFixture& fixture)
{
    return static_cast<MainWindowImpl*>(fixture.window());
}

// Opaque blue with a yellow pixel in each third column, at row x % height, so that a scaled or
// shifted copy does not compare equal. At 64 by 48, column 51 has its yellow pixel in row 3.
QImage testImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0x3366cc));
    for (int x = 0; x < size.width(); x += 3)
        image.setPixelColor(x, x % size.height(), Qt::yellow);
    return image;
}

// The panel has no meta object of its own, so findChild cannot tell it apart.
SendImageToRoomDialog* findPanel(QWidget* window)
{
    SendImageToRoomDialog* found = nullptr;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* panel = dynamic_cast<SendImageToRoomDialog*>(widget))
            found = panel;
    }
    return found;
}

// The panel the main window opened for the last image request.
SendImageToRoomDialog* openPanel(const MainWindowFixture& fixture, qint64 roomId,
                                 const QImage& image)
{
    // The window's handler has run by the time the emit returns, so the panel can be looked up at
    // once. The caller gets nullptr if none was opened.
    emit fixture.context()->sendImageToRoomRequested(roomId, image);
    return findPanel(fixture.window());
}

// Reads the pool that sits inside the main window's transfer dialog. The pointers lead into that
// pool, so use them while the fixture lives.
QList<const FileTransferInfo*> transfers(const MainWindowFixture& fixture)
{
    auto* pool = impl(fixture)
                     ->filesTransferDialog()
                     ->findChild<files_transfer_dialog_impl::FilesTransferInfoPool*>();
    QList<const FileTransferInfo*> result;
    for (const QString& id : pool->fileTransferIds())
        result.append(pool->fileTransferInfo(id));
    return result;
}

QString tempDir()
{
    return view_commons_impl::AppDirs::instance().tempDirPath;
}

// System is needed for links whose target does not exist, which Qt leaves out otherwise;
// takenNameGetsANewNumber() makes such a link and cleanup() has to find it.
QStringList filesInTempDir()
{
    return QDir(tempDir()).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

} // namespace send_image_test

using namespace send_image_test;

class SendImageToRoomDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    void cleanup()
    {
        // The source may refer to a local variable of the test that has just ended, so it is
        // dropped first. The folder's write permission then has to be back before files can be
        // removed from it.
        SendImageToRoomDialog::setRandomSourceForTesting(nullptr);
        QFile::setPermissions(tempDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& name : filesInTempDir())
            QFile::remove(QDir(tempDir()).filePath(name));
    }

    void previewFitsTheBoxWithoutDistortion_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("preview");
        // The rows fit a box of 320 by 200. Width is the limit for 1920 x 1080 (divided by 6) and
        // 100 x 50 (times 3.2); height is the limit for 300 x 600 (divided by 3).
        QTest::newRow("full screen") << QSize(1920, 1080) << QSize(320, 180);
        QTest::newRow("small, enlarged") << QSize(100, 50) << QSize(320, 160);
        QTest::newRow("tall") << QSize(300, 600) << QSize(100, 200);
    }
    void previewFitsTheBoxWithoutDistortion()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, preview);
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        SendImageToRoomDialog* panel = openPanel(fixture, 100, testImage(image));
        QVERIFY(panel);
        QCOMPARE(panel->previewLabel()->pixmap().deviceIndependentSize().toSize(), preview);
        QCOMPARE(panel->layout()->spacing(), 12);
        QCOMPARE(panel->windowTitle(), QStringLiteral("Send screenshot to current chat room"));
        QVERIFY(panel->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(qobject_cast<ToolWidget*>(panel->parentWidget()));
    }

    void sendFollowsTheOperatorsPartInTheRoom()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100, false);
        fixture.createRoom(101, false);
        SendImageToRoomDialog* panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        QVERIFY(!panel->sendButton()->isEnabled());

        RoomPool* rooms = fixture.context()->model()->roomPool();
        // The button is set by hand to the opposite of what room 100 calls for. If the change in
        // room 101 made the panel work out its state again, the button would go back to disabled.
        panel->sendButton()->setEnabled(true);
        rooms->findRoomById(101)->setRelationType(RoomRelationType::Talker);
        QVERIFY2(panel->sendButton()->isEnabled(), "another room's change adjusted the panel");
        panel->sendButton()->setEnabled(false);
        rooms->findRoomById(100)->setRelationType(RoomRelationType::Talker);
        QVERIFY(panel->sendButton()->isEnabled());
        rooms->findRoomById(100)->setRelationType(RoomRelationType::Monitor);
        QVERIFY(!panel->sendButton()->isEnabled());
    }

    void roomMissingAtConstructionIsLogged()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        // QTest fails a test whose announced message does not come, so this line is itself the
        // check for the log entry.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(ModelUtil::roomNotFoundMessage(55)));
        SendImageToRoomDialog* panel = openPanel(fixture, 55, testImage(QSize(40, 30)));
        QVERIFY(panel);
    }

    void sendWritesThePictureAndHandsItOver()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        const QImage image = testImage(QSize(64, 48));
        // Weak pointers, because a successful send deletes the panel and its tool widget and the
        // test has to see both go.
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, image);
        QPointer<QWidget> toolWidget = panel->parentWidget();
        panel->sendButton()->click();

        const QList<const FileTransferInfo*> sent = transfers(fixture);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first()->m_roomId, 100);
        QVERIFY(sent.first()->m_deleteFileAfterUpload);
        const QString path = sent.first()->m_filePath;
        QCOMPARE(QFileInfo(path).absolutePath(), tempDir());
        // The name is a 64-bit number in hex without leading zeros, hence 1 to 16 digits.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{1,16}\\.png$"))
                     .match(QFileInfo(path).fileName())
                     .hasMatch(),
                 qPrintable(path));
        // The mask picks the group and other bits of QFile's permission flags. None may be set:
        // the folder is open to its owner alone.
        QCOMPARE(QFileInfo(tempDir()).permissions() & 0x0077, QFile::Permissions());
        QCOMPARE(QImage(path).convertToFormat(image.format()), image);

        // No event loop runs here, so deletions put off with deleteLater() are carried out by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!panel);
        QTRY_VERIFY(!toolWidget);
    }

    void sendMakesAMissingFolderAgain()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        // rmdir() fails on a folder that is not empty, so this relies on cleanup() having left no
        // files behind.
        QVERIFY(QDir().rmdir(tempDir()));
        panel->sendButton()->click();
        const QList<const FileTransferInfo*> sent = transfers(fixture);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QFileInfo(sent.first()->m_filePath).absolutePath(), tempDir());
        QVERIFY(QFileInfo::exists(sent.first()->m_filePath));
        QCOMPARE(QFileInfo(tempDir()).permissions() & 0x0077, QFile::Permissions());
    }

    void sendRefusedForAProactiveRoom()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.openInvitation(500, false);
        QPointer<SendImageToRoomDialog> panel =
            openPanel(fixture, Room::proactiveRoomId, testImage(QSize(40, 30)));
        QStringList seen;
        // Set up before the call, because the box blocks onSendButtonClicked() until it is
        // answered. The slot is called directly, so the button's enabled state plays no part.
        acceptNextModalBox(&seen);
        panel->onSendButtonClicked();
        QCOMPARE(seen,
                 QStringList({QStringLiteral("Cannot transfer file"),
                              QStringLiteral("Cannot transfer file. Invite a visitor first.")}));
        QVERIFY(transfers(fixture).isEmpty());
        QVERIFY(filesInTempDir().isEmpty());
        QVERIFY(panel);
    }

    void sendForAVanishedRoomKeepsThePanel()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        // The room goes while the panel is already open. The slot has to log the missing room and
        // stop before a file is written.
        fixture.context()->model()->roomPool()->removeRoom(100);
        QTest::ignoreMessage(QtCriticalMsg, "room == nullptr");
        panel->onSendButtonClicked();
        QVERIFY(transfers(fixture).isEmpty());
        QVERIFY(filesInTempDir().isEmpty());
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
    }

    void takenNameGetsANewNumber()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        // The link's target does not exist, so QFile::exists() says false for abc.png although the
        // name is taken. The first number, 0xabc, leads to that name; the second, 0x0f00, gives
        // f00.png. A write through the link would show up as the target file.
        QVERIFY(QFile::link(target, QDir(tempDir()).filePath(QStringLiteral("abc.png"))));
        QList<quint64> numbers = {0xabc, 0x0f00};
        SendImageToRoomDialog::setRandomSourceForTesting(
            [&numbers] { return numbers.takeFirst(); });
        SendImageToRoomDialog* panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        panel->sendButton()->click();
        const QList<const FileTransferInfo*> sent = transfers(fixture);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first()->m_filePath, QDir(tempDir()).filePath(QStringLiteral("f00.png")));
        QVERIFY2(!QFile::exists(target), "written through a planted link");
    }

    void unsafeFolderSendsNothing_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("log");
        QTest::newRow("unwritable folder")
            << QStringLiteral("unwritable") << QStringLiteral("Cannot save file:");
        QTest::newRow("every name taken")
            << QStringLiteral("taken") << QStringLiteral("Cannot save file:");
        QTest::newRow("folder planted as a link")
            << QStringLiteral("link") << QStringLiteral("QDir::mkpath() failed:");
    }
    void unsafeFolderSendsNothing()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, log);
        if (trouble == QLatin1String("unwritable") && geteuid() == 0)
            QSKIP("root writes into any folder");
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        QTemporaryDir elsewhere;
        const QString moved = tempDir() + QStringLiteral(".moved");
        if (trouble == QLatin1String("link")) {
            // The real folder is set aside and a link to another folder takes its place. The send
            // has to refuse it, so the folder behind the link must still be empty at the end.
            QVERIFY(QDir().rename(tempDir(), moved));
            QVERIFY(QFile::link(elsewhere.path(), tempDir()));
        } else if (trouble == QLatin1String("unwritable")) {
            QVERIFY(QFile::setPermissions(tempDir(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")),
                                QDir(tempDir()).filePath(QStringLiteral("7.png"))));
            // The same number on each call makes every attempt land on the taken 7.png, so the
            // send has to give up at some point instead of drawing numbers for good.
            SendImageToRoomDialog::setRandomSourceForTesting([] { return quint64(7); });
        }
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^") +
                                                               QRegularExpression::escape(log)));
        panel->onSendButtonClicked();
        // Put back before the checks below, because a failing QVERIFY leaves the function at once
        // and later tests need the real folder.
        if (trouble == QLatin1String("link")) {
            QVERIFY(QFile::remove(tempDir()));
            QVERIFY(QDir().rename(moved, tempDir()));
        }
        QVERIFY(transfers(fixture).isEmpty());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        QVERIFY(panel);
    }

    void copyPutsTheFullImageOnTheClipboard()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        // Larger than the preview box, so a clipboard filled from the preview would not match.
        const QImage image = testImage(QSize(900, 700));
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, image);
        panel->copyToClipboardButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(image.format()), image);
        // A deletion asked for by the copy would happen here, before the panel is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(panel);
        QVERIFY(transfers(fixture).isEmpty());
    }

    void closeDeletesThePanel()
    {
        MainWindowFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        QPointer<SendImageToRoomDialog> panel = openPanel(fixture, 100, testImage(QSize(40, 30)));
        QPointer<QWidget> toolWidget = panel->parentWidget();
        panel->closeButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!panel);
        QTRY_VERIFY(!toolWidget);
        QVERIFY(transfers(fixture).isEmpty());
    }
};

QTEST_MAIN(SendImageToRoomDialogTest)
#include "tst_send_image_to_room_dialog.moc"
