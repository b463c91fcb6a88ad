#include "config_sections.h"
#include "context_menu/context_menu_base.h"
#include "fake_network.h"
#include "impl/files_transfer_actions.h"
#include "impl/files_transfer_dialog_impl.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_list_view.h"
#include "impl/files_transfer_list_view_model.h"
#include "links/link_opener.h"
#include "model.h"
#include "profile.h"
#include "room_pool.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCursor>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTest>

using namespace files_transfer_dialog_impl;

namespace {

// A window of profile "default" over a model with room 100; the connection
// has no chat server, so nothing is posted.
struct DialogFixture
{
    DialogFixture()
        : profile(QStringLiteral("default"), ConfigSections())
        , dialog(&model, &profile, &network)
    {
        model.setOperatorConsoleIdentity(1, 10, QStringLiteral("Ann"), QStringLiteral("console"),
                                         false);
        model.roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, "Room", "",
                                             RoomStatus::Regular, QStringLiteral("r"), true);
    }
    ~DialogFixture() { dialog.shutdown(); }

    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("abc") != 3)
            qFatal("cannot write a test file");
        return path;
    }

    // One record per status, in this order, added straight to the pool.
    QStringList addRecords(const QList<FileTransferStatus>& statuses)
    {
        QStringList ids;
        for (FileTransferStatus status : statuses) {
            pool()->addFiles(100, {file(QStringLiteral("f%1").arg(ids.size()))}, false);
            ids << pool()->fileTransferIds().last();
            pool()->setFileTransferStatus(ids.last(), status);
        }
        return ids;
    }

    FilesTransferInfoPool* pool() const { return dialog.pool(); }
    FilesTransferListView* view() const { return dialog.listView(); }
    Actions* actions() const { return dialog.actions(); }
    void select(int row)
    {
        view()->selectionModel()->select(view()->model()->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect);
    }
    // Terminate, Repeat, Terminate All, Remove, Open File Location.
    QString enabledActions() const
    {
        QString flags;
        for (const QAction* action :
             {actions()->m_terminateAction, actions()->m_repeatAction,
              actions()->m_terminateAllTransfersAction, actions()->m_removeAction,
              actions()->m_openFileLocationAction})
            flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    }

    QTemporaryDir dir;
    Model model;
    FakeNetwork network;
    Profile profile;
    FilesTransferDialogImpl dialog;
};

} // namespace

class FilesTransferDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("files_transfer_dialog"));
    }

    void cleanup() { LinkOpener::setBackend({}); }

    void listModelStaysConsistent()
    {
        DialogFixture f;
        QAbstractItemModelTester tester(f.view()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Queued, FileTransferStatus::Sending, FileTransferStatus::Failed});
        QCOMPARE(f.view()->model()->rowCount(), 3);
        f.pool()->setFileTransferStatus(ids[1], FileTransferStatus::Completed);
        f.pool()->removeFileTransferInfo(ids[0]);
        QCOMPARE(f.view()->model()->rowCount(), 1);
        const QModelIndex row = f.view()->model()->index(0, 0);
        QCOMPARE(row.data(FilesTransferListViewModel::StatusColorRole).value<QColor>(),
                 QColor("#c23b22"));
        QCOMPARE(row.data(FilesTransferListViewModel::RoomTextRole).toString(),
                 QStringLiteral("Room: Room"));
    }

    void selectionFollowsTheTransfer()
    {
        DialogFixture f;
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Failed, FileTransferStatus::Failed, FileTransferStatus::Failed});
        f.select(1);
        f.pool()->removeFileTransferInfo(ids[0]);
        QCOMPARE(f.dialog.currentFileTransferInfo()->m_fileTransferId, ids[1]);
    }

    void enableRules_data()
    {
        QTest::addColumn<int>("selectedStatus"); // -1: nothing selected
        QTest::addColumn<QString>("enabled");    // Terminate, Repeat, All, Remove, Open
        QTest::newRow("nothing selected") << -1 << "00101";
        QTest::newRow("queued") << int(FileTransferStatus::Queued) << "10101";
        QTest::newRow("sending") << int(FileTransferStatus::Sending) << "10101";
        QTest::newRow("failed") << int(FileTransferStatus::Failed) << "01111";
        QTest::newRow("terminated") << int(FileTransferStatus::Terminated) << "01111";
    }

    void enableRules()
    {
        QFETCH(int, selectedStatus);
        QFETCH(QString, enabled);
        DialogFixture f;
        const QList<FileTransferStatus> statuses{
            FileTransferStatus::Queued, FileTransferStatus::Sending, FileTransferStatus::Failed,
            FileTransferStatus::Terminated};
        f.addRecords(statuses);
        if (selectedStatus >= 0)
            f.select(int(statuses.indexOf(FileTransferStatus(selectedStatus))));
        QCOMPARE(f.enabledActions(), enabled);
    }

    void repeatFollowsTheSizeLimit_data()
    {
        QTest::addColumn<qint64>("size"); // -1: file gone
        QTest::addColumn<bool>("enabled");
        QTest::newRow("file gone") << qint64(-1) << true;
        QTest::newRow("the largest") << qint64(104857600) << true;
        QTest::newRow("one byte too many") << qint64(104857601) << false;
    }

    void repeatFollowsTheSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, enabled);
        DialogFixture f;
        const QString id = f.addRecords({FileTransferStatus::Terminated}).first();
        QFile file(f.pool()->fileTransferInfo(id)->m_filePath);
        QVERIFY(size < 0 ? file.remove() : file.resize(size));
        f.select(0);
        QCOMPARE(f.actions()->m_repeatAction->isEnabled(), enabled);
    }

    void terminateAllNeedsASendingTransfer()
    {
        DialogFixture f;
        f.addRecords({FileTransferStatus::Queued, FileTransferStatus::Queued});
        QVERIFY(!f.actions()->m_terminateAllTransfersAction->isEnabled());
    }

    void buttonActsOnItsRow()
    {
        DialogFixture f;
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Failed, FileTransferStatus::Failed, FileTransferStatus::Failed});
        f.select(0);
        f.view()->onRemoveActionClicked(f.view()->model()->index(1, 0));
        QCOMPARE(f.pool()->fileTransferIds(), (QStringList{ids[0], ids[2]}));
    }

    void openFileLocationOpensTheFolder()
    {
        DialogFixture f;
        f.addRecords({FileTransferStatus::Failed});
        QList<QUrl> opened;
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        f.actions()->m_openFileLocationAction->trigger();
        QVERIFY(opened.isEmpty());
        f.select(0);
        f.actions()->m_openFileLocationAction->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f.dir.path())});
    }

    void menuBelowTheRowsIsEmpty()
    {
        DialogFixture f;
        f.addRecords({FileTransferStatus::Failed});
        f.dialog.resize(640, 480);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        QCursor::setPos(f.view()->viewport()->mapToGlobal(QPoint(20, 400)));
        f.view()->onCustomContextMenuRequested(QPoint());
        auto* below = f.view()->findChild<ContextMenuBase*>();
        QVERIFY(below);
        QVERIFY(below->actions().isEmpty());
        delete below;
        const QRect firstRow = f.view()->visualRect(f.view()->model()->index(0, 0));
        QCursor::setPos(f.view()->viewport()->mapToGlobal(firstRow.center()));
        f.view()->onCustomContextMenuRequested(QPoint());
        auto* onRow = f.view()->findChild<ContextMenuBase*>();
        QVERIFY(onRow);
        QCOMPARE(onRow->actions().size(), 7);
        QCOMPARE(onRow->defaultAction(), f.actions()->m_openFileLocationAction);
        delete onRow;
    }

    void windowShowsAndHidesWithItsTransfers()
    {
        DialogFixture f;
        QVERIFY(!f.dialog.isVisible());
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready.");
        f.dialog.sendFilesToRoom(100, {f.file("a")}, false);
        QVERIFY(f.dialog.isVisible());
        // Failed for want of a chat server: the record stays, and so does the window.
        QCOMPARE(f.pool()->fileTransferIds().size(), 1);
        f.pool()->removeFileTransferInfo(f.pool()->fileTransferIds().first());
        QVERIFY(!f.dialog.isVisible());
    }

    void titleKeepsTheFirstProfileName()
    {
        DialogFixture f;
        QCOMPARE(f.dialog.windowTitle(),
                 QStringLiteral("Files transfer manager - default - Quillmere Console"));
        f.profile.save();
        f.profile.rename(QStringLiteral("renamed"));
        QCOMPARE(f.profile.profileName(), QStringLiteral("renamed"));
        QCOMPARE(f.dialog.windowTitle(),
                 QStringLiteral("Files transfer manager - default - Quillmere Console"));
        QCOMPARE(f.dialog.minimumSize(), QSize(640, 480));
    }
};

QTEST_MAIN(FilesTransferDialogTest)
#include "tst_files_transfer_dialog.moc"
