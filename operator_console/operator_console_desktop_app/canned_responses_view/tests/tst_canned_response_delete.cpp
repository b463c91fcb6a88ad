/*
 * Checks how a canned response is deleted: the tree's delete button asks first, closing the
 * question sends nothing, and a process box follows the running request to its end. No network is
 * involved, as FakeDeleteJob wraps a reply that the test finishes with a body and an error code of
 * its choice. Boxes and overlays go by deferred deletion, so the tests send those events
 * themselves and watch QPointers turn null. The same boxes are also rendered into a picture sheet.
 */
#include "canned_response_pool.h"
#include "controller.h"
#include "controller_async_job.h"
#include "fake_network_reply.h"
#include "impl/canned_response_delete_confirm_dialog.h"
#include "impl/canned_response_delete_process_widget.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/content_tree_item_widget.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "overlay/overlay_widget.h"
#include "overlay/overlay_widget_close_button.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "web_api_response_job.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using canned_responses_view_impl::CannedResponseDeleteConfirmDialog;
using canned_responses_view_impl::CannedResponseDeleteProcessWidget;

namespace {

// A delete request whose reply the test finishes.
struct FakeDeleteJob
{
    // Neither pointer is deleted by this struct. The job starts without a parent, so whoever uses
    // the struct must hand the job to a box or delete it; the reply then goes along.
    FakeDeleteJob()
        : reply(new FakeNetworkReply)
        , job(new ControllerAsyncJob(new WebApiResponseJob(reply, nullptr), nullptr))
    {
        // Goes with the job, after the web API job that reads it.
        reply->setParent(job);
    }

    // Has to stay declared before job, whose initialiser already reads it.
    FakeNetworkReply* reply;
    ControllerAsyncJob* job;
};

QStringList buttonTexts(const MMessageBox* box)
{
    QStringList texts;
    for (QWidget* button : box->buttons()) {
        if (auto* mButton = qobject_cast<MButton*>(button))
            texts << mButton->text();
    }
    return texts;
}

// Needs the exact text and returns null when no MButton has it.
MButton* buttonOf(const MMessageBox* box, const QString& text)
{
    for (QWidget* button : box->buttons()) {
        auto* mButton = qobject_cast<MButton*>(button);
        if (mButton && mButton->text() == text)
            return mButton;
    }
    return nullptr;
}

// Searches at any depth below the controller; a job that has been given a parent elsewhere is not
// in the count.
int deleteJobCount(ViewContext* context)
{
    return int(context->controller()->findChildren<ControllerAsyncJob*>().size());
}

// State -1 gives the confirmation, 0 the box while its request runs and 2 the box after the
// service refused. Window, fixture and job are built anew for each picture, so nothing carries
// over from one to the next.
QImage deleteBoxPicture(MPalette* palette, int state)
{
    QWidget window;
    new MPaletteWatcher(palette, &window);
    window.setAutoFillBackground(true);
    window.resize(420, 220);
    MMessageBox* box = nullptr;
    FakeDeleteJob request;
    ViewContextFixture views;
    if (state < 0) {
        box = new CannedResponseDeleteConfirmDialog(views.context(), "7", "Price list <2026>",
                                                    &window);
        // The confirmation takes no job, so the unused one is deleted here, together with its
        // reply.
        delete request.job;
        OverlayWidget::showWidget(box, &window);
    } else {
        box = CannedResponseDeleteProcessWidget::showOver(request.job, &window);
        if (state == 2)
            request.reply->finishWith("{\"errorDescription\":\"Not <b>yours</b>\"}",
                                      QNetworkReply::ContentAccessDenied);
    }
    window.show();
    // The layouts are settled before the grab; otherwise the picture could show the box at a size
    // it has not yet reached.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QImage image = window.grab().toImage();
    // The sheet is put together pixel by pixel: at ratio 2 the window of 420 by 220 gives 840 by
    // 440 pixels, and all of them should count as the picture's size.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage deleteBoxesSheet(MPalette* palette)
{
    // From top to bottom: the confirmation, the running box, the failed box.
    QImage sheet = deleteBoxPicture(palette, -1);
    for (int state : {0, 2})
        sheet = oneAboveTheOther(sheet, deleteBoxPicture(palette, state));
    return sheet;
}

} // namespace

class CannedResponseDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the widgets they build already find the style in place.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void deleteButtonAsks()
    {
        ViewContextFixture views;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* tree =
            new canned_responses_view_impl::CannedResponsesTreeView(views.context(), &window);
        layout->addWidget(tree);
        tree->addCannedResponse(
            CannedResponse("7", CannedResponseOwnerType::Operator, "[Mine]text", QString()),
            "Operator/", true);
        // With "Operator/" as its whole path the title sits directly below the top item, which is
        // what the cast relies on.
        auto* title = static_cast<canned_responses_view_impl::TitleTreeItem*>(
            tree->topLevelItem(0)->child(0));
        title->setExpanded(true);
        window.show();
        title->contentItem()->itemWidget()->deleteButton()->click();
        auto* confirm = window.findChild<CannedResponseDeleteConfirmDialog*>();
        QVERIFY(confirm);
        QVERIFY(qobject_cast<OverlayWidget*>(confirm->parentWidget()));
        QCOMPARE(buttonTexts(confirm), (QStringList{"Delete", "Cancel"}));
        QVERIFY(confirm->html().contains("Do you really want to delete this canned response?"));
        QVERIFY(confirm->html().contains("Mine"));
        // Asking alone must not start a request.
        QCOMPARE(deleteJobCount(views.context()), 0);
    }

    void closingTheConfirmationSendsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("overlay's close button") << "close";
    }
    void closingTheConfirmationSendsNothing()
    {
        QFETCH(QString, how);
        ViewContextFixture views;
        QWidget window;
        window.resize(400, 300);
        auto* confirm =
            new CannedResponseDeleteConfirmDialog(views.context(), "7", "<b>Mine</b>", &window);
        // The title is shown as written.
        QVERIFY(confirm->html().contains("&lt;b&gt;Mine&lt;/b&gt;"));
        // The box is shown through showWidget because it hands back the overlay's close button,
        // which the third row clicks.
        OverlayWidgetCloseButton* closeButton = OverlayWidget::showWidget(confirm, &window);
        window.show();
        QPointer<OverlayWidget> overlay = window.findChild<OverlayWidget*>();
        QVERIFY(overlay);
        if (how == "Cancel") {
            buttonOf(confirm, "Cancel")->click();
        } else if (how == "Escape") {
            QTest::keyClick(confirm, Qt::Key_Escape);
        } else {
            closeButton->click();
        }
        // Two passes, since the overlay goes only after its box: the first deletes the box, and
        // the overlay's own deferred delete follows in the second.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!overlay);
        QVERIFY(!window.findChild<OverlayWidget*>());
        QCOMPARE(deleteJobCount(views.context()), 0);
    }

    void progress_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // Outcome 1 ends the reply without an error, 2 with an access error. The service's words
        // must come out escaped, so "<b>" is expected as "&lt;b&gt;" and "&" as "&amp;"; an empty
        // description leaves "Error: " with nothing after it.
        QTest::newRow("succeeded") << 1 << QByteArray("{}") << "";
        QTest::newRow("failed with the service's words")
            << 2 << QByteArray("{\"errorDescription\":\"Not <b>yours</b> & gone\"}")
            << "Error: Not &lt;b&gt;yours&lt;/b&gt; &amp; gone";
        QTest::newRow("failed without a text")
            << 2 << QByteArray("{\"errorDescription\":\"\"}") << "Error: ";
    }
    void progress()
    {
        QFETCH(int, outcome);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        QWidget window;
        window.resize(400, 300);
        FakeDeleteJob request;
        auto* process = new CannedResponseDeleteProcessWidget(request.job, &window);
        OverlayWidget::showWidget(process, &window);
        QPointer<CannedResponseDeleteProcessWidget> alive = process;
        QPointer<ControllerAsyncJob> job = request.job;
        // The box has adopted the job. That is why both pointers are null together after a
        // success, with no delete of the job here.
        QCOMPARE(job->parent(), process);

        // Running: the text and no button at all.
        QVERIFY(process->html().contains("<body>Deleting canned response...</body>"));
        QVERIFY(buttonTexts(process).isEmpty());

        request.reply->finishWith(body, outcome == 1 ? QNetworkReply::NoError
                                                     : QNetworkReply::ContentAccessDenied);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (outcome == 1) {
            // A success closes the box without a click; one more pass then removes the overlay.
            QVERIFY(!alive);
            QVERIFY(!job);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!window.findChild<OverlayWidget*>());
            return;
        }
        QVERIFY(alive);
        // The body tags are part of the comparison, so nothing may stand before or after the
        // message.
        QVERIFY2(process->html().contains("<body>" + shown + "</body>"),
                 qPrintable(process->html()));
        QCOMPARE(buttonTexts(process), QStringList{"Close"});
        buttonOf(process, "Close")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        QVERIFY(!window.findChild<OverlayWidget*>());
    }

    void progressHidesTheFloatingCloseButton()
    {
        QWidget window;
        window.resize(400, 300);
        // Shown before the box exists: in a hidden window isVisible is false for every child, and
        // the check of the close button would hold whatever the overlay did.
        window.show();
        FakeDeleteJob request;
        CannedResponseDeleteProcessWidget::showOver(request.job, &window);
        auto* overlay = window.findChild<OverlayWidget*>();
        QVERIFY(overlay);
        auto* closeButton = overlay->findChild<OverlayWidgetCloseButton*>();
        QVERIFY(closeButton);
        QVERIFY(!closeButton->isVisible());
        QVERIFY(buttonTexts(window.findChild<CannedResponseDeleteProcessWidget*>()).isEmpty());
    }

    // Pictures for a person to look at: the confirmation, the running and
    // the failed box; light and dark, ratio 1 above ratio 2.
    void pictures()
    {
        // An empty result means that the pictures were saved; otherwise it holds the message the
        // test fails with.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("canned_response_delete.png"),
            [] { return lightAndDarkSheet(&deleteBoxesSheet); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(CannedResponseDeleteTest)
#include "tst_canned_response_delete.moc"
