/*
 * Runs a FilesTransferManager against a local HTTP server and checks what it sends and what it
 * leaves in the records. A test first scripts the server's answers by path, then sends files to a
 * room. It reads the outcome from the pool, the manager's running count and the received requests.
 * A finished upload shows as a record that has left the pool, while a failed or terminated one
 * stays with its status. Sending and terminating take effect during the call, but network results
 * need the event loop, hence the QTRY macros. Silent replies hold an upload in the running state
 * for as long as a test needs it.
 */
#include "fake_http_server.h"
#include "fake_network.h"
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_manager.h"
#include "logged_network_access_manager.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "model.h"
#include "room_pool.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FilesTransferManager;

namespace {

// The plus and the slash must be escaped in the upload's query, where this id has to read
// k7%2Bq%2FZw9. Its first two characters are the same in both forms, so a search for "k7" finds
// the id raw or escaped.
const QString ConnectionId = QStringLiteral("k7+q/Zw9");
const QByteArray UploadPath = "/chat/file-transfer/upload";

// The connection of a profile whose chosen chat server is the fake server.
class UploadNetwork : public FakeNetwork
{
public:
    // Keeps the pointer without using it, so the server need not be listening yet.
    explicit UploadNetwork(FakeHttpServer* server)
        : m_server(server)
    {}

    LoggedNetworkAccessManager* networkAccessManager() override { return &m_networkAccessManager; }
    const QString& connectionId() const override { return ConnectionId; }
    // Builds the base request on each call, so the server's address is read only when an upload
    // starts. The manager adds the console and room segments and the query to this URL.
    QNetworkRequest createFileTransferRequest() override
    {
        // A default-constructed request has no URL. This is how the manager learns that the
        // profile cannot upload yet.
        if (!ready)
            return QNetworkRequest();
        QNetworkRequest request(m_server->url(QString::fromLatin1(UploadPath)));
        request.setRawHeader("Connection", "close");
        request.setRawHeader("Pragma", "no-cache");
        request.setRawHeader("Cache-Control", "no-cache");
        return request;
    }

    bool ready = true;

private:
    FakeHttpServer* m_server;
    LoggedNetworkAccessManager m_networkAccessManager;
};

// Rooms 100 ("room-a") and 101 ("room-b") of operator "Ann", whose uploads go
// to "console"; the pool and the manager as the window makes them.
struct UploadFixture
{
    // Members are built in the order of their declaration, so the manager comes last, when the
    // network, model and pool it points to exist. Keep that order: destruction runs backwards and
    // takes the manager away first.
    UploadFixture()
        : network(&server)
        , pool(&model, nullptr)
        , manager(&model, nullptr, &network, &pool, nullptr)
    {
        // Listening has to succeed before the first send, because the upload URL is taken from the
        // server. qFatal ends the whole run, since no test could mean anything without it.
        if (!server.listen())
            qFatal("no fake server");
        // "Ann" comes back as the nickname part of the form, and "console" as the path segment in
        // front of the room's own.
        model.setOperatorConsoleIdentity(1, 10, QStringLiteral("Ann"), QStringLiteral("console"),
                                         false);
        addRoom(100, QStringLiteral("room-a"));
        addRoom(101, QStringLiteral("room-b"));
    }

    // Shuts the manager down while the members it points to are still alive.
    ~UploadFixture() { manager.shutdown(); }

    // The uploadPath given here becomes the last segment of the upload URL, so tests can pass
    // awkward values to see how it is escaped or refused.
    void addRoom(qint64 roomId, const QString& uploadPath)
    {
        model.roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "",
                                             RoomStatus::Regular, uploadPath, true);
    }

    // Writes the content as it is, with no text mode that could change line ends. The local QFile
    // closes on return, so the bytes are on disk before the caller hands the path to the manager.
    QString file(const QString& name, const QByteArray& content = "file bytes")
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write a test file");
        return path;
    }

    // Sends the files and gives the new records' ids in the order sent.
    QStringList send(qint64 roomId, const QStringList& paths)
    {
        // New records are found by difference: the ids known before are taken out of the list
        // after the send. A file that fails at once still gets a record, so its id is returned
        // too.
        const QStringList before = pool.fileTransferIds();
        manager.sendFilesToRoom(roomId, paths, false);
        QStringList ids = pool.fileTransferIds();
        for (const QString& id : before)
            ids.removeOne(id);
        return ids;
    }

    const FileTransferInfo* info(const QString& id) const { return pool.fileTransferInfo(id); }
    FileTransferStatus status(const QString& id) const
    {
        // The value -1 stands for a record that is gone, so a comparison fails with a message
        // instead of reading through a null pointer.
        return info(id) ? info(id)->m_fileTransferStatus : FileTransferStatus(-1);
    }
    // Gives null both for no reply and for several, so a non-null result is surely the upload
    // under test. Use it only where one upload at most is expected.
    QNetworkReply* onlyReply()
    {
        const QList<QNetworkReply*> replies = network.networkAccessManager()->networkReplies();
        return replies.size() == 1 ? replies.first() : nullptr;
    }

    // The upload's clientTimestamp is compared with this clock exactly, which works because its
    // time moves only when a test advances it.
    ManualClock clock;
    QTemporaryDir dir;
    FakeHttpServer server;
    UploadNetwork network;
    Model model;
    FilesTransferInfoPool pool;
    FilesTransferManager manager;
};

// For "room-a" this gives /chat/file-transfer/upload/console/room-a, the key under which replies
// are scripted and the path that requests are checked against.
QByteArray roomPath(const char* room)
{
    return UploadPath + "/console/" + room;
}

} // namespace

// Each test builds its own fixture, so no records, rooms or scripted replies carry over from one
// to the next.
class FilesTransferManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void uploadIsOneMultipartPost()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withBody("ok"));
        // The quote in the name and the line break in the content are the hard cases: the name
        // must be escaped inside its header, while the content must pass through unchanged.
        const QString id = f.send(100, {f.file("a\"b.txt", "A\r\nB")}).value(0);
        QCOMPARE(f.status(id), FileTransferStatus::Sending);
        QTRY_VERIFY(!f.info(id));

        QCOMPARE(f.server.requests().size(), 1);
        const FakeHttpRequest request = f.server.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, roomPath("room-a"));
        // The record's id travels as ftid, so the server can tell which transfer a request belongs
        // to.
        QCOMPARE(request.query,
                 "ftid=" + id.toLatin1() + "&connectionId=k7%2Bq%2FZw9&clientTimestamp=" +
                     QByteArray::number(f.clock.currentDateTimeUtc().toMSecsSinceEpoch()));
        QCOMPARE(request.header("Pragma"), QByteArray("no-cache"));
        QCOMPARE(request.header("Cache-Control"), QByteArray("no-cache"));
        const QByteArray contentType = request.header("Content-Type");
        QVERIFY2(contentType.startsWith("multipart/form-data; boundary="), contentType.constData());
        // The boundary is chosen anew for each upload, so it is read from the header. The
        // parameter may be quoted, and the quotes are not part of the delimiter used in the body.
        QByteArray boundary = contentType.mid(contentType.indexOf('=') + 1);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        // The body is compared byte for byte, so the order of parts, the order of headers and the
        // closing delimiter with its two extra dashes all count.
        const QByteArray expected = "--" + boundary +
                                    "\r\n"
                                    "Content-Disposition: form-data; name=\"nickname\"\r\n"
                                    "\r\n"
                                    "Ann\r\n"
                                    "--" +
                                    boundary +
                                    "\r\n"
                                    "Content-Type: application/octet-stream\r\n"
                                    "Content-Disposition: form-data; name=\"ft.file-1\"; "
                                    "filename=\"a%22b.txt\";\r\n"
                                    "\r\n"
                                    "A\r\nB\r\n"
                                    "--" +
                                    boundary + "--\r\n";
        QCOMPARE(request.body, expected);
    }

    // A room's path comes from outside the console. Unescaped, "x/../y?z" would climb out of the
    // console's segment and start a query at the question mark; escaped, it stays a single
    // segment.
    void serverGivenTextsStayOnePathSegment()
    {
        UploadFixture f;
        f.addRoom(102, QStringLiteral("x/../y?z"));
        f.send(102, {f.file("a.txt")});
        QTRY_COMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.server.requests().first().path, UploadPath + "/console/x%2F..%2Fy%3Fz");
    }

    void atMostTwoUploadsAtATime()
    {
        UploadFixture f;
        // The order of the two room-a replies matters: the first lets a finish, and the silent
        // second keeps c running once it has started.
        f.server.addReply(roomPath("room-a"), FakeHttpReply());
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        f.server.addReply(roomPath("room-b"), FakeHttpReply().withSilence());
        const QString a = f.send(100, {f.file("a")}).value(0);
        const QString b = f.send(101, {f.file("b")}).value(0);
        const QString c = f.send(100, {f.file("c")}).value(0);
        QCOMPARE(f.status(a), FileTransferStatus::Sending);
        QCOMPARE(f.status(b), FileTransferStatus::Sending);
        QCOMPARE(f.status(c), FileTransferStatus::Queued);
        // Completion of a frees one of the two slots, and c takes it without another call. With b
        // still running, the count is back at 2.
        QTRY_VERIFY(!f.info(a));
        QCOMPARE(f.status(b), FileTransferStatus::Sending);
        QCOMPARE(f.status(c), FileTransferStatus::Sending);
        QCOMPARE(f.manager.runningUploadCount(), 2);
    }

    void serverErrorFailsTheRecord()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"),
                          FakeHttpReply().withStatus(500).withBody("no space left"));
        // Must stand before the send, so that whatever is logged from the start of the upload is
        // caught.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        const QString id = f.send(100, {f.file("a")}).value(0);
        QTRY_COMPARE(f.status(id), FileTransferStatus::Failed);
        const QString error = f.info(id)->m_errorString;
        QVERIFY2(error.startsWith("File transfer error: "), qPrintable(error));
        // The prefix alone is not enough; a reason has to follow it.
        QVERIFY2(error.size() > QStringLiteral("File transfer error: ").size(), qPrintable(error));
        // The connection id reaches neither the window nor the log.
        QVERIFY2(!error.contains("k7"), qPrintable(error));
        // Without this check the loop below would pass on an empty log and prove nothing.
        QVERIFY(!recorder.texts().isEmpty());
        for (const QString& text : recorder.texts())
            QVERIFY2(!text.contains("k7"), qPrintable(text));
    }

    void terminateKeepsTerminated()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        // The first two files take the slots and the third is queued.
        const QStringList ids = f.send(100, {f.file("a"), f.file("b"), f.file("c")});
        // Stopping a running reply also makes it finish with an error. That finish must not turn
        // Terminated into Failed or leave an error text, so the status is checked now and again
        // after the event loop has run.
        f.manager.terminateFileTransfer(ids[0]);
        QCOMPARE(f.status(ids[0]), FileTransferStatus::Terminated);
        QCOMPARE(f.info(ids[0])->m_errorString, QString());
        // The slot went to the queued file.
        QTRY_COMPARE(f.status(ids[2]), FileTransferStatus::Sending);
        QCOMPARE(f.status(ids[0]), FileTransferStatus::Terminated);
        QCOMPARE(f.manager.runningUploadCount(), 2);
    }

    void terminateAllLeavesFailedAlone()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        // The missing file fails during the send and takes no slot. So a and b run, and c at index
        // 3 is the one that waits.
        const QStringList ids =
            f.send(100, {f.dir.filePath("missing"), f.file("a"), f.file("b"), f.file("c")});
        QCOMPARE(f.status(ids[3]), FileTransferStatus::Queued);
        // Queued records have to be ended as well; otherwise each slot freed by a running upload
        // would start the next file.
        f.manager.terminateAllFileTransfers();
        QCOMPARE(f.status(ids[0]), FileTransferStatus::Failed);
        QCOMPARE(f.info(ids[0])->m_errorString, QStringLiteral("File not found."));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(f.status(ids[i]), FileTransferStatus::Terminated);
        QCOMPARE(f.manager.runningUploadCount(), 0);
    }

    void repeatKeepsTheOldCountsUntilNewOnes()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        const QString id = f.send(100, {f.file("a", QByteArray(4000, 'x'))}).value(0);
        // Waits for a complete count above zero, so that there is an old value to keep and no
        // partial one that could still grow.
        QTRY_VERIFY(f.info(id)->m_bytesSent > 0 &&
                    f.info(id)->m_bytesSent == f.info(id)->m_bytesTotal);
        const qint64 sent = f.info(id)->m_bytesSent;
        f.manager.terminateFileTransfer(id);
        QCOMPARE(f.info(id)->m_bytesSent, sent);
        // The old reply must be gone before the repeat, or onlyReply could return it, or null
        // while both exist.
        QTRY_VERIFY(!f.onlyReply());

        f.manager.repeatFileTransfer(id);
        QCOMPARE(f.status(id), FileTransferStatus::Sending);
        QCOMPARE(f.info(id)->m_bytesSent, sent);
        QTRY_VERIFY(f.onlyReply());
        QNetworkReply* reply = f.onlyReply();
        // Let the real reports pass, then report by hand.
        QTRY_COMPARE(f.server.requests().size(), 2);
        QTest::qWait(50);
        // A report with a total of 0 carries no usable size and must change nothing.
        emit reply->uploadProgress(7, 0);
        QCOMPARE(f.info(id)->m_bytesSent, sent);
        // Nothing sent yet, but the size is known: the total is replaced while the old sent count
        // stays, so the shown count does not drop to 0.
        emit reply->uploadProgress(0, 9000);
        QCOMPARE(f.info(id)->m_bytesSent, sent);
        QCOMPARE(f.info(id)->m_bytesTotal, 9000);
        // The first count above zero replaces the old one, although 30 is smaller.
        emit reply->uploadProgress(30, 9000);
        QCOMPARE(f.info(id)->m_bytesSent, 30);
    }

    void removingARunningUploadAbortsIt()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        const QString id = f.send(100, {f.file("a")}).value(0);
        // No event loop runs between this call and the checks, so the record and its slot must
        // both be gone when it returns.
        f.manager.removeFileTransfer(id);
        QVERIFY(!f.info(id));
        QCOMPARE(f.manager.runningUploadCount(), 0);
    }

    void uploadsEndWithTheirManager()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        f.server.addReply(roomPath("room-b"), FakeHttpReply().withSilence());
        f.send(100, {f.file("a")});
        // The network's manager deletes its replies when it goes, with no finish.
        delete f.onlyReply();
        // The deleted reply never emitted finished, so the manager has to notice the deletion
        // itself to give the slot back.
        QCOMPARE(f.manager.runningUploadCount(), 0);

        // A second manager on the same network and pool, without a parent, so that it can be
        // deleted while its upload runs.
        auto* other = new FilesTransferManager(&f.model, nullptr, &f.network, &f.pool, nullptr);
        other->sendFilesToRoom(101, {f.file("b")}, false);
        const QPointer<QNetworkReply> reply = f.onlyReply();
        QVERIFY(reply);
        QVERIFY(!reply->isFinished());
        delete other;
        // Either outcome will do: the reply was deleted, which clears the QPointer, or it was
        // aborted and counts as finished.
        QVERIFY(!reply || reply->isFinished());
    }

    void deletedRoomAbortsItsUpload()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        f.server.addReply(roomPath("room-b"), FakeHttpReply().withSilence());
        const QString a = f.send(100, {f.file("a")}).value(0);
        const QString b = f.send(101, {f.file("b")}).value(0);
        const QString queued = f.send(100, {f.file("c")}).value(0);
        // Both uploads must have reached the server, so that the removal hits a transfer under
        // way.
        QTRY_COMPARE(f.server.requests().size(), 2);
        // Removing room 100 takes its running and its queued record at once, while room 101 keeps
        // its upload and the count falls from 2 to 1.
        f.model.roomPool()->removeRoom(100);
        QVERIFY(!f.info(a));
        QVERIFY(!f.info(queued));
        QCOMPARE(f.status(b), FileTransferStatus::Sending);
        QCOMPARE(f.manager.runningUploadCount(), 1);
    }

    void progressForAGoneRoomAbortsTheUpload()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        const QString id = f.send(100, {f.file("a")}).value(0);
        QTRY_VERIFY(f.onlyReply());
        {
            // Keeps the model from announcing the removal, so the manager still believes in the
            // room. The scope ends before the progress report, which alone must then reveal that
            // the room is gone.
            const QSignalBlocker blocker(&f.model);
            f.model.roomPool()->removeRoom(100);
        }
        emit f.onlyReply()->uploadProgress(5, 10);
        QVERIFY(!f.info(id));
        QCOMPARE(f.manager.runningUploadCount(), 0);
    }

    void unusableRoomPathFailsAndTheNextStarts_data()
    {
        // A path of "." or ".." cannot be protected by escaping, as URL handling resolves such
        // segments away; with an empty path there is no segment at all.
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }

    void unusableRoomPathFailsAndTheNextStarts()
    {
        QFETCH(QString, path);
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        f.addRoom(102, path);
        // With both slots free the record fails during the send, before any request is made.
        const QString alone = f.send(102, {f.file("a")}).value(0);
        QCOMPARE(f.info(alone)->statusText(),
                 QStringLiteral("Failed: Cannot transfer file. Invite a visitor first."));

        // Queued behind two uploads: when a slot frees, the failing record
        // goes first and the next one starts in the same turn.
        const QStringList busy = f.send(100, {f.file("b"), f.file("c")});
        const QString bad = f.send(102, {f.file("d")}).value(0);
        const QString next = f.send(100, {f.file("e")}).value(0);
        // Frees one slot for two waiting records. The bad one fails without holding it, so next
        // gets it and runs beside busy[1], which makes 2.
        f.manager.terminateFileTransfer(busy[0]);
        QTRY_COMPARE(f.status(next), FileTransferStatus::Sending);
        QCOMPARE(f.status(bad), FileTransferStatus::Failed);
        QCOMPARE(f.manager.runningUploadCount(), 2);
    }

    void queuedRecordOfAGoneRoomFailsAndTheNextStarts()
    {
        UploadFixture f;
        f.server.addReply(roomPath("room-a"), FakeHttpReply().withSilence());
        f.server.addReply(roomPath("room-b"), FakeHttpReply().withSilence());
        const QStringList busy = f.send(100, {f.file("a"), f.file("b")});
        const QString orphan = f.send(101, {f.file("c")}).value(0);
        const QString next = f.send(100, {f.file("d")}).value(0);
        {
            const QSignalBlocker blocker(&f.model);
            f.model.roomPool()->removeRoom(101);
        }
        // Registered before the slot is freed, because the message comes when the orphan's turn
        // does. The test also fails if the message never appears.
        QTest::ignoreMessage(QtCriticalMsg, "Room not existed");
        f.manager.terminateFileTransfer(busy[0]);
        QTRY_COMPARE(f.status(next), FileTransferStatus::Sending);
        // The record of a vanished room is removed from the pool, unlike one with an unusable
        // path, which stays as Failed.
        QVERIFY(!f.info(orphan));
    }

    void notReadyNetworkFailsTheRecord()
    {
        UploadFixture f;
        f.network.ready = false;
        // The same text is expected twice, once in the log and once as the record's error.
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready.");
        const QString id = f.send(100, {f.file("a")}).value(0);
        QCOMPARE(f.info(id)->m_errorString, QStringLiteral("NetworkProfile is not ready."));
        QCOMPARE(f.manager.runningUploadCount(), 0);
    }
};

// The test class is declared in a source file, so its moc output has to be included here for the
// slots to be found.
QTEST_MAIN(FilesTransferManagerTest)
#include "tst_files_transfer_manager.moc"
