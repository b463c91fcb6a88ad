/*
 * Tests the pool of transfer records by itself, without a window or a network. The fixture holds a
 * model with two rooms, the pool over it and a temporary folder; tests add files, move records
 * between statuses and compare the ids left, the error texts and the number of list updates. A
 * record that leaves the list may own a file to delete, which happens later or when
 * destroyLeavingNow() is called, so tests about files call that before looking at the disk.
 */
#include "files_transfer_dialog_texts.h"
#include "impl/files_transfer_info_pool.h"
#include "misc/data_size_formatter.h"
#include "model.h"
#include "room_pool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using files_transfer_dialog_impl::FilesTransferDialogTexts;
using files_transfer_dialog_impl::FilesTransferInfoPool;

namespace {

// A model with rooms 100 and 101, a pool over it, and a folder for files.
struct PoolFixture
{
    // The pool gets the model's address and must be declared after it. The rooms are created
    // afterwards, before any file is added for them.
    PoolFixture()
        : pool(&model, nullptr)
    {
        model.setOperatorConsoleIdentity(1, 10, QStringLiteral("Ann"), QStringLiteral("console"),
                                         false);
        for (qint64 roomId : {100, 101}) {
            model.roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "",
                                                 RoomStatus::Regular, QStringLiteral("r"), true);
        }
    }

    QString file(const QString& name, qint64 size = 3)
    {
        // resize() sets the length without writing the content, which keeps the 100 MB cases
        // cheap.
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            qFatal("cannot write a test file");
        return path;
    }

    // The id of the only record added by the call.
    QString add(const QString& path, qint64 roomId = 100, bool deleteAfterUpload = false)
    {
        // Compares the ids before and after, since adding may also remove an older record of the
        // same file. Going from {A} to {B} gives B. If the file was already under way nothing is
        // new and the result is empty.
        const QStringList before = pool.fileTransferIds();
        pool.addFiles(roomId, {path}, deleteAfterUpload);
        QStringList added = pool.fileTransferIds();
        for (const QString& id : before)
            added.removeOne(id);
        return added.size() == 1 ? added.first() : QString();
    }

    // The id must still be in the pool, because the record pointer is used unchecked. Completed
    // records, for instance, have already left.
    FileTransferStatus status(const QString& id) const
    {
        return pool.fileTransferInfo(id)->m_fileTransferStatus;
    }

    // Destroyed last, after the pool, which may still have files in this folder to delete.
    QTemporaryDir dir;
    Model model;
    FilesTransferInfoPool pool;
};

} // namespace

class FilesTransferInfoPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void sameFileWhileItIsUnderWayIsNotAddedAgain_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("queued") << int(FileTransferStatus::Queued);
        QTest::newRow("sending") << int(FileTransferStatus::Sending);
    }

    void sameFileWhileItIsUnderWayIsNotAddedAgain()
    {
        QFETCH(int, status);
        PoolFixture f;
        const QString path = f.file("a.txt");
        const QString id = f.add(path);
        f.pool.setFileTransferStatus(id, FileTransferStatus(status));
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        f.pool.addFiles(100, {path}, false);
        // The update is announced once even though no record was added.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(f.pool.fileTransferIds(), QStringList{id});
        // Another room takes the same file.
        QVERIFY(!f.add(path, 101).isEmpty());
    }

    void pathsThatDifferInCaseOrSlashesAreOtherFiles()
    {
        PoolFixture f;
        const QString path = f.file("a.txt");
        // Paths are compared as plain text, so three spellings give three records. It does not
        // matter whether the other two name an existing file, since a missing file gets a record
        // as well.
        f.pool.addFiles(100, {path, f.dir.filePath("A.txt"), QString(path).replace('/', '\\')},
                        false);
        QCOMPARE(f.pool.fileTransferIds().size(), 3);
    }

    void addingAgainAfterFailureOrTerminationGivesANewRecord_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("failed") << int(FileTransferStatus::Failed);
        QTest::newRow("terminated") << int(FileTransferStatus::Terminated);
    }

    void addingAgainAfterFailureOrTerminationGivesANewRecord()
    {
        QFETCH(int, status);
        PoolFixture f;
        const QString path = f.file("a.txt");
        const QString first = f.add(path);
        f.pool.setFileTransferStatus(first, FileTransferStatus(status));
        const QString second = f.add(path);
        // An id is 12 lower-case hexadecimal digits, and the new record does not take over the old
        // one's.
        QVERIFY(QRegularExpression("^[0-9a-f]{12}$").match(second).hasMatch());
        QVERIFY(second != first);
        // The old record is replaced and not kept beside the new one, so the list shows a file
        // only once per room.
        QCOMPARE(f.pool.fileTransferIds(), QStringList{second});
        QCOMPARE(f.status(second), FileTransferStatus::Queued);
    }

    void filesAreCheckedWhenAdded_data()
    {
        // Only the upper limit of 104857600 bytes is checked, and it is itself allowed; an empty
        // file may be sent.
        QTest::addColumn<qint64>("size"); // -1: no file
        QTest::addColumn<bool>("accepted");
        QTest::newRow("missing") << qint64(-1) << false;
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("the largest") << qint64(104857600) << true;
        QTest::newRow("one byte too many") << qint64(104857601) << false;
    }

    void filesAreCheckedWhenAdded()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        PoolFixture f;
        const QString path = size < 0 ? f.dir.filePath("gone.txt") : f.file("a.bin", size);
        // A refused file still gets a record, so the operator can see in the list why it was not
        // sent.
        const QString id = f.add(path);
        QVERIFY(!id.isEmpty());
        const FileTransferInfo* info = f.pool.fileTransferInfo(id);
        QCOMPARE(info->m_fileName, size < 0 ? QStringLiteral("gone.txt") : QStringLiteral("a.bin"));
        if (accepted) {
            QCOMPARE(info->m_fileTransferStatus, FileTransferStatus::Queued);
            QCOMPARE(info->statusText(), QStringLiteral("Queued"));
        } else if (size < 0) {
            // For a failed record the status text is the word for the status followed by the
            // error.
            QCOMPARE(info->statusText(), QStringLiteral("Failed: File not found."));
        } else {
            QCOMPARE(info->m_fileTransferStatus, FileTransferStatus::Failed);
            // The expected text uses the same formatter as the program, so the test does not
            // depend on how sizes are written.
            QCOMPARE(
                info->m_errorString,
                QStringLiteral("File too long: %1. File length should not exceed %2.")
                    .arg(DataSizeFormatter::format(size), DataSizeFormatter::format(104857600)));
        }
    }

    void foldersAndUnreadableFilesAreRefused()
    {
        PoolFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("folder")));
        // A folder exists on disk but is no file to send, so it is reported like a missing one.
        const QString folder = f.add(f.dir.filePath(QStringLiteral("folder")));
        QCOMPARE(f.status(folder), FileTransferStatus::Failed);
        QCOMPARE(f.pool.fileTransferInfo(folder)->m_errorString, QStringLiteral("File not found."));

        const QString path = f.file("locked.txt");
        // Without permissions the file is there but cannot be read, which has a message of its
        // own.
        QFile::setPermissions(path, QFileDevice::Permissions());
        if (QFileInfo(path).isReadable())
            return; // run with the rights to read anything
        const QString locked = f.add(path);
        QCOMPARE(f.pool.fileTransferInfo(locked)->m_errorString,
                 QStringLiteral("Cannot open file for reading."));
    }

    void checkingAFileChangesNoRecord()
    {
        PoolFixture f;
        const QString path = f.file("a.txt");
        const QString id = f.add(path);
        QFile::remove(path);
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        // fileProblem() only answers the question: the record stays Queued and no update is sent.
        // validateFile() runs the check for a record and moves it to Failed.
        QCOMPARE(FilesTransferInfoPool::fileProblem(path), QStringLiteral("File not found."));
        QCOMPARE(f.status(id), FileTransferStatus::Queued);
        QCOMPARE(updated.count(), 0);
        QVERIFY(!f.pool.validateFile(id));
        QCOMPARE(f.status(id), FileTransferStatus::Failed);
    }

    void byteCountsOfZeroOrLessAreIgnored_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("negative") << qint64(-5);
    }

    void byteCountsOfZeroOrLessAreIgnored()
    {
        QFETCH(qint64, value);
        PoolFixture f;
        const QString id = f.add(f.file("a.txt"));
        // The good values are set before the spy exists, so it counts only what the ignored calls
        // cause.
        f.pool.setBytesTotal(id, 200);
        f.pool.setBytesSent(id, 50);
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        // QNetworkReply reports a total of -1 when the size is unknown. Such a value must not wipe
        // out the counts already shown, so the progress stays at 50 of 200, or 25 %.
        f.pool.setBytesSent(id, value);
        f.pool.setBytesTotal(id, value);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(f.pool.fileTransferInfo(id)->m_bytesSent, 50);
        QCOMPARE(f.pool.fileTransferInfo(id)->m_bytesTotal, 200);
        QCOMPARE(f.pool.fileTransferInfo(id)->progressPercent(), 25);
    }

    void statusTexts()
    {
        PoolFixture f;
        const QString id = f.add(f.file("a.txt"));
        f.pool.setFileTransferStatus(id, FileTransferStatus::Sending);
        f.pool.setBytesTotal(id, 2048);
        f.pool.setBytesSent(id, 1536);
        const FileTransferInfo* info = f.pool.fileTransferInfo(id);
        QCOMPARE(info->statusText(),
                 QStringLiteral("Sent %1 of %2")
                     .arg(DataSizeFormatter::format(1536), DataSizeFormatter::format(2048)));
        // 1536 of 2048 bytes is 75 %, and this is the only record being sent.
        QCOMPARE(f.pool.sendingProgressPercent(), 75);
        // 7 is no value of the status, so the function has to fall back to a text and log the
        // problem.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled m_fileTransferStatus: 7");
        QCOMPARE(FileTransferInfo::statusText(FileTransferStatus(7), 0, 0, QString()),
                 QStringLiteral("Unknown"));
    }

    void completedRecordLeavesAtOnceAndItsFileLater()
    {
        PoolFixture f;
        const QString path = f.file("shot.png");
        const QString id = f.add(path, 100, true);
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        f.pool.setFileTransferStatus(id, FileTransferStatus::Completed);
        // Completed is never seen in the list: the status change itself takes the record out, with
        // a single update.
        QVERIFY(!f.pool.fileTransferInfo(id));
        QCOMPARE(updated.count(), 1);
        // One round of events is not enough to delete the file. The record has left the list but
        // still holds on to its file for a while.
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(path));
        // Finishes the delayed part at once, so the test need not wait for it.
        f.pool.destroyLeavingNow();
        QVERIFY(!QFile::exists(path));
    }

    void fileOfARecordSentAgainIsKept()
    {
        PoolFixture f;
        const QString path = f.file("shot.png");
        const QString first = f.add(path, 100, true);
        f.pool.setFileTransferStatus(first, FileTransferStatus::Terminated);
        // Adding the file again pushes the terminated record out. That record was asked to delete
        // its file, but the new one still has to send it.
        const QString second = f.add(path, 100, true);
        QVERIFY(!second.isEmpty());
        f.pool.destroyLeavingNow();
        QVERIFY(QFile::exists(path));
        // With the second record gone nobody needs the file any more, so now it is deleted.
        f.pool.removeFileTransferInfo(second);
        f.pool.destroyLeavingNow();
        QVERIFY(!QFile::exists(path));
    }

    void fileIsKeptUnlessAskedToDelete()
    {
        PoolFixture f;
        const QString path = f.file("a.txt");
        // add() passes false for deletion by default, so taking out the record must leave the
        // operator's own file alone.
        f.pool.removeFileTransferInfo(f.add(path));
        f.pool.destroyLeavingNow();
        QVERIFY(QFile::exists(path));
    }

    void failureRemovesOnlyWhenTheRoomIsGone()
    {
        PoolFixture f;
        const QString kept = f.add(f.file("a.txt"), 100);
        const QString dropped = f.add(f.file("b.txt"), 101);
        f.pool.setFileTransferStatus(kept, FileTransferStatus::Sending);
        f.pool.setFileTransferStatus(dropped, FileTransferStatus::Sending);
        // Taken out of the model without its event, as if the pool heard it late.
        {
            // Blocks the model's signals just for this step, so the pool still has the record of
            // room 101 when the failure comes.
            const QSignalBlocker blocker(&f.model);
            f.model.roomPool()->removeRoom(101);
        }
        f.pool.setFileTransferStatus(kept, FileTransferStatus::Failed);
        // Normally a failed record stays so that it can be repeated. With its room gone there is
        // nowhere to send it, and it is removed instead.
        f.pool.setFileTransferStatus(dropped, FileTransferStatus::Failed);
        QCOMPARE(f.pool.fileTransferIds(), QStringList{kept});
    }

    void deletedRoomTakesItsQueuedAndTerminatedRecords()
    {
        PoolFixture f;
        QStringList ids;
        for (FileTransferStatus status :
             {FileTransferStatus::Queued, FileTransferStatus::Terminated,
              FileTransferStatus::Failed, FileTransferStatus::Sending}) {
            // The status number serves as file name, which keeps the four paths apart.
            const QString id = f.add(f.file(QString::number(int(status))));
            f.pool.setFileTransferStatus(id, status);
            ids << id;
        }
        const QString otherRoom = f.add(f.file("other"), 101);
        f.model.roomPool()->removeRoom(100);
        // Only ids[0] and ids[1], the queued and the terminated record, go with the room. The
        // failed and the sending one stay, and so does the record of room 101.
        QCOMPARE(f.pool.fileTransferIds(), (QStringList{ids[2], ids[3], otherRoom}));
    }

    void addingNothingStillAnnounces()
    {
        PoolFixture f;
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        f.pool.addFiles(100, {}, false);
        // Listeners can count on one update per call, even when the list of files is empty.
        QCOMPARE(updated.count(), 1);
        QVERIFY(f.pool.isEmpty());
    }

    void unknownIdsChangeNothing()
    {
        PoolFixture f;
        QSignalSpy updated(&f.pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
        // Announced first because changing the status of an unknown id logs an error; the pool
        // then leaves everything as it was and sends no update.
        QTest::ignoreMessage(QtCriticalMsg, "FileTransferInfo is null.");
        f.pool.setFileTransferStatus(QStringLiteral("000000000000"), FileTransferStatus::Failed);
        f.pool.removeFileTransferInfo(QStringLiteral("000000000000"));
        QVERIFY(!f.pool.validateFile(QStringLiteral("000000000000")));
        QCOMPARE(updated.count(), 0);
    }

    void queuedRecordsInTheOrderAdded()
    {
        PoolFixture f;
        const QString a = f.add(f.file("a"));
        const QString b = f.add(f.file("b"));
        const QString c = f.add(f.file("c"));
        // The first record is being sent and no longer counts as queued, so the next in line is b.
        f.pool.setFileTransferStatus(a, FileTransferStatus::Sending);
        QCOMPARE(f.pool.firstQueuedFileTransferInfo()->m_fileTransferId, b);
        QCOMPARE(f.pool.sendingCount(), 1);
        f.pool.removeFileTransferInfo(b);
        // Removing b moves the turn on to c, so no gap stays in the queue.
        QCOMPARE(f.pool.firstQueuedFileTransferInfo()->m_fileTransferId, c);
    }
};

// As the class is declared in this source file, the moc output must be included after it.
QTEST_MAIN(FilesTransferInfoPoolTest)
#include "tst_files_transfer_info_pool.moc"
