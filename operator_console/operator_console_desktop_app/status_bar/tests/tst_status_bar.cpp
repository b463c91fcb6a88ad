/*
 * Runs a real status bar over a fixture account and checks what its labels show. The tests build a
 * ViewContextFixture, put a StatusBar on its context, change the model or the fake network and
 * read the labels back at once, relying on the signals being handled directly. Texts are gathered
 * by shownStatusBarTexts(), which skips hidden labels, so one list checks both wording and
 * visibility. Geometry is compared in unscaled pixels.
 */
#include "impl/status_bar_labels.h"
#include "impl/status_bar_widget.h"
#include "status_bar.h"

#include "billing_message.h"
#include "fake_network.h"
#include "model.h"
#include "model_fixtures.h"
#include "my_operator_permissions.h"
#include "operator_pool.h"
#include "room_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include "links/link_opener.h"
#include "mlabel/m_label.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "status_bar_test_helpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLine>
#include <QTest>
#include <QUrl>

using namespace status_bar_impl;

namespace {

// Gives two rooms counted under "My Chats" and, through the false argument, one counted under
// "Monitored chats".
void addRooms(ViewContextFixture& fixture)
{
    fixture.createRoom(100);
    fixture.createRoom(101);
    fixture.createRoom(102, false);
}

} // namespace

class StatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void barGeometry()
    {
        ViewContextFixture fixture;
        // Declared after the fixture so that it is destroyed first; its labels hold pointers into
        // the fixture's context.
        StatusBar bar(fixture.context(), nullptr);
        QCOMPARE(bar.height(), int(1.3 * QFontMetrics(bar.font()).height()));
        bar.resize(600, bar.height());
        bar.show();
        // 600 less the left margin of 6 and the 16 kept on the right leaves 578.
        QCOMPARE(bar.statusBarWidget()->geometry(), QRect(6, 0, 578, bar.height()));
    }

    void labelsFollowTheAccount_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("monitorChats");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<QStringList>("texts");
        // Permission and monitoring are both on here, yet no count may appear: being logged out
        // outweighs them.
        QTest::newRow("logged out")
            << false << true << true << QStringList{"Profile: p", "Status: Offline"};
        QTest::newRow("logged in")
            << true << false << false
            << QStringList{"Profile: p", "My Chats: 2", "Online Operators: 1", "Status: Online"};
        // The same three rooms as in the row above; only the permission brings out the third.
        QTest::newRow("monitor-chats permission")
            << true << true << false
            << QStringList{"Profile: p", "My Chats: 2", "Monitored chats: 1", "Online Operators: 1",
                           "Status: Online"};
        QTest::newRow("visitor monitoring")
            << true << false << true
            << QStringList{"Profile: p", "My Chats: 2", "Visitors: 1", "Online Operators: 1",
                           "Status: Online"};
    }
    void labelsFollowTheAccount()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, monitorChats);
        QFETCH(bool, monitoring);
        QFETCH(QStringList, texts);
        ViewContextFixture fixture;
        StatusBar bar(fixture.context(), nullptr);
        StatusBarWidget* widget = bar.statusBarWidget();
        const QString profileText = widget->profileLabel()->text();
        QVERIFY(profileText.startsWith("Profile: "));
        // The "p" in the rows only holds the place; the real profile name comes from the fixture.
        texts.replace(0, profileText);
        Model* model = fixture.context()->model();
        // The bar already exists at this point, so the labels can reach the expected texts only by
        // following the events.
        if (loggedIn)
            fixture.logIn(10);
        addRooms(fixture);
        model->myOperatorPermissions()->setMonitorChats(monitorChats);
        if (monitoring) {
            model->visitorPool()->setVisitorMonitoringOn();
            model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(7));
        }
        QCOMPARE(shownStatusBarTexts(widget), texts);
        // The test runs without the diagnostics option, so the label must not have been created.
        QVERIFY(!widget->networkDiagnosticsLabel());

        // Leaving LoggedIn hides and clears the four counts at once.
        fixture.network()->setState(NetworkState::Reconnecting);
        QCOMPARE(shownStatusBarTexts(widget), (QStringList{profileText, "Status: Reconnecting"}));
        // Checked separately, because the list above leaves out hidden labels and would not notice
        // a text left in them.
        QVERIFY(widget->myChatsLabel()->text().isEmpty());
        QVERIFY(widget->monitoredChatsLabel()->text().isEmpty());
        QVERIFY(widget->visitorsLabel()->text().isEmpty());
        QVERIFY(widget->onlineOperatorsLabel()->text().isEmpty());
    }

    void visitorsLoadingShowsItsProgress()
    {
        ViewContextFixture fixture;
        StatusBar bar(fixture.context(), nullptr);
        fixture.logIn(10);
        VisitorPool* pool = fixture.context()->model()->visitorPool();
        pool->setVisitorMonitoringOn();
        // Announces 100 visitors, so the 37 added below make 37 percent.
        pool->startLoading(100);
        for (int id = 1; id <= 37; ++id)
            pool->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(id));
        QCOMPARE(bar.statusBarWidget()->visitorsLabel()->text(), "Visitors: Loading 37%...");
    }

    void billingMessageCustomFirst()
    {
        QList<QUrl> opened;
        // The backend keeps a reference to the local list, so it is taken out again before the
        // test ends.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        ViewContextFixture fixture;
        StatusBar bar(fixture.context(), nullptr);
        QLabel* billing = bar.statusBarWidget()->billingMessageLabel();
        Model* model = fixture.context()->model();
        QVERIFY(billing->isHidden());
        // The default message comes first in the list and the custom one still wins: the type
        // decides, not the position.
        model->setBillingMessage({BillingMessage(BillingMessageType::Default, "Trial ends"),
                                  BillingMessage(BillingMessageType::Custom, "<b>Pay</b> now")});
        // Only the end is compared, since the style block in front carries a colour from the
        // palette.
        QVERIFY(billing->text().endsWith("</style><b>Pay</b> now"));
        QCOMPARE(billing->textFormat(), Qt::RichText);
        QVERIFY(!billing->isHidden());
        model->setBillingMessage({BillingMessage(BillingMessageType::Default, "Trial ends")});
        QVERIFY(billing->text().endsWith("</style>Trial ends"));
        model->setBillingMessage({});
        QVERIFY(billing->isHidden());
        QVERIFY(billing->text().isEmpty());

        // Has to be set before the link is activated. The file link must be refused with a
        // warning, and the test fails if that warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("file"));
        emit billing->linkActivated("file:///x");
        emit billing->linkActivated("https://www.quillmere.example/billing");
        LinkOpener::setBackend({});
        // Just one address reached the backend, so the file link was stopped before it.
        QCOMPARE(opened, QList<QUrl>{QUrl("https://www.quillmere.example/billing")});
    }

    void lockOnlyWhenSecured()
    {
        ViewContextFixture fixture;
        StatusBar bar(fixture.context(), nullptr);
        QLabel* lock = bar.statusBarWidget()->sslSecuredLabel();
        QVERIFY(lock->isHidden());
        QCOMPARE(lock->toolTip(), "Secure");
        // A null pixmap would mean that the icon was not found in the resources.
        QVERIFY(!lock->pixmap().isNull());
        // The flag is set before the state, because the label reads it only when a state change is
        // announced.
        fixture.network()->setSslSecured(true);
        fixture.network()->setState(NetworkState::LoggedIn);
        QVERIFY(!lock->isHidden());
        fixture.network()->setSslSecured(false);
        fixture.network()->setState(NetworkState::SteadyOffline);
        QVERIFY(lock->isHidden());
    }

    // The lock goes with the state that ends a session, not a state later.
    void lockGoesWithTheSession_data()
    {
        // The state travels as a plain int and is turned back into NetworkState::Value in the
        // test.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("lockShown");
        QTest::newRow("logged out") << int(NetworkState::SteadyOffline) << false;
        QTest::newRow("connection lost") << int(NetworkState::TemporaryFailureOffline) << false;
        QTest::newRow("chat server sought anew")
            << int(NetworkState::GettingChatWebConfig) << false;
        QTest::newRow("connecting securely") << int(NetworkState::Connecting) << true;
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << true;
    }
    void lockGoesWithTheSession()
    {
        QFETCH(int, state);
        QFETCH(bool, lockShown);
        ViewContextFixture fixture;
        StatusBar bar(fixture.context(), nullptr);
        QLabel* lock = bar.statusBarWidget()->sslSecuredLabel();
        fixture.network()->setSslSecured(true);
        fixture.network()->setState(NetworkState::LoggedIn);
        QVERIFY(!lock->isHidden());
        // The secured flag is not reset here, so where the lock is expected to go, the change of
        // state alone has to bring that about.
        fixture.network()->setState(NetworkState::Value(state));
        QCOMPARE(!lock->isHidden(), lockShown);
    }

    void separatorsStandBeforeVisibleLabelsButTheFirst()
    {
        ViewContextFixture fixture;
        // Logging in before the bar is built checks the other route: the labels get their first
        // texts in their constructors.
        fixture.logIn(10);
        StatusBar bar(fixture.context(), nullptr);
        bar.resize(800, bar.height());
        bar.show();
        // Delivers the pending layout requests now, so that the labels have their final positions
        // before they are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        StatusBarWidget* widget = bar.statusBarWidget();
        // Profile, chats, operators, status: three lines, before all but the profile.
        const QList<QLine> lines = widget->separatorLines();
        QCOMPARE(lines.size(), 3);
        // The labels expected to the right of each line, from left to right. No rooms were added,
        // but a count of zero is still shown.
        const QList<QWidget*> after{widget->myChatsLabel(), widget->onlineOperatorsLabel(),
                                    widget->myPresenceStatusLabel()};
        for (int i = 0; i < lines.size(); ++i) {
            // Half of the spacing of 16 between labels, as in separatorLines().
            QCOMPARE(lines[i].x1(), after[i]->geometry().left() - 8);
            QCOMPARE(lines[i].y1(), 3);
            QCOMPARE(lines[i].y2(), widget->height() - 3);
        }
    }

    // For a person to look at: logged out, logged in.
    void pictures()
    {
        // Draws both states for one palette; lightAndDarkSheet() is handed this function to
        // produce the whole sheet.
        const auto render = [](MPalette* palette) {
            const QImage loggedOut = statusBarImage(palette, [](ViewContextFixture&) {});
            // statusBarImage() runs this set-up before it creates the bar, so the labels find the
            // finished account.
            const QImage loggedIn = statusBarImage(palette, [](ViewContextFixture& fixture) {
                fixture.network()->setSslSecured(true);
                fixture.logIn(10);
                addRooms(fixture);
                // The message contains a link so that the picture also shows the link colour of
                // the palette.
                fixture.context()->model()->setBillingMessage({BillingMessage(
                    BillingMessageType::Custom, "Your trial ends in 3 days. <a href=\"https://www."
                                                "quillmere.example/\">Upgrade</a>")});
            });
            return oneAboveTheOther(loggedOut, loggedIn);
        };
        // Returns an empty string on success and otherwise the reason, which becomes the message
        // of the failed check.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "status_bar.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Widgets need a full QApplication, which this macro provides.
QTEST_MAIN(StatusBarTest)
#include "tst_status_bar.moc"
