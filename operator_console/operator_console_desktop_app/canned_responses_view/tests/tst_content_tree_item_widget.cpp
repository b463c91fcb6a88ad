/*
 * Drives the content row of a canned response inside a real tree: which buttons it shows, when
 * they can be used, what a click emits and how the keyboard moves the focus. Most of the tests
 * build their own fixture, which adds one response, expands its title and takes the row from it;
 * tests of the current room then log in and create a room through the fixture's context. The last
 * tests use the preview text widget alone, without a tree.
 */
#include "canned_response.h"
#include "canned_responses_view_texts.h"
#include "generous_wait.h"
#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/content_tree_item_widget.h"
#include "impl/content_tree_item_widget_text.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using canned_responses_view_impl::CannedResponsesTreeView;
using canned_responses_view_impl::ContentTreeItemWidget;
using canned_responses_view_impl::ContentTreeItemWidgetText;
using canned_responses_view_impl::TitleTreeItem;

namespace {

// One expanded title in a shown, active window, with its content row.
struct ContentRowFixture
{
    // The title travels inside the response text in square brackets: the default gives
    // "[Title]hello", and the tree is expected to name the item "Title". The group "Group/"
    // becomes the first top-level item and the title its first child, which is how the title is
    // reached here.
    explicit ContentRowFixture(int ownerType, const QString& text = QStringLiteral("hello"))
    {
        window.resize(420, 300);
        auto* layout = new QVBoxLayout(&window);
        tree = new CannedResponsesTreeView(views.context(), &window);
        layout->addWidget(tree);
        const CannedResponse response(QStringLiteral("id-7"), CannedResponseOwnerType(ownerType),
                                      QStringLiteral("[Title]") + text, QString());
        tree->addCannedResponse(response, QStringLiteral("Group/"), true);
        title = static_cast<TitleTreeItem*>(tree->topLevelItem(0)->child(0));
        title->setExpanded(true);
        row = title->contentItem()->itemWidget();
    }

    // Keyboard tests need an active window, as QApplication::focusWidget() gives null without one.
    // The result is false when the window isn't active in time, so callers have to check it before
    // sending keys.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window, generousWaitMs);
    }

    // Asks isHidden() and not isVisible(), because isVisible() is false for every child of a
    // window that hasn't been shown, and some tests never show theirs. The buttons come in the
    // order findChildren gives, which the tests compare as well.
    QList<MButton*> visibleButtons() const
    {
        QList<MButton*> shown;
        for (MButton* button : row->findChildren<MButton*>()) {
            if (!button->isHidden())
                shown << button;
        }
        return shown;
    }

    // Declared before the window so that it is destroyed after it: the tree is built on this
    // context and must not outlive it.
    ViewContextFixture views;
    QWidget window;
    // The tree belongs to the window as its child, and the title and row are taken from the tree,
    // so none of the three is deleted here.
    CannedResponsesTreeView* tree;
    TitleTreeItem* title;
    ContentTreeItemWidget* row;
};

} // namespace

class ContentTreeItemWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Set once for the whole run, as the style belongs to the application and not to a fixture.
    // QApplication takes ownership of it, so no cleanup is needed.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void buttonsByOwner_data()
    {
        QTest::addColumn<int>("ownerType");
        QTest::addColumn<QStringList>("texts");
        const QStringList three{"Insert", "Send", "Copy"};
        QTest::newRow("company") << 1 << three;
        QTest::newRow("department") << 2 << three;
        // Only the operator's own responses can be changed from the row, so Update and Delete
        // follow the three common buttons.
        QTest::newRow("operator") << 3 << (three + QStringList{"Update", "Delete"});
    }
    void buttonsByOwner()
    {
        QFETCH(int, ownerType);
        QFETCH(QStringList, texts);
        ContentRowFixture fixture(ownerType);
        QStringList shown;
        for (MButton* button : fixture.visibleButtons())
            shown << button->text();
        // Comparing whole lists checks the order of the buttons as well as which of them are
        // shown.
        QCOMPARE(shown, texts);
    }

    void currentRoom_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("usable");
        QTest::newRow("no current room") << "none" << false;
        QTest::newRow("monitored room") << "monitored" << false;
        QTest::newRow("room the operator talks in") << "talker" << true;
    }
    void currentRoom()
    {
        QFETCH(QString, room);
        QFETCH(bool, usable);
        ContentRowFixture fixture(1);
        fixture.views.logIn(42);
        // The context makes a new room current when none is, so "none" has no room.
        if (room != "none") {
            // The second argument tells the talker case from the monitored one; both rooms are
            // made current, so only that difference decides whether Insert and Send are enabled.
            fixture.views.createRoom(5, room == "talker");
            fixture.views.context()->setCurrentRoomId(5);
        }
        QCOMPARE(fixture.row->insertButton()->isEnabled(), usable);
        QCOMPARE(fixture.row->sendButton()->isEnabled(), usable);
        QVERIFY(fixture.row->copyButton()->isEnabled());

        // Focusing the row from the tree lands on the first usable button.
        fixture.title->setExpanded(false);
        QVERIFY(fixture.showActive());
        // The fixture has already expanded the title, so it was collapsed again above. Return on
        // the current title then has to open the row and move the focus into it.
        fixture.tree->setFocus();
        fixture.tree->setCurrentItem(fixture.title);
        QTest::keyClick(fixture.tree, Qt::Key_Return);
        auto* focusedButton = qobject_cast<MButton*>(QApplication::focusWidget());
        QVERIFY(focusedButton);
        // Insert comes first when it is enabled. Without a usable room both Insert and Send are
        // disabled, and the focus has to skip them and land on Copy.
        QCOMPARE(focusedButton->text(), usable ? "Insert" : "Copy");
        QCOMPARE(QApplication::focusWidget(),
                 usable ? fixture.row->insertButton() : fixture.row->copyButton());
    }

    void buttonsSendTheText()
    {
        ContentRowFixture fixture(1, "the text");
        fixture.views.logIn(42);
        fixture.views.createRoom(5, true);
        // Insert and Send are enabled only in a room the operator talks in, and click() does
        // nothing on a disabled button.
        fixture.views.context()->setCurrentRoomId(5);
        // The spies listen to the tree and not to the row, so a click is followed all the way to
        // the signal that leaves the tree.
        QSignalSpy inserted(fixture.tree,
                            &CannedResponsesTreeView::insertCannedResponseTextRequested);
        QSignalSpy sent(fixture.tree, &CannedResponsesTreeView::sendCannedResponseTextRequested);
        QSignalSpy copied(fixture.tree, &CannedResponsesTreeView::copyCannedResponseTextRequested);
        fixture.row->insertButton()->click();
        fixture.row->sendButton()->click();
        fixture.row->copyButton()->click();
        // Exactly one emission with one argument is expected. The response was "[Title]the text",
        // so the title must not be sent along.
        QCOMPARE(inserted, QList<QVariantList>{{"the text"}});
        QCOMPARE(sent, QList<QVariantList>{{"the text"}});
        QCOMPARE(copied, QList<QVariantList>{{"the text"}});
    }

    // Unlike the text buttons, Update goes through the view context and passes the response's id,
    // not its text. Owner type 3 is used because the other types don't show the button.
    void updateAsksForTheResponse()
    {
        ContentRowFixture fixture(3);
        QSignalSpy requested(fixture.views.context(), &ViewContext::updateCannedResponseRequested);
        fixture.row->updateButton()->click();
        QCOMPARE(requested, QList<QVariantList>{{"id-7"}});
    }

    // The focus runs in a ring over the visible buttons. For an operator's response that is
    // Insert, Send, Copy, Update, Delete, so Tab from Delete and Left from Insert wrap around. For
    // a company response the ring ends at Copy, and the hidden buttons must not take part.
    void focusCycling_data()
    {
        QTest::addColumn<int>("ownerType");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab from Copy to Update") << 3 << "Copy" << int(Qt::Key_Tab) << "Update";
        QTest::newRow("Tab from Copy back to Insert")
            << 1 << "Copy" << int(Qt::Key_Tab) << "Insert";
        QTest::newRow("Tab from Delete to Insert") << 3 << "Delete" << int(Qt::Key_Tab) << "Insert";
        QTest::newRow("Right from Insert to Send") << 1 << "Insert" << int(Qt::Key_Right) << "Send";
        QTest::newRow("Left from Insert to Delete")
            << 3 << "Insert" << int(Qt::Key_Left) << "Delete";
        QTest::newRow("Left from Insert to Copy") << 1 << "Insert" << int(Qt::Key_Left) << "Copy";
        QTest::newRow("Left from Send to Insert") << 3 << "Send" << int(Qt::Key_Left) << "Insert";
    }
    void focusCycling()
    {
        QFETCH(int, ownerType);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        ContentRowFixture fixture(ownerType);
        // Logging in and talking in the current room enables Insert and Send. A disabled button
        // can't take the focus, so the ring would be shorter without this.
        fixture.views.logIn(42);
        fixture.views.createRoom(5, true);
        fixture.views.context()->setCurrentRoomId(5);
        QVERIFY(fixture.showActive());
        MButton* start = nullptr;
        for (MButton* button : fixture.visibleButtons()) {
            if (button->text() == from)
                start = button;
        }
        // Fails here when the row has no button with the starting text, before the pointer is
        // used.
        QVERIFY(start);
        start->setFocus(Qt::OtherFocusReason);
        QVERIFY(start->hasFocus());
        QTest::keyClick(start, Qt::Key(key));
        auto* focused = qobject_cast<MButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->text(), to);
    }

    void upAndDownLeaveTheRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("current");
        QTest::newRow("Up to the title") << int(Qt::Key_Up) << "Title";
        QTest::newRow("Down to the next title") << int(Qt::Key_Down) << "Next";
    }
    void upAndDownLeaveTheRow()
    {
        QFETCH(int, key);
        QFETCH(QString, current);
        ContentRowFixture fixture(1);
        // A second title in the same group gives Down somewhere to go; Up needs only the row's own
        // title.
        fixture.tree->addCannedResponse(
            CannedResponse("id-8", CannedResponseOwnerType::Company, "[Next]x", QString()),
            QStringLiteral("Group/"), true);
        QVERIFY(fixture.showActive());
        fixture.row->copyButton()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(fixture.row->copyButton(), Qt::Key(key));
        // The focus has to return to the tree itself, so that the next key moves between items and
        // not between buttons.
        QVERIFY(fixture.tree->hasFocus());
        QCOMPARE(fixture.tree->currentItem()->text(0), current);
    }

    void preview_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Line feeds are removed without a space in their place, so the two words join.
        QTest::newRow("line feeds dropped") << "Hello\nWorld"
                                            << "HelloWorld";
        QTest::newRow("markup shown as written") << "<b>bold</b>"
                                                 << "<b>bold</b>";
        QTest::newRow("empty") << ""
                               << "";
    }
    void preview()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ContentTreeItemWidgetText preview;
        // Wide enough for the short samples to fit unelided, which is why the displayed text can
        // be compared with the whole text.
        preview.resize(300, 44);
        preview.setText(text);
        QCOMPARE(preview.text(), shown);
        QCOMPARE(preview.displayText(), shown);
        if (!text.isEmpty())
            QVERIFY(!preview.toolTip().isEmpty());
    }

    void previewToolTip()
    {
        ContentTreeItemWidgetText preview;
        preview.setText("Hello\nWorld");
        // The tip keeps the line feed that the preview drops, so the text can be read there as it
        // was written.
        QCOMPARE(preview.toolTip(), "Hello\nWorld");
        // Markup from the account shows as text in the tip too.
        preview.setText("<img src='http://127.0.0.1/x.png'>");
        // Qt renders a tool tip as rich text when it looks like markup, so the tag must arrive
        // escaped to be shown as plain characters.
        QVERIFY(!preview.toolTip().contains("<img"));
        QVERIFY(preview.toolTip().contains("&lt;img"));
    }

    void longPreviewElidesTheSecondLine()
    {
        ContentTreeItemWidgetText preview;
        preview.resize(200, 44);
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("word%1 ").arg(i);
        preview.setText(text);
        // The preview joins its lines with a line feed. The sample is 40 words, far more than two
        // lines of 200 pixels hold, so the second line has to be cut.
        const QStringList lines = preview.displayText().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(text.startsWith(lines[0]));
        QVERIFY(!lines[0].contains(QChar(0x2026)));
        // The first word, "word0", has five characters, so more than that one word must stand on
        // the first line.
        QVERIFY(lines[0].size() > 5);
        QVERIFY(lines[1].endsWith(QChar(0x2026)));
        // Without its ellipsis, the second line must go on exactly where the first ended, with
        // nothing lost or repeated. If the first line were "word0 word1 ", 12 characters long, the
        // second would have to start with "word2".
        QVERIFY(text.mid(lines[0].size()).startsWith(lines[1].chopped(1)));
    }
};

QTEST_MAIN(ContentTreeItemWidgetTest)
#include "tst_content_tree_item_widget.moc"
