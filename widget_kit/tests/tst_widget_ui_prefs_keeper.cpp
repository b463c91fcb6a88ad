/*
 * Tests how window geometry and other user interface preferences are stored and restored. The
 * cases attach a keeper to a window, drive the window by showing, moving, hiding or closing it,
 * and then read the result from QSettings, from UiPrefs or from the keeper's event signal. They
 * share one settings store under a test name, which is emptied before each case. Expected
 * rectangles are computed from the primary screen, so the cases do not depend on its exact size.
 */
#include "generous_wait.h"
#include "ui_prefs/ui_prefs.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

namespace {

// Looks at the first argument of each recorded signal, so the spy must watch a signal that carries
// a UiPrefsEvent there.
int countOf(const QSignalSpy& spy, UiPrefsEvent::Kind kind)
{
    int count = 0;
    for (const QList<QVariant>& arguments : spy)
        count += arguments.at(0).value<UiPrefsEvent>().kind == kind ? 1 : 0;
    return count;
}

// The area without task bars and the like; its top left corner need not be at 0, 0, hence the
// offsets in the cases.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Integer division drops a half pixel. With an available area of 1920 x 1040 at 0, 0, a size of
// 400 x 300 lands at 760, 370.
QRect centred(const QSize& size)
{
    const QRect a = available();
    return QRect(QPoint(a.left() + (a.width() - size.width()) / 2,
                        a.top() + (a.height() - size.height()) / 2),
                 size);
}

// Every write replaces the store file, so a new inode tells one happened.
ino_t storeInode()
{
    // The result is 0 when the file cannot be examined, for instance because it does not exist
    // yet.
    struct stat status
    {};
    return stat(QFile::encodeName(QSettings().fileName()).constData(), &status) == 0 ? status.st_ino
                                                                                     : 0;
}

} // namespace

// Each slot is one case, and a slot ending in _data supplies the rows for the case of the same
// name. Keepers are created with the window as parent and so go away with it.
class WidgetUiPrefsKeeperTest : public QObject
{
    Q_OBJECT

private slots:
    // The names come first, because a default-constructed QSettings derives its file from them and
    // every case relies on that file. The event type is registered so that the signal spies can
    // record it.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmere Test"));
        QCoreApplication::setApplicationName(QStringLiteral("ui-prefs-test"));
        qRegisterMetaType<UiPrefsEvent>();
        // The cases need room around a 400 x 300 window.
        QVERIFY(available().width() >= 640 && available().height() >= 480);
    }

    // Runs before each case and each data row, so no row sees what an earlier one stored.
    void init() { QSettings().clear(); }

    void locations_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("group");
        QTest::newRow("profile") << "Alpha"
                                 << "profile/Alpha/UiPrefs/TestWindow";
        // An empty profile name means values shared by the whole application, kept under "common"
        // instead of "profile".
        QTest::newRow("application-wide") << ""
                                          << "common/UiPrefs/TestWindow";
        // The slash is percent-encoded; left as it is, QSettings would take it for a separator and
        // open one more level of groups.
        QTest::newRow("slash in the profile name") << "a/b"
                                                   << "profile/a%2Fb/UiPrefs/TestWindow";
    }

    void locations()
    {
        QFETCH(QString, profile);
        QFETCH(QString, group);
        QWidget window;
        new WidgetUiPrefsKeeper(profile, QStringLiteral("TestWindow"), QSize(400, 300),
                                QSize(100, 100), &window);
        window.show();
        // Hiding a window that has been shown makes the keeper save, so the values can be read
        // straight away without waiting for the timer.
        window.hide();
        QCOMPARE(UiPrefs(profile, QStringLiteral("TestWindow")).group(), group);
        QSettings settings;
        QCOMPARE(settings.value(group + "/geometry").toRect(), window.geometry());
        QVERIFY(settings.contains(group + "/windowState"));
        // With a profile, nothing may be written outside the "profile" group.
        if (!profile.isEmpty())
            QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("profile")});
        settings.beginGroup(QStringLiteral("profile"));
        // One group for the rows with a profile, none for the application-wide row.
        QVERIFY(settings.childGroups().size() <= 1);
    }

    // The second argument of each getter is the default: 7 comes back while nothing is stored, 42
    // once it is, and 7 again for another profile, which must not see the values of the first.
    void valuesRoundTrip()
    {
        const UiPrefs prefs(QStringLiteral("Alpha"), QStringLiteral("Splitter"));
        QCOMPARE(prefs.intValue(QStringLiteral("width"), 7), 7);
        prefs.setIntValue(QStringLiteral("width"), 42);
        prefs.setBoolValue(QStringLiteral("visible"), true);
        prefs.setStringValue(QStringLiteral("pane"), QStringLiteral("rooms"));
        QCOMPARE(prefs.intValue(QStringLiteral("width"), 7), 42);
        QCOMPARE(prefs.boolValue(QStringLiteral("visible"), false), true);
        QCOMPARE(prefs.stringValue(QStringLiteral("pane"), QString()), QStringLiteral("rooms"));
        QCOMPARE(UiPrefs(QStringLiteral("Beta"), QStringLiteral("Splitter"))
                     .intValue(QStringLiteral("width"), 7),
                 7);
    }

    // The stored text is what an INI file holds. It is read back as a string, so the comparison
    // must find the text "42" equal to the number 42 and "true" equal to the boolean.
    void theSameValueLeavesTheStoreAlone_data()
    {
        QTest::addColumn<QString>("storedText");
        QTest::addColumn<QVariant>("sameValue");
        QTest::addColumn<QVariant>("otherValue");
        QTest::newRow("number") << "42" << QVariant(42) << QVariant(43);
        QTest::newRow("boolean") << "true" << QVariant(true) << QVariant(false);
        QTest::newRow("text") << "left" << QVariant(QStringLiteral("left"))
                              << QVariant(QStringLiteral("right"));
    }

    // As a start does it, setting again what the store holds from the last run.
    void theSameValueLeavesTheStoreAlone()
    {
        QFETCH(QString, storedText);
        QFETCH(QVariant, sameValue);
        QFETCH(QVariant, otherValue);
        const UiPrefs prefs(QStringLiteral("Alpha"), QStringLiteral("TestWindow"));
        {
            // Written past QSettings, so that the value is plain text from a file and not a typed
            // value still in memory. The block closes the file before it is looked at.
            QFile file(QSettings().fileName());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // In the INI format the first group becomes the section and the deeper ones are joined
            // by backslashes, so this is the key "key" in the group
            // profile/Alpha/UiPrefs/TestWindow.
            file.write("[profile]\nAlpha\\UiPrefs\\TestWindow\\key=" + storedText.toUtf8() + "\n");
        }
        const ino_t before = storeInode();
        // An inode of 0 would mean no file, and the comparisons below would prove nothing.
        QVERIFY(before != 0);

        prefs.setValue(QStringLiteral("key"), sameValue);
        QCOMPARE(storeInode(), before);
        prefs.setValue(QStringLiteral("key"), otherValue);
        // The counterpart: a different value has to reach the file, which also shows that the
        // inode is a usable sign of a write.
        QVERIFY(storeInode() != before);
        QCOMPARE(prefs.value(QStringLiteral("key"), QVariant()).toString(), otherValue.toString());

        // Once more with a value that was set through UiPrefs rather than read from text.
        const ino_t rewritten = storeInode();
        prefs.setValue(QStringLiteral("key"), otherValue);
        QCOMPARE(storeInode(), rewritten);
    }

    void hideBeforeTheFirstShowWritesNothing()
    {
        QWidget window;
        new WidgetUiPrefsKeeper(QStringLiteral("Alpha"), QStringLiteral("TestWindow"), &window);
        // The events are sent by hand because a window that was never shown would not get them by
        // itself. Saving here would overwrite good stored values with a geometry nobody has seen.
        QHideEvent hide;
        QCoreApplication::sendEvent(&window, &hide);
        QCloseEvent close;
        QCoreApplication::sendEvent(&window, &close);
        window.move(10, 10);
        QCOMPARE(QSettings().allKeys(), QStringList());
    }

    // Several moves in a row must lead to a single save, made when the timer fires and not at each
    // move.
    void movesAreSavedOnceAfterTheTimer()
    {
        QWidget window;
        auto* keeper =
            new WidgetUiPrefsKeeper(QStringLiteral("Alpha"), QStringLiteral("TestWindow"),
                                    QSize(400, 300), QSize(100, 100), &window);
        QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));
        QCOMPARE(countOf(events, UiPrefsEvent::Loaded), 1);
        auto* timer = keeper->findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 500);
        // Showing the window may have started the timer already. Stopping it and clearing the spy
        // makes sure that what follows stems from the moves alone.
        timer->stop();
        events.clear();

        // The offsets run from 10, 5 to 50, 25; events are processed after each step so that the
        // keeper gets to see every move.
        for (int i = 1; i <= 5; ++i) {
            window.move(available().topLeft() + QPoint(10 * i, 5 * i));
            QCoreApplication::processEvents();
        }
        QCOMPARE(countOf(events, UiPrefsEvent::Saved), 0);
        QVERIFY(timer->isActive());
        // Emits the timeout by hand, which spares the test the wait of half a second.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(countOf(events, UiPrefsEvent::Saved), 1);
        // The saved position must be that of the last of the five moves.
        QCOMPARE(window.pos(), available().topLeft() + QPoint(50, 25));
        QCOMPARE(UiPrefs(QStringLiteral("Alpha"), QStringLiteral("TestWindow"))
                     .value(QStringLiteral("geometry"), QRect())
                     .toRect(),
                 window.geometry());
    }

    // Each case restored by the first show and, for a window that asks, just
    // before it.
    void firstShow_data()
    {
        QTest::addColumn<bool>("beforeTheShow");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QSize>("defaultSize");
        QTest::addColumn<QRect>("geometry");
        for (const bool before : {false, true}) {
            // Starts a row and fills its first column, so each use below streams only the other
            // three. The suffix keeps the row names of the two passes apart.
            const auto row = [before](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", name, before ? ", restored before the show" : "")
                       << before;
            };
            // An invalid QVariant stands for nothing stored.
            row("nothing stored: default size centred")
                << QVariant() << QSize(400, 300) << centred(QSize(400, 300));
            // The width of 5000 is cut to the available width and the height of 100 is raised to
            // 160, before the result is centred.
            row("huge default: clamped and fitted")
                << QVariant() << QSize(5000, 100) << centred(QSize(available().width(), 160));
            // The stored size is kept although its position is not: the result is 400 x 300, not
            // the default 200 x 200.
            row("stored on no screen: centred on the primary")
                << QVariant(QRect(3000, 100, 400, 300)) << QSize(200, 200)
                << centred(QSize(400, 300));
            // Starting at right - 300 with a width of 400, the window ends at right + 99, as
            // QRect::right() is left + width - 1. Moving it back by 99 gives right - 399.
            row("stored overhanging: moved back")
                << QVariant(QRect(available().right() - 300, available().top() + 20, 400, 300))
                << QSize(200, 200)
                << QRect(available().right() - 399, available().top() + 20, 400, 300);
            // The minimum of 100 x 100 counts as 160 x 160, the least any window gets.
            row("stored too small: grown to the minimum")
                << QVariant(QRect(available().left() + 10, available().top() + 10, 50, 50))
                << QSize(200, 200)
                << QRect(available().topLeft() + QPoint(10, 10), QSize(160, 160));
        }
    }

    void firstShow()
    {
        QFETCH(bool, beforeTheShow);
        QFETCH(QVariant, stored);
        QFETCH(QSize, defaultSize);
        QFETCH(QRect, geometry);
        // Stored before the keeper exists, as if left over from an earlier run.
        if (stored.isValid())
            UiPrefs(QString(), QStringLiteral("Window"))
                .setValue(QStringLiteral("geometry"), stored);
        QWidget window;
        auto* keeper = new WidgetUiPrefsKeeper(QString(), QStringLiteral("Window"), defaultSize,
                                               QSize(100, 100), &window);
        QSignalSpy events(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent);
        if (beforeTheShow) {
            // The geometry must be in place while the window is still hidden, and the show that
            // follows must leave it as it is.
            keeper->restoreBeforeFirstShow();
            QVERIFY(!window.isVisible());
            QCOMPARE(window.geometry(), geometry);
        }
        window.show();
        QCOMPARE(window.geometry(), geometry);
        // Restoring early counts as the load, so the show must not load a second time.
        QCOMPARE(countOf(events, UiPrefsEvent::Loaded), 1);
    }

    // A maximised window has to store its state together with the rectangle it had before, so that
    // it can later return to that size.
    void maximisedKeepsTheNormalGeometry()
    {
        const QRect normal(available().topLeft() + QPoint(30, 40), QSize(300, 200));
        {
            QWidget window;
            auto* keeper = new WidgetUiPrefsKeeper(QStringLiteral("Alpha"),
                                                   QStringLiteral("MainWindow"), &window);
            window.show();
            window.setGeometry(normal);
            // Saves the normal geometry now instead of waiting for the timer, so that it is in the
            // store before the window is maximised.
            QVERIFY(QMetaObject::invokeMethod(keeper, "saveStateAndGeometry"));
            window.showMaximized();
            // The window system may apply the new state with a delay, so this waits until the
            // geometry has really changed.
            QTRY_VERIFY(window.geometry() != normal);
            window.close();
        }
        const UiPrefs prefs(QStringLiteral("Alpha"), QStringLiteral("MainWindow"));
        // Whether the window was active at that moment is of no interest here, so that flag is
        // masked out.
        QCOMPARE(prefs.intValue(QStringLiteral("windowState"), 0) & ~Qt::WindowActive,
                 int(Qt::WindowMaximized));
        QCOMPARE(prefs.value(QStringLiteral("geometry"), QRect()).toRect(), normal);

        // A second window under the same name plays the next start of the program.
        QWidget window;
        new WidgetUiPrefsKeeper(QStringLiteral("Alpha"), QStringLiteral("MainWindow"), &window);
        window.show();
        QVERIFY(window.isMaximized());
    }

    // A window that came back minimised could easily be overlooked, so the stored state is not
    // applied as such.
    void storedMinimisedComesBackNormal()
    {
        const UiPrefs prefs(QString(), QStringLiteral("Window"));
        prefs.setIntValue(QStringLiteral("windowState"),
                          int(Qt::WindowMinimized | Qt::WindowActive));
        QWidget window;
        new WidgetUiPrefsKeeper(QString(), QStringLiteral("Window"), &window);
        window.show();
        QVERIFY(!window.isMinimized());
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        // Loading alone must not write: the stored flags stay as they were, though the window
        // itself is in the normal state.
        QCOMPARE(prefs.intValue(QStringLiteral("windowState"), 0),
                 int(Qt::WindowMinimized | Qt::WindowActive));
    }

    void childWidgetIsNoWindow()
    {
        QWidget parent;
        auto* child = new QWidget(&parent);
        // Has to be announced before the call; the case also fails if the message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, "Window expected");
        UiPrefs(QString(), QStringLiteral("Child")).saveGeometry(child);
        QCOMPARE(QSettings().allKeys(), QStringList());
    }
};

QTEST_MAIN(WidgetUiPrefsKeeperTest)
#include "tst_widget_ui_prefs_keeper.moc"
