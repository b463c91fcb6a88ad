/*
 * Tests the message boxes of the room actions: what they show, what they ask of the controller and
 * when they go away. A fake controller records its calls as strings and hands out a fake job that
 * a test can end by hand. The boxes delete themselves through deferred deletion, so tests hold
 * them in a QPointer and send the DeferredDelete events explicitly before checking it. The last
 * test renders the boxes into picture files through boxesPicture().
 */
#include "impl/block_visitor_by_ip_confirmation_message_box.h"
#include "impl/block_visitor_by_ip_process_widget.h"
#include "impl/leave_room_confirmation_message_box.h"
#include "room_actions_texts.h"
#include "screen_snipping/screen_snipping_disabled_message_box.h"

#include "controller.h"
#include "controller_async_job.h"
#include "fake_controller_async_job.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace room_actions_impl;

namespace {

// Records what is asked of it, in order.
class BoxesFakeController : public Controller
{
public:
    BoxesFakeController()
        : Controller(nullptr)
    {}

    QStringList calls;
    // The process widget adopts the job and destroys it along with itself, so a plain pointer
    // could dangle here.
    QPointer<FakeControllerAsyncJob> lastJob;

    void changeMyPresenceStatus(bool) override {}
    void onSyncEvent(const QList<qint64>&) override {}
    void sendTextMessageToChatServer(const QString&, qint64) override {}
    void sendEditTextMessageCommandToChatServer(const QString&, qint64, qint64) override {}
    void notifyTyping(qint64) override {}
    void acceptVisitorCall(qint64) override {}
    void leaveRoom(qint64 roomId) override
    {
        calls.append(QStringLiteral("leaveRoom %1").arg(roomId));
    }
    void sendInvitation(qint64, qint64) override {}
    void sendDeleteTextMessageCommandToChatServer(qint64, qint64) override {}
    void sendChangeRoomTranslationSettingsToChatServer(qint64, bool, const QString&) override {}
    ControllerAsyncJob* createCannedResponse(const QString&, const QString&) override
    {
        return nullptr;
    }
    ControllerAsyncJob* deleteCannedResponse(const QString&) override { return nullptr; }
    ControllerAsyncJob* updateCannedResponse(const QString&, const QString&,
                                             const QString&) override
    {
        return nullptr;
    }
    ControllerAsyncJob* blockIpAddress(const QString& ipAddress,
                                       const QString& description) override
    {
        // The bar separates the address from the comment, which makes blanks at either end of the
        // comment visible in a comparison. Passing both texts to one arg() call keeps a "%1"
        // inside the address from being replaced.
        calls.append(QStringLiteral("blockIpAddress %1|%2").arg(ipAddress, description));
        // The job starts as the controller's child; the block test checks that the process widget
        // has taken it over.
        lastJob = new FakeControllerAsyncJob(this);
        return lastJob;
    }
    ControllerAsyncJob* unblockIpAddress(const QString&) override { return nullptr; }
};

// Renders the box inside a temporary frame that carries the palette. The frame becomes the box's
// parent and destroys it on return, so the caller must not use the box afterwards.
QImage boxesPicture(QWidget* box, MPalette* palette)
{
    QWidget frame;
    new MPaletteWatcher(palette, &frame);
    frame.setAutoFillBackground(true);
    box->setParent(&frame);
    box->show();
    // No event loop runs here, so pending layout requests are delivered by hand; otherwise the
    // size hints below could be stale.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    frame.show();
    // As a host lays it out: the text takes its height at the width it is
    // given, so the box grows in a second pass.
    const int width = std::max(box->sizeHint().width(), 300);
    for (int pass = 0; pass < 2; ++pass) {
        const int height = std::max(box->sizeHint().height(),
                                    box->hasHeightForWidth() ? box->heightForWidth(width) : 0);
        box->setGeometry(10, 10, width, height);
        // The frame leaves 10 units free on each side of the box: a box 300 wide gets a frame of
        // 320.
        frame.resize(width + 20, height + 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QImage image = frame.grab().toImage();
    // At ratio 1 the picture's size is counted in its real pixels, whatever ratio it was grabbed
    // at.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class RoomActionBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the test functions, so the boxes are built and measured under
    // MStyle.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    // Follows a confirmed block from the box to the process widget. The address contains markup
    // and the comment has blanks at both ends, so that any interpretation or trimming on the way
    // would show up.
    void blockLeavesThenBlocksWithTheCommentAsTyped()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        // Without this permission the box is disabled, and click() on a disabled button does
        // nothing.
        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        BoxesFakeController controller;
        QPointer<BlockVisitorByIPConfirmationMessageBox> box =
            new BlockVisitorByIPConfirmationMessageBox(fixture.context(), 100, "1.2.3.4<b>x</b>",
                                                       &controller);
        QCOMPARE(box->windowTitle(), QStringLiteral("Block this visitor's IP address?"));
        QVERIFY(box->html().isEmpty());
        // Shown as it is, never as markup.
        QCOMPARE(box->addressLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(box->addressLabel()->text(), QStringLiteral("1.2.3.4<b>x</b>"));
        // The list comparison fixes the order as well: Block comes before Cancel.
        QCOMPARE(box->buttons(), (QList<QWidget*>{box->blockButton(), box->cancelButton()}));

        box->commentEdit()->setText(QStringLiteral(" spam "));
        box->blockButton()->click();
        // The order matters: the room is left first, then the address is blocked, and both texts
        // arrive unchanged.
        QCOMPARE(controller.calls,
                 QStringList({"leaveRoom 100", "blockIpAddress 1.2.3.4<b>x</b>| spam "}));
        // deleteLater() takes effect when the event is delivered, and without a running event loop
        // that has to be forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        // The confirmation box is gone by now; the widget that follows the job sits under the
        // fixture's window.
        auto* process = fixture.window()->findChild<BlockVisitorByIPProcessWidget*>();
        QVERIFY(process);
        QCOMPARE(controller.lastJob->parent(), process);
    }

    void cancelSendsNothing()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        // With the permission granted the box is enabled, so the empty call list below results
        // from cancelling and not from a dead button.
        fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        BoxesFakeController controller;
        QPointer<BlockVisitorByIPConfirmationMessageBox> box =
            new BlockVisitorByIPConfirmationMessageBox(fixture.context(), 100, "1.2.3.4",
                                                       &controller);
        box->cancelButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        QVERIFY(controller.calls.isEmpty());
    }

    // Switches the permission while the box is open and expects the box to follow each change
    // without being reopened.
    void withdrawnPermissionDisablesTheBox()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        MyOperatorPermissions* permissions = fixture.context()->model()->myOperatorPermissions();
        auto* box = new BlockVisitorByIPConfirmationMessageBox(fixture.context(), 100, "1.2.3.4");
        // The fixture has not granted the permission yet, so the box must start disabled.
        QVERIFY(!box->isEnabled());
        permissions->setBlockVisitors(true);
        QVERIFY(box->isEnabled());
        permissions->setBlockVisitors(false);
        QVERIFY(!box->isEnabled());
        // A child of a disabled widget reports itself as disabled, so these checks also cover
        // clicking and typing.
        QVERIFY(!box->blockButton()->isEnabled());
        QVERIFY(!box->commentEdit()->isEnabled());
    }

    // State 0 leaves the job running; the other values are cast to ControllerAsyncJob::State and
    // end it. "remains" tells whether the widget should outlive that ending.
    void processWidgetFollowsTheJob_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("remains");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("running") << 0 << true << "Blocking visitor by IP..." << QStringList();
        QTest::newRow("done") << 1 << false << "" << QStringList();
        // The job's error text is passed in as "<b>denied</b>", so the expected string shows that
        // it is escaped before it enters the markup.
        QTest::newRow("failed") << 2 << true << "Error: &lt;b&gt;denied&lt;/b&gt;"
                                << QStringList{"Close"};
    }

    void processWidgetFollowsTheJob()
    {
        QFETCH(int, state);
        QFETCH(bool, remains);
        QFETCH(QString, html);
        QFETCH(QStringList, buttons);
        QWidget window;
        auto* job = new FakeControllerAsyncJob(nullptr);
        QPointer<BlockVisitorByIPProcessWidget> widget =
            new BlockVisitorByIPProcessWidget(job, &window);
        // The job is created without a parent, so this proves that the widget has taken ownership.
        QCOMPARE(job->parent(), widget.data());
        // Each row first passes through the running state, which offers no button, before the job
        // is ended.
        QVERIFY(widget->html().contains(QLatin1String("Blocking visitor by IP...")));
        QVERIFY(widget->buttons().isEmpty());
        QCOMPARE(widget->sizeHint().width(), 250);
        if (state != 0)
            job->end(ControllerAsyncJob::State(state), QStringLiteral("<b>denied</b>"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!widget.isNull(), remains);
        // The widget is destroyed in this case, so nothing below may touch it.
        if (!remains)
            return;
        QVERIFY2(widget->html().contains(html), qPrintable(widget->html()));
        QStringList texts;
        for (QWidget* button : widget->buttons())
            texts.append(static_cast<MButton*>(button)->text());
        QCOMPARE(texts, buttons);
        if (!buttons.isEmpty()) {
            // A failed job leaves its message standing until the operator closes it; the click
            // must then delete the widget.
            static_cast<MButton*>(widget->buttons().first())->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!widget);
        }
    }

    void disabledFeatureBoxMeasuresItsLines()
    {
        QWidget window;
        window.resize(600, 400);
        auto* box = ScreenSnippingDisabledMessageBox::show(
            QStringLiteral("First line<br>A <b>second</b>, longer line"), &window);
        QCOMPARE(box->windowTitle(), QStringLiteral("Feature Disabled"));
        // This is what sizeHint() should reduce the markup to: "<br>" turned into a newline and
        // the "<b>" tags removed.
        const QSize measured =
            box->fontMetrics().size(0, QStringLiteral("First line\nA second, longer line"));
        // The expected 10 is unscaled, so this holds where DpiInfo leaves 10 as it is.
        QCOMPARE(box->sizeHint().width(), measured.width() + 10);
        // Room for the margins and the button too.
        QVERIFY(box->sizeHint().height() > measured.height() + 20);
    }

    // Pictures for a person to look at: light and dark, ratio 1 above ratio 2.
    void pictures_data()
    {
        // The column picks the box in render() and names the picture file; the row name labels the
        // test data.
        QTest::addColumn<QString>("which");
        QTest::newRow("leave") << "leave";
        QTest::newRow("block") << "block";
        QTest::newRow("blocking") << "blocking";
        QTest::newRow("block failed") << "block_failed";
        QTest::newRow("feature disabled") << "feature_disabled";
    }

    void pictures()
    {
        QFETCH(QString, which);
        // Builds a fresh fixture and box on each call, because boxesPicture() destroys the box it
        // is given. The fixture is declared first, so it outlives the box.
        const auto render = [which](MPalette* palette) {
            ViewContextFixture fixture;
            fixture.logIn(10);
            fixture.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
            QWidget* box = nullptr;
            if (which == QLatin1String("leave"))
                box = new LeaveRoomConfirmationMessageBox(100, fixture.context());
            else if (which == QLatin1String("block"))
                box = new BlockVisitorByIPConfirmationMessageBox(fixture.context(), 100,
                                                                 "203.0.113.7");
            else if (which == QLatin1String("feature_disabled")) {
                QWidget host;
                box = ScreenSnippingDisabledMessageBox::show(
                    QStringLiteral("Screen Recording permission is not granted for this "
                                   "application.<br>Check your System Preferences --&gt; "
                                   "Security &amp; Privacy section to grant it."),
                    &host);
                // The host is a local that would destroy its children at the end of this block, so
                // the box is detached before that.
                box->setParent(nullptr);
            } else {
                auto* job = new FakeControllerAsyncJob(nullptr);
                box = new BlockVisitorByIPProcessWidget(job, nullptr);
                // For "blocking" the job is left unfinished, which keeps the widget in its running
                // state for the picture.
                if (which == QLatin1String("block_failed"))
                    job->end(ControllerAsyncJob::Failed, QStringLiteral("Access denied"));
            }
            // Normally the frame in boxesPicture() has already destroyed the box and the guard is
            // null, so the delete does nothing; it frees the box should it still exist.
            QPointer<QWidget> guard = box;
            const QImage image = boxesPicture(box, palette);
            delete guard;
            return image;
        };
        // An empty string means success; anything else is the reason that the check below prints.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures:") + QString::fromLatin1(QTest::currentDataTag()),
            QStringLiteral("room_action_box_%1.png").arg(which),
            [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Supplies main() with the application object that widgets need. The moc include has to follow the
// class because its Q_OBJECT stands in a source file.
QTEST_MAIN(RoomActionBoxesTest)
#include "tst_room_action_boxes.moc"
