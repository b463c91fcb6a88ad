/*
 * Sends files through the whole transfer dialog to a simulated chat service and checks both ends:
 * the records and window an operator sees, and the uploads and room messages the service holds.
 * The fixture logs the model in with the identity, console path and running room taken from a
 * simulated day, so upload addresses match what the service expects. Tests then send files,
 * trigger the dialog's own actions and let the event loop run until records change. Faults and
 * upload speed are set on the service, to make slow, stalled or broken transfers happen on demand.
 */
#include "config_sections.h"
#include "fake_chat_server.h"
#include "fake_network.h"
#include "impl/files_transfer_actions.h"
#include "impl/files_transfer_dialog_impl.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_list_view.h"
#include "impl/request_templates.h"
#include "logged_network_access_manager.h"
#include "manual_clock.h"
#include "model.h"
#include "profile.h"
#include "room_pool.h"
#include "simulated_account.h"
#include "simulated_site_day.h"
#include "site_day_player.h"

#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedUpload;
using chat_service_sim::SimulatedSiteDay;
using chat_service_sim::SiteDayPlayer;
using namespace files_transfer_dialog_impl;

namespace {

// The profile's connection as far as uploads go: the chosen chat server is
// the simulated one, and the upload request is the connection's own.
class ServiceNetwork : public FakeNetwork
{
public:
    explicit ServiceNetwork(const FakeChatServer* server)
        : m_server(server)
    {}

    LoggedNetworkAccessManager* networkAccessManager() override { return &m_networkAccessManager; }
    // Reads the server's configuration at each call and not in the constructor, because the
    // fixture starts listening only after this object is built.
    QNetworkRequest createFileTransferRequest() override
    {
        return network_core_impl::RequestTemplates(m_server->chatWebConfig(),
                                                   QStringLiteral("demo"), false)
            .fileTransferRequestTemplate();
    }

private:
    const FakeChatServer* m_server;
    LoggedNetworkAccessManager m_networkAccessManager;
};

// The files transfer window of a console logged in to the simulated service:
// the model holds the login's identity and the day's running chat as the
// service announced them.
struct ServiceFixture
{
    // The dialog is declared last, as it holds pointers to the model, profile and network; being
    // destroyed first, it never outlives them.
    ServiceFixture()
        : server(QStringLiteral("demo"))
        , day(166, Clock::currentMSecsSinceEpoch())
        , network(&server)
        , profile(QStringLiteral("Demo"), ConfigSections())
        , dialog(&model, &profile, &network)
    {
        // The folder for received files lies inside the temporary directory, so uploads vanish
        // with the fixture, and a test can look into it.
        if (!server.listen() || !server.setFileFolder(dir.filePath(QStringLiteral("service"))))
            qFatal("no simulated chat server");
        // The player runs the day's events on the server and keeps the account whose messages the
        // tests count.
        player = SiteDayPlayer::attach(day, &server, &server);
        player->start();
        QString consolePath;
        // Argument 3 of the login is the console's path segment. Taking it from the day keeps the
        // model in step with the service.
        day.loginArgs().getString(3, &consolePath);
        model.setOperatorConsoleIdentity(day.myOperatorNumber(), day.myOperatorSessionId(),
                                         day.myNickName(), consolePath, false);
        // Picks the running chat out of the day's events. The order of the conditions matters: the
        // arguments must be parsed before the room id in 0 is read, and the id read before it is
        // compared. Only then is the upload path taken from argument 4.
        for (const chat_service_sim::SimulatedEvent& event : day.events()) {
            Args args;
            qint64 roomId = 0;
            QString roomPath;
            if (event.name == QLatin1String("StartRoomStateLoadingEvent") &&
                args.loadFromArgsString(event.argsString) && args.getInt64(0, &roomId) &&
                roomId == day.runningRoomId() && args.getString(4, &roomPath))
                model.roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker,
                                                     QStringLiteral("Chat"), QString(),
                                                     RoomStatus::Regular, roomPath, true);
        }
    }
    // Stops the dialog's work while the network and the server still exist.
    ~ServiceFixture() { dialog.shutdown(); }

    // A file of `size` bytes whose bytes tell their place.
    QString file(const QString& name, qint64 size)
    {
        QByteArray bytes(size, '\0');
        // A step of 7 alone would repeat every 26 bytes. The i / 251 term shifts the letters by
        // one after each 251 bytes, which stretches the repeat to 6526. Byte 0 is 'a', byte 1 is
        // 'h', and byte 251 is 'q', since (1757 + 1) % 26 is 16.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char('a' + (i * 7 + i / 251) % 26);
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
            qFatal("cannot write a test file");
        return path;
    }

    // Sends the files as the room's input pane does; the new records' ids.
    QStringList send(const QStringList& paths)
    {
        // The ids present before the send are taken out afterwards, so what remains are the new
        // records, even when older ones are still listed.
        const QStringList before = pool()->fileTransferIds();
        dialog.sendFilesToRoom(day.runningRoomId(), paths, false);
        QStringList ids = pool()->fileTransferIds();
        for (const QString& id : before)
            ids.removeOne(id);
        return ids;
    }

    FilesTransferInfoPool* pool() const { return dialog.pool(); }
    FileTransferStatus status(const QString& id) const
    {
        const FileTransferInfo* info = pool()->fileTransferInfo(id);
        // As with a real status, -1 can be compared without a null check; it means the record has
        // left the pool.
        return info ? info->m_fileTransferStatus : FileTransferStatus(-1);
    }
    // Gives an empty text for a record that is gone as well as for one without an error, so check
    // the status first where the difference matters.
    QString errorString(const QString& id) const
    {
        const FileTransferInfo* info = pool()->fileTransferInfo(id);
        return info ? info->m_errorString : QString();
    }

    // The operator selects the record's row and chooses the action.
    void act(QAction* action, const QString& id)
    {
        FilesTransferListView* view = dialog.listView();
        // ClearAndSelect drops an earlier selection, so the action hits this record alone.
        view->selectionModel()->select(
            view->model()->index(int(pool()->fileTransferIds().indexOf(id)), 0),
            QItemSelectionModel::ClearAndSelect);
        // A failure here leaves only this helper. The test is marked as failed, but its next lines
        // still run.
        QVERIFY(action->isEnabled());
        action->trigger();
    }

    // Turns the asynchronous download into a blocking one by running the event loop in the spy's
    // wait. On a time-out it returns a text that cannot match the file, so the caller's comparison
    // fails.
    QByteArray download(const QUrl& url)
    {
        std::unique_ptr<QNetworkReply> reply(
            network.networkAccessManager()->get(QNetworkRequest(url)));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        return finished.wait(generousWaitMs) ? reply->readAll() : QByteArray("timed out");
    }

    QTemporaryDir dir;
    FakeChatServer server;
    SimulatedSiteDay day;
    // Set in the constructor's body, once the server is listening and the day exists.
    SiteDayPlayer* player = nullptr;
    Model model;
    ServiceNetwork network;
    Profile profile;
    FilesTransferDialogImpl dialog;
};

} // namespace

// The files transfer window against the simulated chat service: what an
// operator sees when sending files into a chat.
class FilesTransferToSimulatedServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void fileArrivesAsTheRoomsFileMessage()
    {
        ServiceFixture f;
        // The spy has to be in place before the send, or a quick upload could be missed.
        QSignalSpy received(&f.server, &FakeChatServer::uploadReceived);
        const int messagesBefore = f.player->account()->messageCount(f.day.runningRoomId());
        // The quotes test the escaping of the file name. At 300 KiB, the content is larger than
        // one small write to the socket.
        const QString path = f.file(QStringLiteral("lamp \"aurora\".pdf"), 300 * 1024);
        const QString id = f.send({path}).value(0);
        QCOMPARE(f.status(id), FileTransferStatus::Sending);
        QVERIFY(f.dialog.isVisible());

        // Completed: the record leaves and the window with it.
        QTRY_VERIFY(!f.pool()->fileTransferInfo(id));
        // The window closes by itself once its last record has completed.
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(received.size(), 1);
        const auto upload = received.first().first().value<ReceivedUpload>();
        QCOMPARE(upload.nickName, f.day.myNickName());
        // The service sees each quote as %22, the form in which the upload's header carries it.
        QCOMPARE(upload.fileName, QStringLiteral("lamp %22aurora%22.pdf"));
        QCOMPARE(upload.fileTransferId, id);
        QCOMPARE(upload.size, 300 * 1024);
        QFile sent(path);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        // Fetching the stored file back compares the content itself, which an equal size would not
        // prove.
        QCOMPARE(f.download(upload.downloadUrl), sent.readAll());
        // The upload must end up as exactly one new message in the room.
        QCOMPARE(f.player->account()->messageCount(f.day.runningRoomId()), messagesBefore + 1);
    }

    // Two go at once, the third waits; the operator terminates one, which
    // lets the third go, and repeats it, which sends it whole.
    void twoAtOnceOneTerminatedAndRepeated()
    {
        ServiceFixture f;
        // Slow enough to be watched.
        f.server.setUploadBytesPerSecond(512 * 1024);
        QSignalSpy received(&f.server, &FakeChatServer::uploadReceived);
        const QStringList ids = f.send({f.file(QStringLiteral("a.bin"), 2 * 1024 * 1024),
                                        f.file(QStringLiteral("b.bin"), 2 * 1024 * 1024),
                                        f.file(QStringLiteral("c.bin"), 2 * 1024 * 1024)});
        QCOMPARE(ids.size(), 3);
        QCOMPARE(f.pool()->sendingCount(), 2);
        QString sending, queued;
        // Finds the records by status rather than by position. The first one sending is taken for
        // the termination, and the queued one is the third file.
        for (const QString& id : ids) {
            if (f.status(id) == FileTransferStatus::Sending && sending.isEmpty())
                sending = id;
            if (f.status(id) == FileTransferStatus::Queued)
                queued = id;
        }
        // Some bytes must have gone out, so that the termination really interrupts a transfer and
        // the repeat has to start over.
        QTRY_VERIFY(f.pool()->fileTransferInfo(sending)->m_bytesSent > 0);

        f.act(f.dialog.actions()->m_terminateAction, sending);
        QCOMPARE(f.status(sending), FileTransferStatus::Terminated);
        // The freed slot goes to the waiting file once the event loop runs, which brings the count
        // back to 2.
        QTRY_COMPARE(f.status(queued), FileTransferStatus::Sending);
        QCOMPARE(f.pool()->sendingCount(), 2);

        // Takes the limit off, so that the remaining uploads finish within the wait below.
        f.server.setUploadBytesPerSecond(0);
        f.act(f.dialog.actions()->m_repeatAction, sending);
        // With both slots taken the repeated record has to wait, but if one has just come free it
        // may already be sending.
        QVERIFY(f.status(sending) == FileTransferStatus::Queued ||
                f.status(sending) == FileTransferStatus::Sending);
        QTRY_VERIFY(f.pool()->fileTransferIds().isEmpty());
        // Three and not four: the interrupted attempt is not reported as received. The sizes below
        // show that the repeat sent the whole file and not just the rest.
        QCOMPARE(received.size(), 3);
        for (const QList<QVariant>& arguments : received)
            QCOMPARE(arguments.first().value<ReceivedUpload>().size, 2 * 1024 * 1024);
    }

    void uploadThatGoesWrongShowsItsError_data()
    {
        // howItEnds tells the test how to end a stalled upload. The cut and refused uploads end
        // without its help.
        QTest::addColumn<FakeChatServer::UploadFault>("fault");
        QTest::addColumn<QString>("howItEnds");
        // What the error text names: the service's answer, where it gave one.
        QTest::addColumn<QString>("shownError");
        QTest::newRow("stalled, ended by the service")
            << FakeChatServer::UploadFault::Stall << QStringLiteral("end stalled")
            << QStringLiteral("Request Timeout");
        QTest::newRow("stalled past the service's time-out")
            << FakeChatServer::UploadFault::Stall << QStringLiteral("time-out")
            << QStringLiteral("Request Timeout");
        // The network stack's text for a reset connection varies with its timing.
        QTest::newRow("cut halfway") << FakeChatServer::UploadFault::Cut << QString() << QString();
        QTest::newRow("refused once received") << FakeChatServer::UploadFault::Fail << QString()
                                               << QStringLiteral("Internal Server Error");
    }

    void uploadThatGoesWrongShowsItsError()
    {
        QFETCH(FakeChatServer::UploadFault, fault);
        QFETCH(QString, howItEnds);
        QFETCH(QString, shownError);
        // Created before the fixture, whose constructor already reads the time. The stall time-out
        // can then be passed by advancing this clock instead of waiting for it.
        ManualClock clock;
        ServiceFixture f;
        QSignalSpy stalled(&f.server, &FakeChatServer::uploadStalled);
        // Queued before the send, so that this upload is the one to meet the fault.
        f.server.queueUploadFault(fault);
        const QString id = f.send({f.file(QStringLiteral("photo.png"), 1024 * 1024)}).value(0);
        if (!howItEnds.isEmpty()) {
            QVERIFY(stalled.wait(generousWaitMs));
            // A stalled upload is no error yet, so the operator still sees it as sending.
            QCOMPARE(f.status(id), FileTransferStatus::Sending);
            if (howItEnds == QLatin1String("time-out")) {
                // No time has passed on the clock, so this first call must leave the upload alone.
                // Only after the advance by the full time-out may the second call end it.
                f.server.expireStalledUploads();
                QCOMPARE(f.server.stalledUploadCount(), 1);
                clock.advance(FakeChatServer::uploadStallTimeoutMillis);
                f.server.expireStalledUploads();
            } else {
                f.server.endStalledUploads();
            }
            // Both ways of ending a stall must leave the service with no upload waiting.
            QCOMPARE(f.server.stalledUploadCount(), 0);
        }
        // The service has ended the transfer, but the console learns of it through the network, so
        // this needs the event loop.
        QTRY_COMPARE(f.status(id), FileTransferStatus::Failed);
        QVERIFY2(f.errorString(id).startsWith(QLatin1String("File transfer error: ")),
                 qPrintable(f.errorString(id)));
        QVERIFY2(f.errorString(id).contains(shownError, Qt::CaseInsensitive),
                 qPrintable(f.errorString(id)));
        // The window stays open on the failure, and the service kept nothing.
        QVERIFY(f.dialog.isVisible());
        // Incoming data goes to this subfolder, so a partial upload left behind would be listed
        // here.
        QCOMPARE(QDir(f.dir.filePath(QStringLiteral("service/incoming"))).entryList(QDir::Files),
                 QStringList());
    }
};

// The dialog and its list view are widgets, so the application object that this macro creates has
// to exist before a fixture is built.
QTEST_MAIN(FilesTransferToSimulatedServiceTest)
#include "tst_files_transfer_to_simulated_service.moc"
