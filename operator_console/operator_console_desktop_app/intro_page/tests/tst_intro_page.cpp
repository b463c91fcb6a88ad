/*
 * Puts the intro page and its widgets through the states of a fake network and checks what they
 * show and what they trigger. A test makes a ViewContextFixture, builds a widget on its context,
 * changes the state with setState() and then reads the widget directly, so the widgets have to
 * react within that call. QPointers tell whether a page was kept or deleted, signal spies count
 * triggered actions, and grabbed images show what was painted. The last test saves pictures to
 * look at instead of comparing them.
 */
#include "impl/connecting_page.h"
#include "impl/intro_page_impl.h"
#include "impl/login_button.h"
#include "impl/network_state_indicator_widget.h"
#include "impl/online_page.h"
#include "impl/steady_offline_page.h"
#include "impl/temporary_failure_offline_page.h"
#include "impl/text_browser.h"

#include "core_actions.h"
#include "fake_network.h"
#include "operator_presence_status.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "child_test_run.h"
#include "links/link_opener.h"
#include "logged_network_access_manager.h"
#include "message_recorder.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace intro_page_impl;

namespace {

// The widgets the page puts first come first.
template <typename T>
T* onPage(IntroPageImpl& page)
{
    // Searches the current page only, so a pointer got from here is good until the page is
    // replaced. It is null when there is no page or when the page has no such widget.
    return page.page() ? page.page()->findChild<T*>() : nullptr;
}

// HSL lightness, from 0 for black to 255 for white. QColor takes the pixel as opaque, so its alpha
// plays no part.
int lightness(QRgb pixel)
{
    return QColor(pixel).lightness();
}

// The lightest and darkest lightness of the hero's words.
QPair<int, int> heroWordsLightness(SteadyOfflinePage* page)
{
    // The image is in device pixels, so the left edge below is a share of its width: an image 353
    // wide is scanned from column 90, one 706 wide from column 180.
    const QImage image = page->grab(page->heroRect()).toImage();
    // Right of the round mark: only the words and their underline.
    const int left = image.width() * 90 / 353;
    // Both start at the far end of the range, so the first pixel replaces them. An empty image
    // would give {0, 255}, which fails the callers' checks for dark words as well as those for
    // light ones.
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < image.width(); ++x) {
            lightest = qMax(lightest, lightness(image.pixel(x, y)));
            darkest = qMin(darkest, lightness(image.pixel(x, y)));
        }
    }
    // The background is counted too. Callers therefore look at one end: the darkest value for dark
    // words on a light page, the lightest for light words on a dark page.
    return {lightest, darkest};
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies rows for the
// slot without that ending, which then runs once for each row.
class IntroPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so that the widgets they build get this style from the start.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    // Runs after each test and each data row. The backend set in anchors() refers to a list local
    // to that test, so it must be gone before another test opens a link.
    void cleanup() { LinkOpener::setBackend({}); }

    void pageClassPerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("pageClass");
        // The meta-object gives class names with their namespace, so the expected names need it
        // too.
        const QString prefix = QStringLiteral("intro_page_impl::");
        QTest::newRow("0") << 0 << prefix + "SteadyOfflinePage";
        QTest::newRow("1") << 1 << prefix + "TemporaryFailureOfflinePage";
        QTest::newRow("2") << 2 << prefix + "ConnectingPage";
        QTest::newRow("3") << 3 << prefix + "ConnectingPage";
        QTest::newRow("4") << 4 << prefix + "ConnectingPage";
        QTest::newRow("5") << 5 << prefix + "OnlinePage";
        QTest::newRow("6") << 6 << prefix + "OnlinePage";
    }

    void pageClassPerState()
    {
        QFETCH(int, state);
        QFETCH(QString, pageClass);
        ViewContextFixture fixture;
        // From another page, and built afresh in the state.
        fixture.network()->setState(state == 0 ? NetworkState::LoggedIn
                                               : NetworkState::SteadyOffline);
        // This page exists before the change and has to swap its contents, while the second one
        // below is built when the state is already set. Row 0 starts from LoggedIn because a start
        // in SteadyOffline would leave it nothing to change.
        IntroPageImpl page(fixture.context(), nullptr);
        fixture.network()->setState(NetworkState::fromInt(state));
        QCOMPARE(QString::fromLatin1(page.page()->metaObject()->className()), pageClass);
        IntroPageImpl built(fixture.context(), nullptr);
        QCOMPARE(QString::fromLatin1(built.page()->metaObject()->className()), pageClass);
    }

    void statesOfOnePageKeepIt()
    {
        ViewContextFixture fixture;
        IntroPageImpl page(fixture.context(), nullptr);
        fixture.network()->setState(NetworkState::GettingChatWebConfig);
        // A QPointer turns null when its widget is deleted, so the comparison below fails if the
        // page was rebuilt on the way through the three connecting states.
        QPointer<QWidget> connecting = page.page();
        auto* indicator = onPage<NetworkStateIndicatorWidget>(page);
        const QImage choosing = indicator->stateImage();
        fixture.network()->setState(NetworkState::Connecting);
        fixture.network()->setState(NetworkState::Authenticating);
        QCOMPARE(page.page(), connecting.data());
        // The page stays, but its picture must follow the state. The indicator pointer is still
        // good here because the page that owns it was kept.
        QVERIFY(indicator->stateImage() != choosing);

        fixture.network()->setState(NetworkState::LoggedIn);
        QPointer<QWidget> online = page.page();
        // No event loop runs between the state change and this check, so the old page has to be
        // deleted at once and not by deleteLater().
        QVERIFY(!connecting);
        fixture.network()->setState(NetworkState::Reconnecting);
        fixture.network()->setState(NetworkState::LoggedIn);
        QCOMPARE(page.page(), online.data());
    }

    void loginButtonText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<QString>("text");
        QTest::newRow("steady offline") << 0 << -1 << "Login";
        QTest::newRow("failure, 60 s left") << 1 << 60 << "Login 60";
        // A negative number of seconds is shown as 0, not as "Login -1".
        QTest::newRow("failure, no time-out") << 1 << -1 << "Login 0";
        QTest::newRow("choosing a server") << 2 << -1 << "Cancel Login";
        QTest::newRow("connecting") << 3 << -1 << "Cancel Login";
        QTest::newRow("authenticating") << 4 << -1 << "Cancel Login";
        QTest::newRow("logged in") << 5 << -1 << "Logout";
        QTest::newRow("reconnecting") << 6 << -1 << "Cancel Login";
    }

    void loginButtonText()
    {
        QFETCH(int, state);
        QFETCH(int, secondsLeft);
        QFETCH(QString, text);
        ViewContextFixture fixture;
        LoginButton button(fixture.context(), nullptr);
        // The seconds are set before the state because the text is read right after setState(),
        // with no timer tick in between to pick up a later value.
        fixture.network()->diagnostics.networkSeconds = secondsLeft;
        fixture.network()->setState(NetworkState::fromInt(state));
        QCOMPARE(button.text(), text);
        // State 1 is the temporary failure, the one state in which the button keeps a timer.
        QCOMPARE(bool(button.countdownTimer()), state == 1);
    }

    void countdown()
    {
        ViewContextFixture fixture;
        IntroPageImpl page(fixture.context(), nullptr);
        fixture.network()->diagnostics.networkSeconds = 60;
        fixture.network()->setState(NetworkState::TemporaryFailureOffline);
        auto* button = onPage<LoginButton>(page);
        QCOMPARE(button->text(), QStringLiteral("Login 60"));
        QTimer* timer = button->countdownTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        // The number comes from the diagnostics at each tick and is not counted down by the
        // button: after 59 the next tick reads -1 and shows 0, where a counter of its own would
        // show 58.
        fixture.network()->diagnostics.networkSeconds = 59;
        // QTimer::timeout is a private signal and can't be emitted from here. Calling it by name
        // gives a tick at once instead of after 1000 ms.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(button->text(), QStringLiteral("Login 59"));
        fixture.network()->diagnostics.networkSeconds = -1;
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(button->text(), QStringLiteral("Login 0"));
    }

    void leavingTheFailureDeletesTheCountdown()
    {
        ViewContextFixture fixture;
        LoginButton button(fixture.context(), nullptr);
        fixture.network()->setState(NetworkState::TemporaryFailureOffline);
        QPointer<QTimer> timer = button.countdownTimer();
        QVERIFY(timer);
        // Reporting the same state again must keep the running timer and not start a second one.
        fixture.network()->setState(NetworkState::TemporaryFailureOffline);
        QCOMPARE(button.countdownTimer(), timer.data());
        fixture.network()->setState(NetworkState::GettingChatWebConfig);
        // Null here means that the timer was deleted, not just stopped. The next check makes sure
        // the button keeps no pointer to it.
        QVERIFY(!timer);
        QVERIFY(!button.countdownTimer());
    }

    void loginButtonTriggersTheAction()
    {
        ViewContextFixture fixture;
        LoginButton button(fixture.context(), nullptr);
        QSignalSpy triggered(fixture.context()->coreActions()->loginLogoutAction(),
                             &QAction::triggered);
        button.click();
        // Exactly one: a click that reached the action by two ways would count 2.
        QCOMPARE(triggered.size(), 1);
    }

    void anchors_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("effect");
        QTest::newRow("login") << "http://cmd/login"
                               << "login";
        QTest::newRow("version check") << "http://cmd/live-update"
                                       << "version";
        QTest::newRow("proxy settings") << "http://cmd/check-proxy-settings"
                                        << "proxy";
        // QUrl puts the scheme and host into lower case when it parses them, so this is the same
        // address as the first row.
        QTest::newRow("host in capitals") << "HTTP://CMD/login"
                                          << "login";
        // The case of a path is kept, so this is no login command and goes to the link opener as a
        // web address does.
        QTest::newRow("path in capitals") << "http://cmd/LOGIN"
                                          << "opener";
        QTest::newRow("web page") << "https://www.quillmere.example/"
                                  << "opener";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "refused";
    }

    void anchors()
    {
        QFETCH(QString, address);
        QFETCH(QString, effect);
        ViewContextFixture fixture;
        CoreActions* actions = fixture.context()->coreActions();
        QSignalSpy login(actions->loginLogoutAction(), &QAction::triggered);
        QSignalSpy version(actions->checkForNewVersionAction(), &QAction::triggered);
        QSignalSpy options(fixture.profile(), &Profile::showOptionsWidgetRequested);
        QList<QUrl> opened;
        // Collects the addresses in place of opening them, so the test starts no browser.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        // A refused link shows itself only by a message, so the recorder has to be in place before
        // the signal is sent.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        TextBrowser browser(fixture.context(), nullptr);
        // Sending the signal by hand stands for a click on a link, so the browser needs no text
        // and no window.
        emit browser.anchorClicked(QUrl(address, QUrl::TolerantMode));

        // Each of the five counters is compared with 1 or 0 by the row's effect, so a "login" row
        // also proves that nothing was opened, refused or shown.
        QCOMPARE(login.size(), int(effect == "login"));
        QCOMPARE(version.size(), int(effect == "version"));
        QCOMPARE(options.size(), int(effect == "proxy"));
        // A failed QCOMPARE leaves the test, so in the proxy row the spy holds one entry by now
        // and options[0] exists. In the other rows it is empty and must not be read.
        if (effect == "proxy")
            QCOMPARE(options[0][1].toString(), QStringLiteral("NetworkProxyConfig"));
        QCOMPARE(opened.size(), int(effect == "opener"));
        if (effect == "opener")
            QCOMPARE(opened[0].toString(), QUrl(address).toString());
        QCOMPARE(recorder.count(), int(effect == "refused"));
    }

    void failurePageListsTheLastErrorsAsText()
    {
        ViewContextFixture fixture;
        LoggedNetworkAccessManager manager;
        // Makes errors 0 to 299. The page lists the last 256 of them, which begin at 300 - 256 =
        // 44, so 43 is the newest one left out.
        for (int i = 0; i < 300; ++i)
            manager.networkLogRecords.append({QStringLiteral("error %1;").arg(i), 0});
        // The last record holds markup, which must reach the reader as typed characters.
        manager.networkLogRecords[299].m_text = QStringLiteral("<b>bold</b> error");
        fixture.network()->accessManager = &manager;
        IntroPageImpl page(fixture.context(), nullptr);
        fixture.network()->setState(NetworkState::TemporaryFailureOffline);

        // The text as displayed, after the HTML was parsed: tags that were not escaped would have
        // turned into formatting and be missing here.
        const QString text = onPage<TextBrowser>(page)->toPlainText();
        QVERIFY(!text.contains(QStringLiteral("error 43;")));
        QVERIFY(text.contains(QStringLiteral("error 44;")));
        QVERIFY(text.contains(QStringLiteral("error 298;")));
        QVERIFY(text.contains(QStringLiteral("<b>bold</b> error")));
        // Of the 256 listed errors the last begins with "<b>" and not with "error", which leaves
        // 255.
        QCOMPARE(text.count(QStringLiteral(" - error ")), 255);
    }

    void failurePageWithoutErrors()
    {
        ViewContextFixture fixture;
        // The HTML is made from the context alone, so it can be checked without building a page.
        const QString html = TemporaryFailureOfflinePage::bodyHtml(fixture.context());
        QVERIFY(html.startsWith(QStringLiteral("<h3>")));
        // With no errors to list, the paragraph follows directly on the end of the code element.
        QVERIFY(html.contains(QStringLiteral("</code><p>")));
        QCOMPARE(html.count(QStringLiteral("<li>")), 6);
    }

    void indicatorSize()
    {
        ViewContextFixture fixture;
        fixture.network()->setState(NetworkState::Connecting);
        IntroPageImpl page(fixture.context(), nullptr);
        auto* indicator = onPage<NetworkStateIndicatorWidget>(page);
        QCOMPARE(indicator->size(), QSize(128, 96));
        QVERIFY(!indicator->stateImage().isNull());
        // Both states share one page, so the indicator found above is still alive after this
        // change.
        fixture.network()->setState(NetworkState::GettingChatWebConfig);
        QVERIFY(!indicator->stateImage().isNull());
    }

    void awayBadgeOnlyWhileAway()
    {
        ViewContextFixture fixture;
        fixture.logIn(10, int(OperatorPresenceStatus::Away));
        IntroPageImpl page(fixture.context(), nullptr);
        page.resize(600, 400);
        // Qt holds back the resize of a hidden widget until it is shown, and the badge's place
        // depends on the size of the inner page.
        page.show();
        auto* online = qobject_cast<OnlinePage*>(page.page());
        QVERIFY(online);
        // The badge is a square of 128 that keeps 10 from the right and bottom edges: 128 + 10 =
        // 138, so at 600 by 400 it starts at (462, 262).
        QCOMPARE(online->awayBadgeRect(), QRect(600 - 138, 400 - 138, 128, 128));
        const QImage away = online->grab().toImage();
        // Kept as a point of its own, because the rectangle is null once the badge is gone. A
        // point 30 up and left of it lies inside the badge, while (10, 10) is plain background.
        const QPoint centre = online->awayBadgeRect().center();
        QVERIFY(away.pixel(centre - QPoint(30, 30)) != away.pixel(10, 10));

        // The page already on show must follow the new status, as the same pointer is used on.
        fixture.logIn(10, int(OperatorPresenceStatus::Online));
        QVERIFY(online->awayBadgeRect().isNull());
        const QImage present = online->grab().toImage();
        QCOMPARE(present.pixel(centre - QPoint(30, 30)), present.pixel(10, 10));
    }

    void heroAt144Dpi()
    {
        // Only the child process comes in here. It has to return before the code below, or it
        // would start a child of its own.
        if (isChildTestRun()) {
            ViewContextFixture fixture;
            IntroPageImpl page(fixture.context(), nullptr);
            auto* offline = qobject_cast<SteadyOfflinePage*>(page.page());
            QCOMPARE(offline->logicalDpiY(), 144);
            // Lengths meant for 96 DPI grow by 144 / 96 = 1.5, so a width of 353 becomes 529.5 and
            // rounds to 530.
            QCOMPARE(offline->heroRect(), QRect(30, 30, 530, 116));
            return;
        }
        // Qt reads these variables while the application starts, too late for this process. The
        // child runs this same test function with them set.
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("heroAt144Dpi"), {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                             {QStringLiteral("QT_FONT_DPI"), "144"}});
        // The child's output goes into the message, since its failed check would otherwise not be
        // seen here.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void paletteSwitchRebuildsThePage()
    {
        ViewContextFixture fixture;
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        QWidget window;
        // The palette is attached before the page is built, so the page finds it from its first
        // painting. The palette is declared before the window and so outlives it and its children.
        MPalettePointer::attach(&palette, &window);
        new MPaletteWatcher(&palette, &window);
        auto* page = new IntroPageImpl(fixture.context(), &window);
        page->resize(600, 500);
        window.resize(600, 500);
        window.show();
        auto* light = qobject_cast<SteadyOfflinePage*>(page->page());
        QVERIFY(light);
        QVERIFY(heroWordsLightness(light).second < 80);
        QPointer<QWidget> before = light;

        palette.setDarkPalette(QColor(0x808080));
        // The switch deletes the old page at once, which leaves the pointer named light dangling.
        // The new page has to be fetched from the IntroPageImpl.
        QVERIFY(!before);
        auto* dark = qobject_cast<SteadyOfflinePage*>(page->page());
        QVERIFY(dark);
        QVERIFY(heroWordsLightness(dark).first > 170);
        // The text browser of the new page must take its background from the dark palette as well.
        QCOMPARE(onPage<TextBrowser>(*page)->palette().color(QPalette::Base), palette.bg(1));
    }

    // The hero is kept for the palette it was drawn in: a page that stays
    // while the palette turns dark draws it again.
    void heroFollowsThePaletteItIsPaintedIn()
    {
        ViewContextFixture fixture;
        MPalette light;
        light.setLightPalette(QColor(0x808080));
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QWidget window;
        MPalettePointer::attach(&light, &window);
        // The page stands alone here, because an IntroPageImpl would replace it when the palette
        // changes.
        auto* page = new SteadyOfflinePage(fixture.context(), &window);
        page->resize(600, 500);
        QVERIFY(heroWordsLightness(page).second < 80);
        // The same check again on purpose: the first grab draws the hero, the second can use the
        // one that was kept.
        QVERIFY(heroWordsLightness(page).second < 80);

        // No MPaletteWatcher is made in this test, so the page has to notice the other palette
        // when it paints.
        MPalettePointer::attach(&dark, &window);
        QVERIFY(heroWordsLightness(page).first > 170);
        MPalettePointer::attach(&light, &window);
        QVERIFY(heroWordsLightness(page).second < 80);
    }

    // For a person to look at: the four pages, the failure page with errors
    // and the online page with the away badge.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            QList<QImage> images;
            // One state for each of the four page classes.
            for (const int state : {0, 1, 3, 5}) {
                // A new fixture for each state, so that no login or page is carried over from the
                // one before.
                ViewContextFixture fixture;
                new MPaletteWatcher(palette, fixture.window());
                LoggedNetworkAccessManager manager;
                manager.networkLogRecords.append(
                    {QStringLiteral("Host dispatcher-1.quillmere.example not found"), 0});
                manager.networkLogRecords.append(
                    {QStringLiteral("Connection refused <b>by peer</b>"), 1000});
                fixture.network()->accessManager = &manager;
                if (state == 5)
                    fixture.logIn(10, int(OperatorPresenceStatus::Away));
                fixture.network()->diagnostics.networkSeconds = 42;
                fixture.network()->setState(NetworkState::fromInt(state));
                auto* page = new IntroPageImpl(fixture.context(), fixture.window());
                fixture.window()->setCentralWidget(page);
                fixture.window()->resize(520, 560);
                fixture.window()->show();
                // Layout requests are posted events. Without this call the grab could catch the
                // widgets before they have their final places.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                images.append(page->grab().toImage());
                // The manager is destroyed at the end of this round, before the fixture declared
                // above it, so the fixture must not keep a pointer to it.
                fixture.network()->accessManager = nullptr;
            }
            return oneAboveTheOther(sideBySide(images[0], images[1]),
                                    sideBySide(images[2], images[3]));
        };
        // Returns a message when something failed and an empty string otherwise.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            "pictures", "intro_page.png", [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Creates the QApplication that widgets need. The include after it is required because a class
// with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(IntroPageTest)
#include "tst_intro_page.moc"
