#include "generous_wait.h"
#include "impl/login_logout_action.h"
#include "impl/operator_login_dialog.h"

#include "core_actions.h"
#include "fake_network.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "impl/live_update_impl.h"
#include "live_update.h"
// The fake live-update service as the live update module's own tests start it.
#include "../../../../live_update/tests/trusted_update_feed.h"

#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace core_actions_impl;

class ObsoleteVersionMessageTest : public QObject
{
    Q_OBJECT

private:
    TestCertificates m_certificates;
    FakeUpdateFeed* m_feed = nullptr;

    static live_update_impl::LiveUpdateImpl* service() { return LiveUpdate::instance()->impl(); }

    int manualChecks() const
    {
        int count = 0;
        for (const FakeHttpRequest& request : m_feed->requestsOf(FakeUpdateFeed::GetUpdateInfo))
            count += FakeUpdateFeed::queryItem(request, "is-manual-check") == "true";
        return count;
    }

    static QList<QMessageBox*> messages()
    {
        QList<QMessageBox*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                found.append(box);
        }
        return found;
    }

    static LoginLogoutAction* loginLogoutActionOf(ViewContextFixture& fixture)
    {
        CoreActions* actions = CoreActions::create(fixture.context(), fixture.context());
        fixture.context()->setCoreActions(actions);
        return static_cast<LoginLogoutAction*>(actions->loginLogoutAction());
    }

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        m_feed = startTrustedUpdateFeed(m_certificates, this);
        QVERIFY(m_feed);
        LiveUpdate::instance()->configure(feedLiveUpdateConfig(m_feed));
        // The test runs its check itself, not 5 s from now.
        qDeleteAll(service()->findChildren<QTimer*>("firstCheckTimer"));
        setFeedAnswer(m_feed, "7.4.0", true, false);
        QMetaObject::invokeMethod(service(), "startLiveUpdateInfoGetter");
        QTRY_VERIFY(LiveUpdate::instance()->isCriticalUpdateDetected());
    }

    // As the program does at its end: the service's network manager and its
    // thread go while the application is still there.
    void cleanupTestCase() { LiveUpdate::deleteInstance(); }

    // The message and the windows of the check behind it.
    void cleanup()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->parentWidget())
                windows.append(widget);
        }
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    void triggersOnlyShowTheMessage_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("offline") << int(NetworkState::SteadyOffline);
        QTest::newRow("logged in") << int(NetworkState::LoggedIn);
    }
    void triggersOnlyShowTheMessage()
    {
        QFETCH(int, state);
        ViewContextFixture fixture;
        fixture.network()->setState(NetworkState::fromInt(state));
        LoginLogoutAction* action = loginLogoutActionOf(fixture);
        fixture.window()->show();
        fixture.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window(), generousWaitMs));
        QTest::keyClick(fixture.window(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        action->trigger();

        QCOMPARE(fixture.window()->findChildren<OperatorLoginDialog*>().size(), 0);
        QCOMPARE(fixture.network()->logoutCount(), 0);
        // One message, not modal: it may come from a network event's handling.
        QCOMPARE(messages().size(), 1);
        QMessageBox* message = messages().first();
        QCOMPARE(action->obsoleteVersionMessage(), message);
        QCOMPARE(message->windowModality(), Qt::NonModal);
        QCOMPARE(message->windowTitle(), "Information");
        QCOMPARE(message->textFormat(), Qt::RichText);
        QVERIFY(message->text().contains("</style><b>This version of Quillmere Console is obsolete "
                                         "and cannot be used further.</b>"));
        QVERIFY(message->text().endsWith("<a href='https://www.quillmere.example/live-chat-apps'>"
                                         "https://www.quillmere.example/live-chat-apps</a>."));
        QCOMPARE(message->buttons().size(), 1);

        // Closing it starts one check for the new version.
        const int before = manualChecks();
        QPointer<QMessageBox> guard = message;
        QSignalSpy checkToggled(service(),
                                &live_update_impl::LiveUpdateImpl::manualCheckForUpdateToggled);
        message->button(QMessageBox::Ok)->click();
        QTRY_COMPARE(manualChecks(), before + 1);
        // The check's answer opens a window; it must come up within this row,
        // or it takes the focus from the next row's window.
        QTRY_VERIFY(!checkToggled.isEmpty() && !checkToggled.last().first().toBool());
        QTRY_VERIFY(!guard);
        // Whatever was queued has run: still one check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(manualChecks(), before + 1);
    }

    void pictures()
    {
        const auto render = [](MPalette* palette) {
            ViewContextFixture fixture;
            // The message follows the window's palette.
            new MPaletteWatcher(palette, fixture.window());
            loginLogoutActionOf(fixture)->trigger();
            QMessageBox* message = messages().value(0);
            if (!message)
                return QImage();
            // The box sizes itself by the screen, which is smaller at ratio 2: laid
            // out in a frame with one text width, it looks the same at both ratios.
            QWidget frame;
            frame.setPalette(message->palette());
            frame.setAutoFillBackground(true);
            message->setParent(&frame, Qt::Widget);
            message->setMinimumSize(0, 0);
            message->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            auto* label = message->findChild<QLabel*>("qt_msgbox_label");
            label->setFixedWidth(420);
            // Wrapped anew at that width, not at the one the screen gave it.
            label->setWordWrap(false);
            label->setWordWrap(true);
            label->setText(label->text());
            message->adjustSize();
            frame.resize(message->size());
            frame.show();
            QCoreApplication::processEvents();
            QImage image = frame.grab().toImage();
            image.setDevicePixelRatio(1.0);
            delete message;
            return image;
        };
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "obsolete_version_message.png",
                                          [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(ObsoleteVersionMessageTest)
#include "tst_obsolete_version_message.moc"
