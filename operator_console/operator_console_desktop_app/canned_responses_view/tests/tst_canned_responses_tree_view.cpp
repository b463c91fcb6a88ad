/*
 * Tests the canned responses tree by filling it directly instead of through a response pool. Rows
 * written as short strings become responses in a CannedResponsesTreeView inside a bare window; the
 * tests then compare the tree's shape, click or press keys in it, and read back selection,
 * expansion, focus and emitted signals. Tests that need a tree build their own fixture, so no tree
 * state passes from one to the next. The delayed toggle after a click is driven by calling the
 * click watcher's timeout by hand, which keeps the results independent of real time. The last slot
 * saves pictures.
 */
#include "canned_response.h"
#include "canned_responses_view_texts.h"
#include "generous_wait.h"
#include "impl/canned_responses_search.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/content_tree_item_widget.h"
#include "impl/tree_item_click_watcher.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using canned_responses_view_impl::abstractTreeItemType;
using canned_responses_view_impl::CannedResponsesTreeView;
using canned_responses_view_impl::ContentTreeItem;
using canned_responses_view_impl::TitleTreeItem;
using canned_responses_view_impl::TreeItemClickWatcher;

namespace {

// "owner|path|title|text" with owner 1, 2 or 3.
CannedResponse treeTestResponse(const QString& row)
{
    // The first three fields must be present, even if empty, because they are read by index; the
    // fourth falls back to "text". So "3||one" gives owner 3, an empty path, title "one" and text
    // "text".
    const QStringList parts = row.split(QLatin1Char('|'));
    // The counter is shared by the whole run, so ids are unique across fixtures, but their values
    // depend on which tests ran before. Don't expect a particular id in a test.
    static int nextId = 0;
    // Both values go into one arg() call, so a "%2" inside a title is kept as text and not
    // replaced by the response's text.
    return CannedResponse(QString::number(++nextId), CannedResponseOwnerType(parts[0].toInt()),
                          QStringLiteral("[%1]%2").arg(parts[2], parts.value(3, "text")), parts[1]);
}

// Owner 3 has no case of its own: it takes the default, as would a number outside 1 to 3.
QString treeTestGroup(const CannedResponse& response)
{
    switch (response.ownerType().value()) {
    case 1:
        return CannedResponsesViewTexts::companyGroup();
    case 2:
        return CannedResponsesViewTexts::departmentGroup();
    default:
        return CannedResponsesViewTexts::operatorGroup();
    }
}

// Folders as "Name(children)", titles by their text; content rows left out.
QString treeShape(const QTreeWidgetItem* parent)
{
    // Works depth first: a folder's children are put in the brackets after its name, and siblings
    // are joined by a space. Company holding A, which holds folder B with "one" and then title
    // "two", reads "Company(A(B(one) two))".
    QStringList children;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* child = parent->child(i);
        switch (abstractTreeItemType(child)) {
        case canned_responses_view_impl::PathTreeItemType:
            children << child->text(0) + "(" + treeShape(child) + ")";
            break;
        case canned_responses_view_impl::TitleTreeItemType:
            children << child->text(0);
            break;
        default:
            break;
        }
    }
    return children.join(' ');
}

// A tree in a plain window. The window is declared after the views, so it is destroyed first and
// takes its child tree with it while the context the tree was given still exists.
struct TreeTestFixture
{
    TreeTestFixture()
    {
        window.resize(360, 520);
        auto* layout = new QVBoxLayout(&window);
        tree = new CannedResponsesTreeView(views.context(), &window);
        layout->addWidget(tree);
    }

    // Adds rows in the given order. With expanded set, the folders above a title are opened, but
    // the title itself stays closed; tests that need its content row expand it themselves.
    void fill(const QStringList& rows, bool expanded = false)
    {
        for (const QString& row : rows) {
            const CannedResponse response = treeTestResponse(row);
            // The group text and the path are joined with nothing between them here, so the slash
            // that separates them has to come from one of the two.
            tree->addCannedResponse(response, treeTestGroup(response) + response.path(), expanded);
        }
    }

    // Gives the first item with exactly this text at any depth, or null. Callers use the result
    // unchecked, so the text must be in the tree, and should be unique if it matters which row is
    // meant.
    QTreeWidgetItem* item(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found =
            tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Keyboard focus takes effect only in an active window, hence the wait before setFocus().
    // False means the window system did not activate the window in time or the tree did not take
    // focus; tests with key presses stop there.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, generousWaitMs))
            return false;
        tree->setFocus();
        return tree->hasFocus();
    }

    ViewContextFixture views;
    QWidget window;
    CannedResponsesTreeView* tree;
};

// Builds one picture of the tree under the given palette. The fixture lives just for this call, so
// the light and the dark picture share no widgets.
QImage treePicture(MPalette* palette)
{
    TreeTestFixture fixture;
    // The window is the watcher's parent and deletes it, so the plain new needs no matching
    // delete.
    new MPaletteWatcher(palette, &fixture.window);
    fixture.window.setAutoFillBackground(true);
    fixture.window.resize(340, 440);
    fixture.fill({"1|Sales/Prices|Price list 2026|Our prices start at 10 EUR a month.",
                  "1|Sales|Discounts for schools and libraries|Ask us",
                  "3||Greeting|Hello, my name is Ann.\nHow can I help you today? I will gladly "
                  "look into your order, your invoice or anything else.",
                  "3||Goodbye|Thank you for chatting with us."},
                 true);
    fixture.item("Greeting")->setExpanded(true);
    // The cast holds because the fixture's constructor installed a QVBoxLayout. Index 0 puts the
    // search field above the tree.
    static_cast<QBoxLayout*>(fixture.window.layout())
        ->insertWidget(0, new canned_responses_view_impl::CannedResponsesSearch(&fixture.window));
    fixture.tree->setCurrentItem(fixture.item("Prices"));
    fixture.window.show();
    // Layout has to be finished before visualItemRect() is asked below, or the pointer would be
    // placed by outdated row positions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QRect hovered = fixture.tree->visualItemRect(fixture.item("Goodbye"));
    // Moves the real pointer over "Goodbye" for the hover colour. The row's rectangle is in
    // viewport coordinates, so it is mapped from the viewport and not from the tree.
    QCursor::setPos(fixture.tree->viewport()->mapToGlobal(hovered.center()));
    QImage image = fixture.window.grab().toImage();
    // Changes no pixels, just how they are counted: a 340 x 440 window grabbed at ratio 2 stays
    // 680 x 880 pixels and is then drawn at that size.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table of
// rows for the slot of the same name without the ending.
class CannedResponsesTreeViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so their widgets are created with the application style already
    // in place.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void pathBuilding_data()
    {
        QTest::addColumn<QStringList>("responses");
        QTest::addColumn<QString>("shape");
        QTest::newRow("A/B and A share folder A")
            << QStringList{"1|A/B|one", "1|A|two"} << "Company(A(B(one) two))";
        // Empty parts between, before and after slashes make no folder: "/A//B/" gives just A and
        // B.
        QTest::newRow("repeated and outer slashes")
            << QStringList{"1|/A//B/|one"} << "Company(A(B(one)))";
        QTest::newRow("empty path under its group") << QStringList{"3||one"} << "Operator(one)";
        // Groups appear in the order of their first response, not by owner number. "five" comes
        // last in the list but joins the existing folder X, behind "two".
        QTest::newRow("groups and titles in pool order")
            << QStringList{"3||one", "1|X|two", "1||three", "2|Y|four", "1|X|five"}
            << "Operator(one) Company(X(two five) three) Department(Y(four))";
        QTest::newRow("same folder name in two groups")
            << QStringList{"1|A|one", "3|A|two"} << "Company(A(one)) Operator(A(two))";
        QTest::newRow("folder names are case-sensitive")
            << QStringList{"1|a|one", "1|A|two"} << "Company(a(one) A(two))";
    }
    void pathBuilding()
    {
        QFETCH(QStringList, responses);
        QFETCH(QString, shape);
        TreeTestFixture fixture;
        fixture.fill(responses);
        QCOMPARE(treeShape(fixture.tree->invisibleRootItem()), shape);
        // Ids made by treeTestResponse() are decimal numbers, so this text can't match one by
        // accident.
        QCOMPARE(fixture.tree->findTitleItem("no such id"), nullptr);
    }

    // A selected title reports the path its response was added under, without the title; a
    // selected folder includes its own name. A title directly under its group keeps the trailing
    // slash, "Operator/", while the group row itself gives "Department" without one.
    void selectedPath_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("path");
        QTest::newRow("title with empty path") << "3||one"
                                               << "one"
                                               << "Operator/";
        QTest::newRow("nested title") << "1|Sales/Prices|one"
                                      << "one"
                                      << "Company/Sales/Prices";
        QTest::newRow("nested folder") << "1|Sales/Prices|one"
                                       << "Prices"
                                       << "Company/Sales/Prices";
        QTest::newRow("group") << "2|Sales|one"
                               << "Department"
                               << "Department";
        QTest::newRow("nothing selected") << "1|Sales|one"
                                          << ""
                                          << "";
    }
    void selectedPath()
    {
        QFETCH(QString, response);
        QFETCH(QString, selected);
        QFETCH(QString, path);
        TreeTestFixture fixture;
        fixture.fill({response}, true);
        if (!selected.isEmpty())
            fixture.item(selected)->setSelected(true);
        QCOMPARE(fixture.tree->selectedPath(), path);
    }

    // The current title gives its response's text without the bracketed title; a current folder
    // gives an empty string.
    void currentText()
    {
        TreeTestFixture fixture;
        fixture.fill({"1|A|one|the text"}, true);
        fixture.tree->setCurrentItem(fixture.item("one"));
        QCOMPARE(fixture.tree->currentCannedResponseText(), "the text");
        fixture.tree->setCurrentItem(fixture.item("A"));
        QCOMPARE(fixture.tree->currentCannedResponseText(), "");
    }

    void foreignItemType()
    {
        QTreeWidgetItem foreign(7);
        // Has to be announced before the call that logs it. The test also fails if the message
        // does not come, so this checks the logging too.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled AbstractTreeItemType: 7");
        QCOMPARE(abstractTreeItemType(&foreign), canned_responses_view_impl::NoTreeItem);
        QCOMPARE(abstractTreeItemType(nullptr), canned_responses_view_impl::NoTreeItem);
    }

    void doubleClick_data()
    {
        QTest::addColumn<bool>("secondClickInTime");
        QTest::addColumn<bool>("startExpanded");
        QTest::newRow("in time, collapsed") << true << false;
        QTest::newRow("in time, expanded") << true << true;
        QTest::newRow("late, collapsed") << false << false;
        QTest::newRow("late, expanded") << false << true;
    }
    // One click on a title waits before toggling, so that a double click can send the text
    // instead. In time, the pending toggle is dropped and the text sent once; late, the two clicks
    // count as separate toggles and nothing is sent.
    void doubleClick()
    {
        QFETCH(bool, secondClickInTime);
        QFETCH(bool, startExpanded);
        TreeTestFixture fixture;
        fixture.fill({"1||one|hello"}, true);
        QTreeWidgetItem* title = fixture.item("one");
        title->setExpanded(startExpanded);
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window, generousWaitMs));
        TreeItemClickWatcher* watcher = fixture.tree->clickWatcher();
        QSignalSpy sent(fixture.tree, &CannedResponsesTreeView::sendCannedResponseTextRequested);
        // Stays valid through the test, since the title's content row opens below it and does not
        // move the title.
        const QPoint at = fixture.tree->visualItemRect(title).center();
        // Records the state after each toggle that fires. Starting collapsed with a late second
        // click gives true, then false.
        QList<bool> expansions;

        QTest::mouseClick(fixture.tree->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(watcher->isTogglePending());
        if (!secondClickInTime) {
            // Stands in for the timer running out between the clicks.
            watcher->onToggleTimeout();
            expansions << title->isExpanded();
        }
        QTest::mouseDClick(fixture.tree->viewport(), Qt::LeftButton, {}, at);
        // Also guards the in-time case: a toggle left pending by the double click would fire here,
        // and the list checked below would no longer be empty.
        if (watcher->isTogglePending()) {
            watcher->onToggleTimeout();
            expansions << title->isExpanded();
        }

        if (secondClickInTime) {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().first().toString(), "hello");
            QVERIFY(expansions.isEmpty());
        } else {
            QCOMPARE(sent.size(), 0);
            QCOMPARE(expansions, (QList<bool>{!startExpanded, startExpanded}));
        }
        QCOMPARE(title->isExpanded(), startExpanded);
    }

    void clickTogglesFolderLater()
    {
        TreeTestFixture fixture;
        fixture.fill({"1|A|one"});
        fixture.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window, generousWaitMs));
        QTreeWidgetItem* group = fixture.item("Company");
        QTest::mouseClick(fixture.tree->viewport(), Qt::LeftButton, {},
                          fixture.tree->visualItemRect(group).center());
        // The click alone changes nothing yet; the folder opens when the timeout is called.
        QVERIFY(!group->isExpanded());
        fixture.tree->clickWatcher()->onToggleTimeout();
        QVERIFY(group->isExpanded());
        // A double click on a folder sends nothing and leaves nothing pending.
        QSignalSpy sent(fixture.tree, &CannedResponsesTreeView::sendCannedResponseTextRequested);
        emit fixture.tree->itemDoubleClicked(group, 0);
        QCOMPARE(sent.size(), 0);
        QVERIFY(!fixture.tree->clickWatcher()->isTogglePending());
    }

    // With both titles expanded the rows are Company, one, its content, two, its content. An empty
    // "to" means that the target depends on how many rows fit on a page, so just the kind of row
    // is checked.
    void verticalMovesSkipContentRows_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Down over an expanded title's content") << int(Qt::Key_Down) << "one"
                                                               << "two";
        QTest::newRow("Up over the content above") << int(Qt::Key_Up) << "two"
                                                   << "one";
        QTest::newRow("Down from the group") << int(Qt::Key_Down) << "Company"
                                             << "one";
        QTest::newRow("Down from the last title stays") << int(Qt::Key_Down) << "two"
                                                        << "two";
        // The last row is the content of "two", where the current item may not go. The move is
        // then dropped altogether: the current item stays on "one" and does not settle on "two".
        QTest::newRow("End stays off the last content row") << int(Qt::Key_End) << "one"
                                                            << "one";
        QTest::newRow("Home") << int(Qt::Key_Home) << "two"
                              << "Company";
        QTest::newRow("PageDown stays off content rows") << int(Qt::Key_PageDown) << "Company"
                                                         << "";
        QTest::newRow("PageUp stays off content rows") << int(Qt::Key_PageUp) << "two"
                                                       << "";
    }
    void verticalMovesSkipContentRows()
    {
        QFETCH(int, key);
        QFETCH(QString, from);
        QFETCH(QString, to);
        TreeTestFixture fixture;
        fixture.fill({"1||one", "1||two"}, true);
        fixture.item("one")->setExpanded(true);
        fixture.item("two")->setExpanded(true);
        QVERIFY(fixture.showActive());
        fixture.tree->setCurrentItem(fixture.item(from));
        QTest::keyClick(fixture.tree, Qt::Key(key));
        QTreeWidgetItem* current = fixture.tree->currentItem();
        QVERIFY(current);
        QVERIFY(abstractTreeItemType(current) != canned_responses_view_impl::ContentTreeItemType);
        if (!to.isEmpty())
            QCOMPARE(current->text(0), to);
    }

    // Return expands a closed title, makes its content row current and moves the focus into that
    // row's widget. The vertical keys skip content rows, so this gives the keyboard a way into
    // them.
    void returnOnTitleFocusesItsRow()
    {
        TreeTestFixture fixture;
        fixture.fill({"1||one"}, true);
        QTreeWidgetItem* title = fixture.item("one");
        QVERIFY(!title->isExpanded());
        QVERIFY(fixture.showActive());
        fixture.tree->setCurrentItem(title);
        QTest::keyClick(fixture.tree, Qt::Key_Return);
        QVERIFY(title->isExpanded());
        ContentTreeItem* content = static_cast<TitleTreeItem*>(title)->contentItem();
        QVERIFY(content->itemWidget());
        QCOMPARE(fixture.tree->currentItem(), content);
        // No current room: Copy is the row's way in.
        QCOMPARE(QApplication::focusWidget(), content->itemWidget()->copyButton());
    }

    // Unlike a click, Return toggles a folder at once, with no timeout to call, and leaves the
    // focus in the tree.
    void returnOnFolderToggles()
    {
        TreeTestFixture fixture;
        fixture.fill({"1|A|one"}, false);
        QVERIFY(fixture.showActive());
        fixture.tree->setCurrentItem(fixture.item("A"));
        QTest::keyClick(fixture.tree, Qt::Key_Return);
        QVERIFY(fixture.item("A")->isExpanded());
        QTest::keyClick(fixture.tree, Qt::Key_Return);
        QVERIFY(!fixture.item("A")->isExpanded());
        QVERIFY(fixture.tree->hasFocus());
    }

    // A title's row widget is created when the title is first expanded, so unopened titles cost
    // none. Collapsing keeps it: the second expansion must show the same object.
    void contentWidgetsAreMadeOnFirstExpand()
    {
        TreeTestFixture fixture;
        fixture.fill({"1||one", "1||two"}, true);
        auto* one = static_cast<TitleTreeItem*>(fixture.item("one"));
        auto* two = static_cast<TitleTreeItem*>(fixture.item("two"));
        QVERIFY(!one->contentItem()->itemWidget());
        one->setExpanded(true);
        QVERIFY(one->contentItem()->itemWidget());
        QVERIFY(!two->contentItem()->itemWidget());
        auto* made = one->contentItem()->itemWidget();
        one->setExpanded(false);
        one->setExpanded(true);
        QCOMPARE(one->contentItem()->itemWidget(), made);
    }

    // The tree draws no background of its own: the pane's shows around and
    // under its rows.
    void thePanesBackgroundShowsThrough()
    {
        TreeTestFixture fixture;
        fixture.window.setAutoFillBackground(true);
        QPalette palette = fixture.window.palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x80, 0x34));
        fixture.window.setPalette(palette);
        fixture.window.show();
        const QImage image = fixture.window.grab().toImage();
        // A spot in the empty tree, 20 pixels in from its lower left corner and so clear of its
        // edges. The tree is a direct child of the window, so its geometry is already in the
        // grabbed window's coordinates.
        const QPoint empty = fixture.tree->geometry().bottomLeft() + QPoint(20, -20);
        QCOMPARE(image.pixelColor(empty).name(), QStringLiteral("#128034"));
    }

    // Pictures for a person to look at: groups, folders, an expanded title with
    // its row, the current row and the hover colour; light and dark, ratio 1
    // above ratio 2.
    void pictures()
    {
        // The helper returns a description of what went wrong, or an empty string on success. The
        // pixels are not compared with anything.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("canned_responses_tree.png"),
            [] { return lightAndDarkSheet(&treePicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output must be included
// after the class for its meta-object code to be built.
QTEST_MAIN(CannedResponsesTreeViewTest)
#include "tst_canned_responses_tree_view.moc"
