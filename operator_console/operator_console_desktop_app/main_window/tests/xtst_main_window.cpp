/*
 * Tests the main window on a real screen: the size it takes from the settings and writes back, the
 * options it docks for its own profile, and how it looks. Each test builds its own fixture, with a
 * callback where the profile needs settings of its own, and waits until the window is exposed
 * before it acts. Requests for the options come from the keyboard or through the profile, and the
 * result is looked up among the window's child widgets.
 */
#include "config.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "model.h"
#include "profile.h"
#include "view_context.h"

#include "generous_wait.h"
#include "graphics/dpi_info.h"
#include "internationalization/tr.h"
#include "mstyle/m_style.h"
#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/options_page.h"
#include "options_widget/options_widget.h"
#include "palette_settings/palette_config.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QSettings>
#include <QTest>

namespace {

// The window as the operator first sees it: offline, the intro page inviting
// to log in; or logged in with two chats, the second current.
QImage windowPicture(bool dark, bool loggedIn)
{
    // The system's own mode is switched off, or the machine's setting could decide between light
    // and dark.
    MainWindowFixture fixture([dark](Profile* profile) {
        PaletteConfig palette = PaletteConfig::getFrom(profile);
        palette.m_useSystemMode = false;
        palette.m_isDarkMode = dark;
        palette.saveTo(profile);
    });
    if (loggedIn) {
        fixture.logIn(10);
        fixture.createRoom(100);
        fixture.createRoom(101);
        fixture.context()->setCurrentRoomId(101);
    }
    MainWindow* window = fixture.window();
    window->resize(860, 560);
    // A null image stands for a window that never came up in time.
    if (!QTest::qWaitForWindowExposed(window, generousWaitMs))
        return QImage();
    // Layout and painting caused by the resize run here, before the picture is taken.
    QCoreApplication::processEvents();
    return window->grab().toImage();
}

} // namespace

class MainWindowOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        // Fixed, so that the texts in the pictures do not depend on the machine's language.
        Tr::setCurrentLanguageId(Tr::English);
    }

    void geometryComesFromTheProfilesStore_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("expected");
        // A default QSize is -1 by -1 and so not valid; the test takes it as nothing to store.
        QTest::newRow("nothing stored") << QSize() << QSize(1024, 600);
        QTest::newRow("stored") << QSize(900, 500) << QSize(900, 500);
        // Both directions are raised to the minimum: 200 by 100 becomes 512 by 300.
        QTest::newRow("below the minimum") << QSize(200, 100) << QSize(512, 300);
    }
    void geometryComesFromTheProfilesStore()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, expected);
        MainWindowFixture fixture([stored](Profile* profile) {
            // The same key that geometryIsStoredPerProfile() reads back. The position of 40, 40
            // only completes the rectangle and is not checked.
            if (stored.isValid())
                QSettings().setValue(QStringLiteral("profile/") + profile->profileName() +
                                         QStringLiteral("/UiPrefs/MainWindowImpl/geometry"),
                                     QRect(QPoint(40, 40), stored));
        });
        QWidget* window = fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(window, generousWaitMs));
        // The rows hold sizes before scaling, so they are scaled for the window's screen before
        // the comparison.
        const DpiInfo dpi(window);
        QCOMPARE(window->size(),
                 QSize(dpi.scaled(expected.width()), dpi.scaled(expected.height())));
    }

    void geometryIsStoredPerProfile()
    {
        MainWindowFixture fixture;
        QWidget* window = fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(window, generousWaitMs));
        window->resize(700, 450);
        // The window system may carry out a resize later, so the size is waited for before the
        // window is hidden.
        QTRY_COMPARE(window->size(), QSize(700, 450));
        // The settings are read right after this with no event loop between, so hiding has to
        // store the geometry at once.
        window->hide();
        const QString group = QStringLiteral("profile/") + fixture.profileName() +
                              QStringLiteral("/UiPrefs/MainWindowImpl");
        QCOMPARE(QSettings().value(group + QStringLiteral("/geometry")).toRect().size(),
                 QSize(700, 450));
    }

    void ctrlODocksTheOptionsOfItsProfile()
    {
        MainWindowFixture fixture;
        QWidget* window = fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(window, generousWaitMs));
        // The shortcut works in the active window only, which a loaded machine delays.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, generousWaitMs));
        // No options exist before the key press, so the widget found after it was made by the
        // shortcut.
        QVERIFY(!window->findChild<OptionsWidget*>());
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        // The key event is delivered within keyClick(), so the widget has to exist by now; only
        // its becoming visible is waited for.
        auto* widget = window->findChild<OptionsWidget*>();
        QVERIFY(widget);
        QCOMPARE(widget->profile(), fixture.profile());
        QTRY_VERIFY(widget->isVisible());
    }

    void pageRequestOfItsProfileOpensThatPage()
    {
        MainWindowFixture fixture;
        QWidget* window = fixture.window();
        QVERIFY(QTest::qWaitForWindowExposed(window, generousWaitMs));
        // The page is named by the class name of its config section, the same text that the page
        // found below reports.
        fixture.profile()->showOptionsWidget(QStringLiteral("NetworkProxyConfig"));
        auto* widget = window->findChild<OptionsWidget*>();
        QVERIFY(widget);
        OptionsPage* current = widget->impl()->tabBarScrollArea()->tabBar()->currentOptionsPage();
        QVERIFY(current);
        QCOMPARE(current->configSectionClassName(), QStringLiteral("NetworkProxyConfig"));
    }

    // Each window docks the options of its own profile only, whoever asks.
    void pageRequestOfAnotherProfileIsIgnored_data()
    {
        QTest::addColumn<bool>("throughThisWindowsProfile");
        QTest::newRow("asked by the other profile") << false;
        QTest::newRow("naming the other profile") << true;
    }
    void pageRequestOfAnotherProfileIsIgnored()
    {
        QFETCH(bool, throughThisWindowsProfile);
        MainWindowFixture fixture;
        MainWindowFixture other;
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window(), generousWaitMs));
        QVERIFY(QTest::qWaitForWindowExposed(other.window(), generousWaitMs));
        const QString page = QStringLiteral("NetworkProxyConfig");
        // Sent by this window's profile but naming the other, so that the argument is tested apart
        // from the sender. In the other row the request comes wholly from the other profile.
        if (throughThisWindowsProfile)
            emit fixture.profile()->showOptionsWidgetRequested(other.profile(), page);
        else
            other.profile()->showOptionsWidget(page);
        // Anything queued is delivered first; otherwise a widget still to come would pass for
        // none.
        QCoreApplication::processEvents();
        QVERIFY(!fixture.window()->findChild<OptionsWidget*>());
        // The other window hears only its own profile.
        auto* docked = other.window()->findChild<OptionsWidget*>();
        // Asked by its own profile, the other window docks its options; when only named in this
        // profile's signal, it docks nothing, and neither window has any.
        QCOMPARE(docked != nullptr, !throughThisWindowsProfile);
        if (docked)
            QCOMPARE(docked->profile(), other.profile());
    }

    // For a person to look at: light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("main_window.png"), [] {
                // Offline in the upper row, logged in below. Each of the four pictures comes from
                // a window and profile of its own.
                return oneAboveTheOther(
                    sideBySide(windowPicture(false, false), windowPicture(true, false)),
                    sideBySide(windowPicture(false, true), windowPicture(true, true)));
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(MainWindowOnScreenTest)
#include "xtst_main_window.moc"
