/*
 * Exercises the file transfer window from the list model up to painted pixels. A fixture builds
 * the dialog over a real model, a fake network and files in a temporary folder. Tests put records
 * straight into the dialog's pool, which the list, the actions and the toolbar button all read,
 * and then check rows, enabled flags, geometry or colours. Only the window test goes through
 * sendFilesToRoom(). The dialog must be shut down while the objects it was given still exist, and
 * the fixture's member order and destructor see to that.
 */
#include "config_sections.h"
#include "context_menu/context_menu_base.h"
#include "fake_network.h"
#include "files_transfer_button.h"
#include "generous_wait.h"
#include "graphics/dpi_info.h"
#include "impl/files_transfer_actions.h"
#include "impl/files_transfer_dialog_impl.h"
#include "impl/files_transfer_info_pool.h"
#include "impl/files_transfer_list_view.h"
#include "impl/files_transfer_list_view_item_delegate.h"
#include "impl/files_transfer_list_view_model.h"
#include "links/link_opener.h"
#include "model.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "profile.h"
#include "room_pool.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCursor>
#include <QFile>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace files_transfer_dialog_impl;

namespace {

// A window of profile "default" over a model with room 100; the connection
// has no chat server, so nothing is posted.
struct DialogFixture
{
    // The dialog keeps working with the model, profile and network it is handed here, so those are
    // declared before it. Room 100 has to exist because the records added below belong to it, and
    // its name "Room" is what the expected text "Room: Room" ends with.
    DialogFixture()
        : profile(QStringLiteral("default"), ConfigSections())
        , dialog(&model, &profile, &network)
    {
        model.setOperatorConsoleIdentity(1, 10, QStringLiteral("Ann"), QStringLiteral("console"),
                                         false);
        model.roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, "Room", "",
                                             RoomStatus::Regular, QStringLiteral("r"), true);
    }
    // Runs before any member is destroyed, so the network, profile and model are still there while
    // the dialog lets go of its uploads.
    ~DialogFixture() { dialog.shutdown(); }

    // Writes three bytes under the given name, replacing an older file of that name. A failed
    // write ends the program, because QVERIFY in a helper would only leave the helper and let the
    // test go on with a missing file.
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
        // The ids come back in row order, so ids[n] belongs to row n as long as the pool was empty
        // before. Completed must not be passed in: such a record leaves the pool at once and its
        // id would point to nothing.
        QStringList ids;
        for (FileTransferStatus status : statuses) {
            // The names f0, f1 and so on keep the paths apart within one call. A second call on
            // the same fixture starts at f0 again, and the pool adds no second record for a file
            // that is still queued or sending.
            pool()->addFiles(100, {file(QStringLiteral("f%1").arg(ids.size()))}, false);
            // New records go to the end of the pool's list, so the last id is the one just added.
            ids << pool()->fileTransferIds().last();
            pool()->setFileTransferStatus(ids.last(), status);
        }
        return ids;
    }

    // Every look a row can have, in the order of the rows.
    QStringList addEveryLook()
    {
        // The row numbers used by the button, tool tip and picture tests refer to this order, so a
        // new look belongs at the end.
        const QStringList ids =
            addRecords({FileTransferStatus::Queued, FileTransferStatus::Sending,
                        FileTransferStatus::Sending, FileTransferStatus::Failed,
                        FileTransferStatus::Failed, FileTransferStatus::Terminated});
        // 900 of 2000 bytes gives the 45 % row.
        pool()->setBytesTotal(ids[1], 2000);
        pool()->setBytesSent(ids[1], 900);
        // All 2000 bytes are sent but the status is still Sending. This is the 100 % row, which
        // offers no button.
        pool()->setBytesTotal(ids[2], 2000);
        pool()->setBytesSent(ids[2], 2000);
        pool()->setErrorString(ids[3], QStringLiteral("File transfer error: refused"));
        // Rows 3 and 4 are both Failed and differ in whether the file still exists, which decides
        // if the row offers Repeat. The file goes only now because the record needed it when it
        // was added.
        QFile::remove(pool()->fileTransferInfo(ids[4])->m_filePath);
        pool()->setErrorString(ids[4], QStringLiteral("File not found."));
        return ids;
    }

    FilesTransferInfoPool* pool() const { return dialog.pool(); }
    // Gives a list even when the window was never shown. Tests about when the list gets made must
    // therefore use findChild() instead.
    FilesTransferListView* view() { return dialog.listView(); }
    Actions* actions() { return dialog.actions(); }
    void select(int row)
    {
        // ClearAndSelect drops the earlier selection, so exactly one row is selected afterwards.
        view()->selectionModel()->select(view()->model()->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect);
    }
    // Terminate, Repeat, Terminate All, Remove, Open File Location.
    QString enabledActions()
    {
        // One digit per action in the order named above: "10101" means Terminate, Terminate All
        // and Open File Location are enabled while Repeat and Remove are not.
        QString flags;
        for (const QAction* action :
             {actions()->m_terminateAction, actions()->m_repeatAction,
              actions()->m_terminateAllTransfersAction, actions()->m_removeAction,
              actions()->m_openFileLocationAction})
            flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    }

    // Members are destroyed in reverse order, so the dialog goes first, and the temporary folder
    // with the test files goes last.
    QTemporaryDir dir;
    Model model;
    FakeNetwork network;
    Profile profile;
    FilesTransferDialogImpl dialog;
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class FilesTransferDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings and QStandardPaths build their default places from these names, so they are
        // set before the first fixture exists.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("files_transfer_dialog"));
    }

    // Runs after every test and every data row, also after a failed one. The backend set below
    // captures a local list by reference, so it must not outlive its test.
    void cleanup() { LinkOpener::setBackend({}); }

    void listModelStaysConsistent()
    {
        DialogFixture f;
        // The tester listens to the model's signals and checks each insertion and removal as it
        // happens. It is declared after the fixture so that it goes away before the model it
        // watches.
        QAbstractItemModelTester tester(f.view()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Queued, FileTransferStatus::Sending, FileTransferStatus::Failed});
        QCOMPARE(f.view()->model()->rowCount(), 3);
        // Completing a record also removes it. With the queued one taken out by hand, 3 rows
        // become 1, and the remaining row is the failed one.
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
        // Row 1 becomes row 0 when the first record leaves. The selection has to stay with the
        // transfer and not with the row number, or the operator's next action would hit the wrong
        // file.
        f.select(1);
        f.pool()->removeFileTransferInfo(ids[0]);
        QCOMPARE(f.dialog.currentFileTransferInfo()->m_fileTransferId, ids[1]);
    }

    void enableRules_data()
    {
        QTest::addColumn<int>("selectedStatus"); // -1: nothing selected
        QTest::addColumn<QString>("enabled");    // Terminate, Repeat, All, Remove, Open
        // Open File Location stays enabled without a selection, but triggering it then opens
        // nothing, as openFileLocationOpensTheFolder() checks.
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
        // The pool holds all four records in every data row, so there is always one Sending. That
        // is why the third digit is 1 throughout, whatever is selected.
        const QList<FileTransferStatus> statuses{
            FileTransferStatus::Queued, FileTransferStatus::Sending, FileTransferStatus::Failed,
            FileTransferStatus::Terminated};
        f.addRecords(statuses);
        // The records were added in the order of this list, so the position of a status in it is
        // also its row.
        if (selectedStatus >= 0)
            f.select(int(statuses.indexOf(FileTransferStatus(selectedStatus))));
        QCOMPARE(f.enabledActions(), enabled);
    }

    void repeatFollowsTheSizeLimit_data()
    {
        // The limit is 100 * 1024 * 1024 = 104857600 bytes and is itself allowed. A missing file
        // leaves Repeat enabled; only one that is too long turns it off.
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
        // Both calls work on the closed file by its name. resize() just sets the length, so the
        // test writes no 100 MB of data. This happens before the row is selected, so the action's
        // state is read with the new size in place.
        QVERIFY(size < 0 ? file.remove() : file.resize(size));
        f.select(0);
        QCOMPARE(f.actions()->m_repeatAction->isEnabled(), enabled);
    }

    void terminateAllNeedsASendingTransfer()
    {
        DialogFixture f;
        // Two queued records are not enough for Terminate All. In enableRules() it is the Sending
        // record that enables it.
        f.addRecords({FileTransferStatus::Queued, FileTransferStatus::Queued});
        QVERIFY(!f.actions()->m_terminateAllTransfersAction->isEnabled());
    }

    void buttonActsOnItsRow()
    {
        DialogFixture f;
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Failed, FileTransferStatus::Failed, FileTransferStatus::Failed});
        f.select(0);
        // Row 0 is selected while the click names row 1. If the slot went by the selection, ids[0]
        // would disappear instead of ids[1].
        f.view()->onRemoveActionClicked(f.view()->model()->index(1, 0));
        QCOMPARE(f.pool()->fileTransferIds(), (QStringList{ids[0], ids[2]}));
    }

    void openFileLocationOpensTheFolder()
    {
        DialogFixture f;
        f.addRecords({FileTransferStatus::Failed});
        QList<QUrl> opened;
        // Collects the URLs in place of opening them, so no file manager starts during the test.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        f.actions()->m_openFileLocationAction->trigger();
        QVERIFY(opened.isEmpty());
        f.select(0);
        f.actions()->m_openFileLocationAction->trigger();
        // The folder that holds the file is opened, not the file itself.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f.dir.path())});
    }

    void menuBelowTheRowsIsEmpty()
    {
        DialogFixture f;
        f.addRecords({FileTransferStatus::Failed});
        f.dialog.resize(640, 480);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog, generousWaitMs));
        // The slot finds the row from the cursor and not from its argument, which is the same
        // empty point in both calls. The cursor is therefore moved first; 400 pixels down is well
        // below the single row.
        QCursor::setPos(f.view()->viewport()->mapToGlobal(QPoint(20, 400)));
        f.view()->onCustomContextMenuRequested(QPoint());
        auto* below = f.view()->findChild<ContextMenuBase*>();
        QVERIFY(below);
        QVERIFY(below->actions().isEmpty());
        // The first menu has to be gone before the second lookup, or findChild() could return it
        // again.
        delete below;
        const QRect firstRow = f.view()->visualRect(f.view()->model()->index(0, 0));
        QCursor::setPos(f.view()->viewport()->mapToGlobal(firstRow.center()));
        f.view()->onCustomContextMenuRequested(QPoint());
        auto* onRow = f.view()->findChild<ContextMenuBase*>();
        QVERIFY(onRow);
        // actions() counts separators too, so a new separator also changes this number.
        QCOMPARE(onRow->actions().size(), 7);
        QCOMPARE(onRow->defaultAction(), f.actions()->m_openFileLocationAction);
        delete onRow;
    }

    void windowShowsAndHidesWithItsTransfers()
    {
        DialogFixture f;
        QVERIFY(!f.dialog.isVisible());
        // Must be announced before the call. The test also fails if the message never comes, which
        // proves that the upload was tried and refused.
        QTest::ignoreMessage(QtCriticalMsg, "NetworkProfile is not ready.");
        // No event loop runs between this call and the checks, so the record is added, tried and
        // failed, and the window shown, before it returns.
        f.dialog.sendFilesToRoom(100, {f.file("a")}, false);
        QVERIFY(f.dialog.isVisible());
        // The list is made with the first show, holding what the pool holds.
        const auto* list = f.dialog.findChild<FilesTransferListView*>();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        // Failed for want of a chat server: the record stays, and so does the window.
        QCOMPARE(f.pool()->fileTransferIds().size(), 1);
        // Taking out the last record hides the window, since nothing is left to list.
        f.pool()->removeFileTransferInfo(f.pool()->fileTransferIds().first());
        QVERIFY(!f.dialog.isVisible());
    }

    // Records that came while the window was never shown are in its list.
    void firstShowListsEarlierTransfers()
    {
        DialogFixture f;
        // Adding to the pool directly neither shows the window nor makes the list, so the list has
        // to pick up both records when it is made.
        f.addRecords({FileTransferStatus::Queued, FileTransferStatus::Failed});
        QVERIFY(!f.dialog.findChild<FilesTransferListView*>());
        f.dialog.show();
        const auto* list = f.dialog.findChild<FilesTransferListView*>();
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 2);
    }

    void titleKeepsTheFirstProfileName()
    {
        DialogFixture f;
        QCOMPARE(f.dialog.windowTitle(),
                 QStringLiteral("Files transfer manager - default - Quillmere Console"));
        // The title takes the profile name when the window is made. The rename does reach the
        // profile, as the next check shows, but the title keeps "default".
        f.profile.save();
        f.profile.rename(QStringLiteral("renamed"));
        QCOMPARE(f.profile.profileName(), QStringLiteral("renamed"));
        QCOMPARE(f.dialog.windowTitle(),
                 QStringLiteral("Files transfer manager - default - Quillmere Console"));
        QCOMPARE(f.dialog.minimumSize(), QSize(640, 480));
    }

    void rowLayoutAt96Dpi()
    {
        const FilesTransferListViewItemDelegate delegate(DpiInfo(), nullptr);
        // QRect::right() is left + width - 1. The ring takes 6 to 37, which is 32 pixels; after a
        // gap of 5 the icon takes 43 to 74, again 32, and the name starts at 80. The name gets
        // half of the 600 pixels, and the button zone runs from 535 to 599.
        const auto g = delegate.rowGeometry(QRect(0, 0, 600, 40));
        QCOMPARE(g.ring.left(), 6);
        QCOMPARE(g.ring.right(), 37);
        QCOMPARE(g.icon.left(), 43);
        QCOMPARE(g.icon.right(), 74);
        QCOMPARE(g.name.left(), 80);
        QCOMPARE(g.name.width(), 300);
        QCOMPARE(g.name.height(), 19);
        QCOMPARE(g.status.height(), 16);
        QCOMPARE(g.buttonZoneLeft, 535);
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 40);
    }

    void actionButtonsByStatus_data()
    {
        QTest::addColumn<int>("row");
        // Keys are compared as a list, so they stand in the order the delegate's map returns them:
        // Remove before Repeat, although Repeat is on the left of the row.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("centres");
        const int remove = FilesTransferListViewItemDelegate::RemoveButton;
        const int terminate = FilesTransferListViewItemDelegate::TerminateButton;
        const int repeat = FilesTransferListViewItemDelegate::RepeatButton;
        // The button zone covers 535 to 599, so a single button is centred at (535 + 599) / 2 =
        // 567. Two buttons sit 16 pixels to either side, at 551 and 583.
        QTest::newRow("queued: terminate centred") << 0 << QList<int>{terminate} << QList<int>{567};
        QTest::newRow("sending at 45 %") << 1 << QList<int>{terminate} << QList<int>{567};
        QTest::newRow("sending at 100 %: none") << 2 << QList<int>{} << QList<int>{};
        QTest::newRow("failed with its file: repeat left, remove right")
            << 3 << QList<int>{remove, repeat} << QList<int>{583, 551};
        QTest::newRow("failed, file gone: remove alone")
            << 4 << QList<int>{remove} << QList<int>{567};
    }

    void actionButtonsByStatus()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, centres);
        DialogFixture f;
        f.addEveryLook();
        // The delegate works without a view: the index supplies status and file, and the option
        // supplies only the row's rectangle.
        const FilesTransferListViewItemDelegate delegate(DpiInfo(), nullptr);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600, 40);
        const auto rects = delegate.actionButtonRects(f.view()->model()->index(row, 0), option);
        // Comparing the whole key list also catches a button that should not be there. For the 100
        // % row both lists are empty and the loop below does nothing.
        QCOMPARE(rects.keys(), keys);
        for (int i = 0; i < keys.size(); ++i) {
            const QRect rect = rects.value(keys[i]);
            QCOMPARE((rect.left() + rect.right()) / 2, centres[i]);
            QCOMPARE(rect.top(), 12);
        }
    }

    void failedRowLooksFailed()
    {
        DialogFixture f;
        f.addEveryLook();
        // Row 3 is the failed transfer whose file still exists. Its error text replaces the room
        // and path that row 0 shows as its tool tip.
        const QModelIndex failed = f.view()->model()->index(3, 0);
        QCOMPARE(failed.data(FilesTransferListViewModel::StatusColorRole).value<QColor>(),
                 QColor("#c23b22"));
        QCOMPARE(failed.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("File transfer error: refused"));
        const QModelIndex queued = f.view()->model()->index(0, 0);
        // The slash after the line break is the start of the file's absolute path.
        QVERIFY(queued.data(Qt::ToolTipRole).toString().startsWith("Room: Room\r\n/"));
    }

    void errorMarkupInToolTipStaysText()
    {
        DialogFixture f;
        const QStringList ids = f.addRecords({FileTransferStatus::Failed});
        // Error text may contain anything, and Qt shows a tool tip that looks like HTML as rich
        // text. Unescaped, the tags would vanish from the message and an image would be looked up.
        f.pool()->setErrorString(ids[0], QStringLiteral("File transfer error: <img src=x> & <b>"));
        const QString tip = f.view()->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QTextDocument shown;
        // Reading the tip as HTML and taking its plain text back must give the original message,
        // which holds only if < and & were escaped exactly once.
        shown.setHtml(tip);
        QCOMPARE(shown.toPlainText(), QStringLiteral("File transfer error: <img src=x> & <b>"));
    }

    void progressRing_data()
    {
        // 0 % already draws in the running colour, 100 % switches to the finished colour, and a
        // value above 100 draws nothing.
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("colour"); // empty: nothing drawn
        QTest::newRow("0 %") << 0 << "#7ea4b3";
        QTest::newRow("45 %") << 45 << "#7ea4b3";
        QTest::newRow("100 %") << 100 << "#218321";
        QTest::newRow("out of range") << 101 << "";
    }

    void progressRing()
    {
        QFETCH(int, percent);
        QFETCH(QString, colour);
        const QImage image =
            FilesTransferListViewItemDelegate::progressImage(QSize(32, 32), percent);
        // Black only fills the place when nothing should be drawn. With every pixel transparent,
        // the alpha test below keeps it from ever matching.
        const QColor wanted(colour.isEmpty() ? QStringLiteral("#000000") : colour);
        bool coloured = false;
        bool anything = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                anything = anything || pixel.alpha() > 0;
                // Antialiased text may have no pixel of the exact colour.
                const int distance = qAbs(pixel.red() - wanted.red()) +
                                     qAbs(pixel.green() - wanted.green()) +
                                     qAbs(pixel.blue() - wanted.blue());
                // The distance adds up the differences of the three channels. The two expected
                // colours are 93 + 33 + 146 = 272 apart, so a limit of 30 cannot take one for the
                // other. Faint edge pixels are left out by their alpha.
                coloured = coloured || (pixel.alpha() > 100 && distance < 30);
            }
        }
        QCOMPARE(anything, !colour.isEmpty());
        QCOMPARE(coloured, !colour.isEmpty());
    }

    void filesTransferButtonBar()
    {
        // The bar is 24 pixels wide with 8 free on either side of a 40 pixel button. 30 % of 24 is
        // 7.2, which gives a fill of 7 pixels.
        QCOMPARE(FilesTransferButton::trackRect(QSize(40, 40)), QRect(8, 30, 24, 6));
        QCOMPARE(FilesTransferButton::fillRect(QSize(40, 40), 30).width(), 7);

        DialogFixture f;
        QWidget parent;
        QWidget* button = f.dialog.createFilesTransferButton(&parent);
        button->resize(40, 40);
        // Pixel (10, 32) lies within the track, near its left end, so a fill of 30 % covers it.
        // grab() paints the button without showing it.
        const auto barPixel = [button] { return button->grab().toImage().pixelColor(10, 32); };
        const QColor withoutBar = barPixel();
        // Without a transfer the bar must be absent; otherwise the check with 30 % would prove
        // nothing.
        QVERIFY(withoutBar != QColor("#3ace3a"));
        const QString id = f.addRecords({FileTransferStatus::Sending}).first();
        f.pool()->setBytesTotal(id, 100);
        f.pool()->setBytesSent(id, 30);
        const QColor withBar = barPixel();
        // The colour is compared loosely, since what is painted need not be exactly the bar's
        // green.
        QVERIFY(qAbs(withBar.green() - 0xce) < 0x20 && withBar.red() < 0x80);
        QCOMPARE(button->toolTip(), QStringLiteral("Files transfer manager"));
    }

    void filesTransferButtonOutlivesTheWindow()
    {
        Model model;
        Profile profile(QStringLiteral("default"), ConfigSections());
        FakeNetwork network;
        QWidget parent;
        // On the heap, unlike in the fixture, so that it can be deleted while the button lives on
        // under its own parent.
        auto* dialog = new FilesTransferDialogImpl(&model, &profile, &network);
        QWidget* button = dialog->createFilesTransferButton(&parent);
        button->resize(40, 40);
        delete dialog;
        // grab() makes the button paint itself after the dialog is gone, so painting must not
        // reach into the deleted window.
        QVERIFY(!button->grab().isNull());
    }

    void clickOnARowButtonActsOnThatRow()
    {
        DialogFixture f;
        const QStringList ids = f.addRecords(
            {FileTransferStatus::Failed, FileTransferStatus::Failed, FileTransferStatus::Failed});
        f.dialog.resize(640, 480);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog, generousWaitMs));
        // Another row than the clicked one is selected, so the test tells the two apart.
        f.select(0);
        const QModelIndex second = f.view()->model()->index(1, 0);
        // The view's own delegate is asked, so the rectangles are the ones used for the rows on
        // screen.
        auto* delegate = qobject_cast<FilesTransferListViewItemDelegate*>(f.view()->itemDelegate());
        QStyleOptionViewItem option;
        // visualRect() is in viewport coordinates, and so is the click sent to the viewport below.
        option.rect = f.view()->visualRect(second);
        const QRect remove = delegate->actionButtonRects(second, option)
                                 .value(FilesTransferListViewItemDelegate::RemoveButton);
        // A missing button would come back as a default QRect, which is null, and the click would
        // land in the corner of the list.
        QVERIFY(!remove.isNull());
        QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, remove.center());
        QCOMPARE(f.pool()->fileTransferIds(), (QStringList{ids[0], ids[2]}));
    }

    // Pictures for a person to look at: every look of a row, light and dark,
    // ratio 1 above ratio 2.
    void pictures()
    {
        // The test fails only if the pictures cannot be made or saved; how they look is left to
        // the person.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("files_transfer_list.png"), [] {
                return lightAndDarkSheet([](MPalette* palette) {
                    DialogFixture f;
                    new MPaletteWatcher(palette, &f.dialog);
                    f.addEveryLook();
                    f.dialog.resize(640, 300);
                    f.dialog.show();
                    // No event loop runs here, so the pending layout requests are delivered by
                    // hand. Otherwise the picture could show widgets at their old sizes.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    f.select(3);
                    QImage image = f.dialog.grab().toImage();
                    // The sheet then places the picture pixel for pixel. With a ratio of 2 left in
                    // it, it would be drawn at half its size.
                    image.setDevicePixelRatio(1.0);
                    return image;
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The test class is declared in this source file, so its moc output has to be included here too,
// after the class.
QTEST_MAIN(FilesTransferDialogTest)
#include "tst_files_transfer_dialog.moc"
