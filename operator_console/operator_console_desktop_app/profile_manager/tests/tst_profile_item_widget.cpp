/*
 * Tests a profile's row, its context menu and its delete confirmation against a real
 * configuration, with a recording needs object in place of the program. Each test sets profiles
 * open or closed first and then builds the widgets, since the expected states depend on how many
 * profiles exist and are open. The actions are triggered directly, and the results are read from
 * the configuration, the labels and the recorded calls.
 */
#include "generous_wait.h"
#include "impl/profile_item_widget.h"
#include "profile_manager_fixture.h"

#include "application_config.h"
#include "maction/m_action.h"
#include "mcheck_box/m_check_box.h"
#include "profile.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <memory>

using profile_manager_impl::ProfileDeleteConfirmationBox;
using profile_manager_impl::ProfileItemContextMenu;
using profile_manager_impl::ProfileItemWidget;

namespace profile_item_test {

// Searches submenus as well, since findChildren() is recursive, and returns the first action with
// exactly this text, or null. A text that occurs twice, such as "Delete", needs another way of
// finding it.
QAction* actionOf(const QObject* menu, const QString& text)
{
    for (QAction* action : menu->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The expected enabled states for one data row. The table fills them by position, so the order of
// the fields must match the initialisers in lastOpenProfile_data().
struct MenuState
{
    bool switchEnabled;
    bool closeOrOpenEnabled;
    bool deleteEnabled;
    bool showWindowEnabled;
};

} // namespace profile_item_test

// Lets the struct travel through addColumn() and QFETCH. The macro has to stand outside any
// namespace and before the first use of the type in a QVariant.
Q_DECLARE_METATYPE(profile_item_test::MenuState)

using namespace profile_item_test;

class ProfileItemWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_config = makeProfileManagerTestConfig(QStringLiteral("profile_item_widget"));
    }
    // Runs before each test function and each data row, so no profile of an earlier case affects
    // the counts.
    void init() { deleteEveryProfile(m_config.get()); }
    void cleanupTestCase() { m_config.reset(); }

    // Two rules meet in this table: the last open profile can be neither closed nor deleted, and
    // the only profile cannot be deleted even when closed. With A open and B closed, A has switch,
    // close and delete disabled, while B has all three enabled; with both open, B has everything
    // enabled.
    void lastOpenProfile_data()
    {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QString>("row");
        QTest::addColumn<MenuState>("state");
        QTest::newRow("one, open")
            << QStringList{"A"} << QStringList{} << "A" << MenuState{false, false, false, true};
        QTest::newRow("one, closed")
            << QStringList{} << QStringList{"A"} << "A" << MenuState{true, true, false, false};
        QTest::newRow("two, the open one")
            << QStringList{"A"} << QStringList{"B"} << "A" << MenuState{false, false, false, true};
        QTest::newRow("two, the closed one")
            << QStringList{"A"} << QStringList{"B"} << "B" << MenuState{true, true, true, false};
        QTest::newRow("two open") << QStringList{"A", "B"} << QStringList{} << "B"
                                  << MenuState{true, true, true, true};
    }
    void lastOpenProfile()
    {
        QFETCH(QStringList, open);
        QFETCH(QStringList, closed);
        QFETCH(QString, row);
        QFETCH(MenuState, state);
        for (const QString& name : open)
            m_config->getOrCreateProfile(name)->setActive(true);
        for (const QString& name : closed)
            m_config->getOrCreateProfile(name)->setActive(false);
        RecordingProfileManagerNeeds needs;
        ProfileItemWidget item(&needs, row, nullptr);
        QCOMPARE(item.activeSwitch()->isEnabled(), state.switchEnabled);
        const bool isOpen = open.contains(row);
        QCOMPARE(item.activeSwitch()->isChecked(), isOpen);
        QCOMPARE(item.activeSwitch()->toolTip(), isOpen ? "Close" : "Open");
        QCOMPARE(item.nameLabel()->text(), isOpen ? row : row + " - Closed");

        // Declared after its parent, item, so that it is destroyed first. The other way round, the
        // parent would try to delete an object on the stack.
        ProfileItemContextMenu menu(&needs, row, &item);
        QAction* closeOrOpen = actionOf(&menu, isOpen ? "Close" : "Open");
        QVERIFY(closeOrOpen);
        QCOMPARE(closeOrOpen->isEnabled(), state.closeOrOpenEnabled);
        // The delete entry is a submenu, so its enabled state sits on the box's menuAction() and
        // not on an action of the menu itself.
        QCOMPARE(menu.findChild<ProfileDeleteConfirmationBox*>()->menuAction()->isEnabled(),
                 state.deleteEnabled);
        QCOMPARE(actionOf(&menu, "Show profile window")->isEnabled(), state.showWindowEnabled);
    }

    void switchAndMenuActOnTheProfile()
    {
        // A stays open throughout, so B is never the last open profile and can be closed again at
        // the end.
        m_config->getOrCreateProfile("A")->setActive(true);
        Profile* b = m_config->getOrCreateProfile("B");
        b->setActive(false);
        RecordingProfileManagerNeeds needs;
        ProfileItemWidget item(&needs, "B", nullptr);
        QCOMPARE(item.loginInfoLabel()->text(), "demo / B");
        item.activeSwitch()->setChecked(true);
        QVERIFY(b->isActive());
        QCOMPARE(item.nameLabel()->text(), "B");

        // Built only after the switch has opened B, because the test looks for "Close", which a
        // closed profile's menu offers as "Open".
        ProfileItemContextMenu menu(&needs, "B", &item);
        actionOf(&menu, "Options...")->trigger();
        actionOf(&menu, "Show profile window")->trigger();
        QCOMPARE(needs.calls, QStringList({"options B", "window B"}));
        actionOf(&menu, "Close")->trigger();
        QVERIFY(!b->isActive());
        QCOMPARE(item.nameLabel()->text(), "B - Closed");
    }

    void clicksShowTheMenu()
    {
        m_config->getOrCreateProfile("A")->setActive(true);
        m_config->getOrCreateProfile("B")->setActive(false);
        RecordingProfileManagerNeeds needs;
        QWidget window;
        auto* open = new ProfileItemWidget(&needs, "A", &window);
        auto* closed = new ProfileItemWidget(&needs, "B", &window);
        closed->move(0, 60);
        window.resize(300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));

        // An open profile's menu comes through the program's context-menu request.
        QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(needs.calls, QStringList({"menu A"}));
        // Popped up, a menu moves into an overlay over its window.
        const auto menus = [] {
            // Counts over the whole application, because a menu moved to an overlay is no longer
            // found among the row's children.
            int count = 0;
            for (QWidget* widget : QApplication::allWidgets())
                count += qobject_cast<ProfileItemContextMenu*>(widget) ? 1 : 0;
            return count;
        };
        // The left click on the open row has only called the needs object, which records the
        // request and shows nothing.
        QCOMPARE(menus(), 0);
        // Plays the program's part: this is the context-menu request that a real needs object
        // would send in answer to popupContextMenuAtCursor().
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 10),
                                  open->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(open, &request);
        QCOMPARE(menus(), 1);

        QTest::mouseClick(closed, Qt::LeftButton, {}, QPoint(20, 10));
        // The closed row brings its menu up by itself: the recorded calls stay at one while the
        // menus go from one to two, the first still being counted.
        QCOMPARE(needs.calls.size(), 1);
        QCOMPARE(menus(), 2);
    }

    void deleteConfirmation()
    {
        // A second profile has to exist, as the only one cannot be deleted.
        m_config->getOrCreateProfile("A");
        m_config->getOrCreateProfile("<i>x")->setActive(false);
        ProfileDeleteConfirmationBox box("<i>x", nullptr);
        const auto* row = box.findChild<QLabel*>();
        QVERIFY(row);
        QCOMPARE(row->textFormat(), Qt::RichText);
        QTextDocument shown;
        // Rendering the rich text gives what the user reads. If the name were put in unescaped,
        // "<i>" would vanish from the plain text and turn the rest italic.
        shown.setHtml(row->text());
        QCOMPARE(shown.toPlainText(),
                 "Delete Profile?\nThe profile <i>x will be deleted along with "
                 "all its settings.\nAre you sure?");
        // The name is no markup: nothing in the question is italic.
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().fontItalic());
        }
        QVERIFY(box.menuAction()->isEnabled());
        // The box's own action, the row in the parent menu, is titled "Delete" too.
        const QList<QAction*> actions = box.findChildren<QAction*>();
        // Looks for the destructive action instead of the text, which would match two actions.
        const auto confirm = std::find_if(actions.begin(), actions.end(), &MAction::isDestructive);
        QVERIFY(confirm != actions.end());
        QVERIFY(*confirm != box.menuAction());
        (*confirm)->trigger();
        QVERIFY(!m_config->findProfile("<i>x"));
        QVERIFY(m_config->findProfile("A"));
    }

    // The row and the menu outlive their profile here. Their actions must neither call the needs
    // object nor, through "Open", bring the deleted profile back, which the last check covers.
    void actionsOfAGoneProfileDoNothing()
    {
        m_config->getOrCreateProfile("A");
        m_config->getOrCreateProfile("B")->setActive(false);
        RecordingProfileManagerNeeds needs;
        ProfileItemWidget item(&needs, "B", nullptr);
        ProfileItemContextMenu menu(&needs, "B", &item);
        m_config->deleteProfile("B");
        actionOf(&menu, "Options...")->trigger();
        actionOf(&menu, "Open")->trigger();
        QVERIFY(needs.calls.isEmpty());
        QVERIFY(!m_config->findProfile("B"));
    }

private:
    // One configuration serves all the tests; it is built in initTestCase() and emptied by init().
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(ProfileItemWidgetTest)
#include "tst_profile_item_widget.moc"
