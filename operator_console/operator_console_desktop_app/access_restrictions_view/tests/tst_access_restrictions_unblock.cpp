/*
 * Tests the unblocking of an address from the row's button to the answer of the account web API.
 * UnblockWindow sets up a view with one row and opens its confirmation. The progress box is tried
 * first on a job whose reply the test finishes by hand, then behind a click that sends a request
 * to a local HTTPS server. The boxes leave through deleteLater, so the tests flush deferred
 * deletes before they check what is left.
 */
#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "controller.h"
#include "controller_async_job.h"
#include "fake_https_server.h"
#include "fake_network_reply.h"
#include "impl/access_restriction_ip_address_view.h"
#include "impl/access_restrictions_delete_confirm_dialog.h"
#include "impl/access_restrictions_delete_process_widget.h"
#include "impl/access_restrictions_view_impl.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "mstyle/m_style.h"
#include "my_operator_permissions.h"
#include "overlay/overlay_widget.h"
#include "overlay/overlay_widget_close_button.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"
#include "tool_widget/tool_widget.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "web_api_response_job.h"

#include <QApplication>
#include <QPointer>
#include <QSslConfiguration>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

using access_restrictions_view_impl::AccessRestrictionsDeleteConfirmDialog;
using access_restrictions_view_impl::AccessRestrictionsDeleteProcessWidget;
using access_restrictions_view_impl::AccessRestrictionsViewImpl;

namespace {

// An unblock request whose reply the test finishes.
struct FakeUnblockJob
{
    FakeUnblockJob()
        : reply(new FakeNetworkReply)
        , job(new ControllerAsyncJob(new WebApiResponseJob(reply, nullptr), nullptr))
    {
        // Goes with the job, after the web API job that reads it.
        reply->setParent(job);
    }

    // Declared before the job, because the job's initialiser already passes the reply on.
    FakeNetworkReply* reply;
    ControllerAsyncJob* job;
};

// Answers every request with one scripted reply: the path depends on the
// profile's logins, which the test does not set.
class UnblockService : public FakeHttpsServer
{
public:
    using FakeHttpsServer::FakeHttpsServer;

    // Has to be set before the first request arrives, as it is read when a request is answered.
    FakeHttpReply answer;

protected:
    FakeHttpReply replyTo(const FakeHttpRequest&) override { return answer; }
};

// The cast needs no check: both boxes fill their button list with MButton objects.
QStringList unblockButtonTexts(const MMessageBox* box)
{
    QStringList texts;
    for (QWidget* button : box->buttons())
        texts << static_cast<MButton*>(button)->text();
    return texts;
}

// The text has to match exactly; without a match the result is null.
MButton* unblockBoxButton(const MMessageBox* box, const QString& text)
{
    for (QWidget* button : box->buttons()) {
        auto* mButton = static_cast<MButton*>(button);
        if (mButton->text() == text)
            return mButton;
    }
    return nullptr;
}

// What the reader sees of the box's text.
QString shownText(const MMessageBox* box)
{
    // The browser has parsed the rich text by now. Markup that was not escaped would be missing
    // from the plain text, which is how the tests notice it.
    return box->findChild<QTextBrowser*>()->toPlainText();
}

int unblockJobCount(ViewContext* context)
{
    return int(context->controller()->findChildren<ControllerAsyncJob*>().size());
}

// Runs the deletions that deleteLater has posted. A plain processEvents call leaves them waiting
// when no outer event loop is running, so the event type is named.
void flushDeferredDeletes()
{
    // The box, its tool panel, the panel's frame and the overlay go one pass
    // after the other.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window with the view, its pool holding one address, the permission given.
struct UnblockWindow
{
    explicit UnblockWindow(const QString& address)
    {
        // The permission and the address come before the view, so that its first rebuild already
        // makes the row that ask needs.
        views.context()->model()->myOperatorPermissions()->setBlockVisitors(true);
        views.context()->model()->accessRestrictionsPool()->setIpAddresses(
            {new AccessRestrictionsIpAddress(address, "Blocked from chat")});
        auto* layout = new QVBoxLayout(&window);
        view = new AccessRestrictionsViewImpl(views.context(), &window);
        layout->addWidget(view);
        window.resize(420, 360);
        window.show();
    }

    // Needs at least one row. The dialog is looked up at any depth below the window, since it sits
    // inside a tool panel by then; null means that none was opened.
    AccessRestrictionsDeleteConfirmDialog* ask()
    {
        view->rows().first()->unblockButton()->click();
        return window.findChild<AccessRestrictionsDeleteConfirmDialog*>();
    }

    // Declared first and so destroyed last: the window and its view still use the context while
    // they go.
    ViewContextFixture views;
    QWidget window;
    AccessRestrictionsViewImpl* view;
};

} // namespace

class AccessRestrictionsUnblockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void confirmationShowsTheAddressAsWritten_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "192.0.2.14";
        // Unescaped, this tag would vanish from the shown text, and the entity in the next row
        // would shrink to a bare ampersand.
        QTest::newRow("markup") << "<i>1.2.3.4";
        QTest::newRow("entity") << "&amp; 10.0.0.1";
    }
    void confirmationShowsTheAddressAsWritten()
    {
        QFETCH(QString, address);
        UnblockWindow unblock(address);
        AccessRestrictionsDeleteConfirmDialog* confirm = unblock.ask();
        QVERIFY(confirm);
        // The tool panel has become the dialog's parent and shows the dialog's window title as its
        // own.
        auto* toolWidget = qobject_cast<ToolWidget*>(confirm->parentWidget());
        QVERIFY(toolWidget);
        QCOMPARE(toolWidget->windowTitle(), "Unblock this IP address?");
        QCOMPARE(shownText(confirm), "IP address: " + address);
        // The bold tags are the dialog's own markup and stay as they are, while the address
        // between them has its special characters turned into entities.
        QVERIFY(confirm->html().contains(" <b>" + address.toHtmlEscaped() + "</b>"));
        QCOMPARE(unblockButtonTexts(confirm), (QStringList{"Unblock", "Cancel"}));
        QCOMPARE(unblockJobCount(unblock.views.context()), 0);
    }

    void cancelSendsNothingAndLeavesNothing()
    {
        UnblockWindow unblock("192.0.2.14");
        AccessRestrictionsDeleteConfirmDialog* confirm = unblock.ask();
        QVERIFY(confirm);
        unblockBoxButton(confirm, "Cancel")->click();
        flushDeferredDeletes();
        // The panel and the overlay have to go with the dialog, or an empty overlay would stay on
        // top of the window.
        QVERIFY(!unblock.window.findChild<ToolWidget*>());
        QVERIFY(!unblock.window.findChild<OverlayWidget*>());
        QCOMPARE(unblockJobCount(unblock.views.context()), 0);
        // The row stays: only the server's next list removes it.
        QCOMPARE(unblock.view->rows().size(), 1);
    }

    void confirmationFollowsThePermission()
    {
        UnblockWindow unblock("192.0.2.14");
        MyOperatorPermissions* permissions =
            unblock.views.context()->model()->myOperatorPermissions();
        AccessRestrictionsDeleteConfirmDialog* confirm = unblock.ask();
        QVERIFY(confirm);
        MButton* unblockButton = unblockBoxButton(confirm, "Unblock");
        MButton* cancelButton = unblockBoxButton(confirm, "Cancel");

        permissions->setBlockVisitors(false);
        // The dialog is disabled as a whole, so Cancel goes grey together with Unblock.
        QVERIFY(!unblockButton->isEnabled());
        QVERIFY(!cancelButton->isEnabled());
        // click() on a disabled button emits no signal, so the dialog's handler does not run and
        // the dialog stays open for the checks below.
        unblockButton->click();
        QCOMPARE(unblockJobCount(unblock.views.context()), 0);

        permissions->setBlockVisitors(true);
        QVERIFY(unblockButton->isEnabled());
        QVERIFY(cancelButton->isEnabled());

        // Opened without the permission, it starts disabled.
        permissions->setBlockVisitors(false);
        // Without a parent no host window is stored, which does not matter here as Unblock is not
        // clicked.
        AccessRestrictionsDeleteConfirmDialog later(unblock.views.context(), "192.0.2.14", nullptr);
        QVERIFY(!later.isEnabled());
    }

    void progress_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // The expected text stays empty because the box is gone on success and there is nothing to
        // read.
        QTest::newRow("succeeded") << true << QByteArray("{}") << "";
        QTest::newRow("failed with the service's words")
            << false << QByteArray("{\"errorDescription\":\"Not <b>yours</b> & gone\"}")
            << "Error: Not <b>yours</b> & gone";
        // An empty description leaves the bare prefix, including its trailing space.
        QTest::newRow("failed without a text")
            << false << QByteArray("{\"errorDescription\":\"\"}") << "Error: ";
    }
    void progress()
    {
        QFETCH(bool, succeeds);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        QWidget window;
        window.resize(400, 300);
        window.show();
        FakeUnblockJob request;
        auto* process = AccessRestrictionsDeleteProcessWidget::showOver(request.job, &window);
        QPointer<AccessRestrictionsDeleteProcessWidget> alive = process;
        QPointer<ControllerAsyncJob> job = request.job;
        // The box has taken the job over, and the reply is a child of the job, so all three end
        // together.
        QCOMPARE(job->parent(), process);

        // Running: the text, no button, and no floating close button either.
        QCOMPARE(shownText(process), "Unblocking IP...");
        QVERIFY(unblockButtonTexts(process).isEmpty());
        // The window is shown, so this tells of the button itself and not of a hidden parent.
        QVERIFY(!window.findChild<OverlayWidgetCloseButton*>()->isVisible());

        // ContentAccessDenied is the error Qt reports for an HTTP status of 403. The body is given
        // in both cases, since the error text is read from it.
        request.reply->finishWith(body, succeeds ? QNetworkReply::NoError
                                                 : QNetworkReply::ContentAccessDenied);
        flushDeferredDeletes();
        if (succeeds) {
            // The job has to go along with its box, and the overlay with both.
            QVERIFY(!alive);
            QVERIFY(!job);
            QVERIFY(!window.findChild<OverlayWidget*>());
            return;
        }
        QVERIFY(alive);
        // The tags in the service's words are shown as typed, because the box escapes the error
        // text before it is set.
        QCOMPARE(shownText(process), shown);
        QCOMPARE(unblockButtonTexts(process), QStringList{"Close"});
        unblockBoxButton(process, "Close")->click();
        flushDeferredDeletes();
        QVERIFY(!alive);
        QVERIFY(!window.findChild<OverlayWidget*>());
    }

    // The whole way, over a real connection to a fake account web API.
    void unblockOverTheWire_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unblocked") << 200 << QByteArray("{}") << "";
        QTest::newRow("refused") << 403
                                 << QByteArray("{\"errorDescription\":\"<b>Not</b> permitted\"}")
                                 << "Error: <b>Not</b> permitted";
    }
    void unblockOverTheWire()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        TestCertificates certificates;
        QVERIFY(certificates.generate());
        // The default applies to connections opened later, so it is set before the window exists.
        // Without it the client would reject the certificate generated for this test.
        QSslConfiguration::setDefaultConfiguration(certificates.clientConfiguration());
        UnblockService service(certificates);
        service.answer = FakeHttpReply().withStatus(status).withBody(body).withHeader(
            "Content-Type", "application/json");
        QVERIFY(service.listen());
        // The port is read once the server is listening, and the address has to be in place before
        // the click that sends the request.
        TestCaseConfig::instance()->setData("[account_web_api]\nhost = 127.0.0.1:" +
                                            QString::number(service.port()));

        UnblockWindow unblock("198.51.100.23");
        AccessRestrictionsDeleteConfirmDialog* confirm = unblock.ask();
        QVERIFY(confirm);
        unblockBoxButton(confirm, "Unblock")->click();
        // The box is looked up below the window: the dialog lays it over the window it was opened
        // for, not over its own panel.
        auto* process = unblock.window.findChild<AccessRestrictionsDeleteProcessWidget*>();
        QVERIFY(process);
        QPointer<AccessRestrictionsDeleteProcessWidget> alive = process;
        QCOMPARE(shownText(process), "Unblocking IP...");
        // The dialog goes while the request is still under way. The job survives this because it
        // belongs to the progress box.
        flushDeferredDeletes();
        QVERIFY(!unblock.window.findChild<AccessRestrictionsDeleteConfirmDialog*>());

        // An empty expected text marks the successful case. The answer comes through a socket, so
        // the QTRY macros keep the event loop running until it has arrived.
        if (shown.isEmpty()) {
            QTRY_VERIFY(!alive);
        } else {
            // The box has no button while the job runs, so the first button is the sign that the
            // request has failed.
            QTRY_VERIFY(!unblockButtonTexts(process).isEmpty());
            QCOMPARE(shownText(process), shown);
            QCOMPARE(unblockButtonTexts(process), QStringList{"Close"});
        }
        // One click has to give exactly one request.
        QCOMPARE(service.requests().size(), 1);
        const FakeHttpRequest request = service.requests().first();
        QVERIFY(request.path.endsWith("/access-restrictions/messenger/ip-addresses"));
        // The body is percent-decoded first, so the check does not depend on which characters were
        // encoded.
        QVERIFY(QUrl::fromPercentEncoding(request.body).contains("198.51.100.23"));
        // The configuration is shared by the whole process, while this server ends with the
        // function, so its address is not left behind for later tests.
        TestCaseConfig::instance()->setData(QString());
    }
};

QTEST_MAIN(AccessRestrictionsUnblockTest)
#include "tst_access_restrictions_unblock.moc"
