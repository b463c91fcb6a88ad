/*
 * Checks the context menu of the message list: which entries it offers for the spot under the
 * pointer and what each does when triggered. MenuFixture fills room 100 with messages of different
 * kinds, ShownList shows them, and the point helpers search the finished layout for text, a link,
 * a picture or the space beside a bubble. Apart from the right click test and the pictures, tests
 * build the menu directly for such a point and trigger its actions without popping it up. File
 * chooser, clock and link opener are static hooks, reset by cleanup(); clipboard and QSettings are
 * shared between tests too.
 */
#include "generous_wait.h"
#include "impl/text_message_widgets_context_menu.h"
#include "impl/text_message_widgets_selection_engine.h"

#include "message_list_fixture.h"

#include "fake_http_server.h"
#include "fake_network.h"
#include "main_window_actions.h"
#include "test_action_sets.h"

#include "my_operator_permissions.h"

#include "links/link_opener.h"
#include "logged_network_access_manager.h"
#include "message_box/m_message_box.h"
#include "mmenu/action_widget.h"
#include "mmenu/impl/m_menu_section.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace text_message_pane_impl;
using namespace message_pane_test;
using message_list_test::header;
using message_list_test::ShownList;

namespace menu_test {

// The colour fills the whole picture apart from a diagonal band 8 pixels wide, so a test can
// recognise the picture by a single pixel away from the diagonal.
QByteArray pngOf(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xF0A030), 8));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The ids follow the order in which MenuFixture adds the messages, each a second after the one
// before. A message's index in the list is therefore its id less one: Own has id 2 and index 1,
// which is what ShownList::pointAt() takes.
enum Message : qint64
{
    VisitorWithLink = 1,
    Own = 2,
    Colleague = 3,
    SystemNote = 4,
    OwnSystemNote = 5,
    VisitorFile = 6,
    OwnPicture = 7,
};

// One message of each kind in room 100, the own picture from a loopback server.
struct MenuFixture
{
    MenuFixture()
    {
        server.addReply("/file-transfer/download/small.png",
                        FakeHttpReply().withBody(pngOf(QSize(80, 60), QColor(0x3070C0))));
        server.addReply("/file-transfer/download/notes.txt", FakeHttpReply().withBody("notes"));
        server.listen();
        // Has to happen before a ShownList is built on this fixture, as the pane asks for the
        // picture once it is shown.
        f.views.network()->accessManager = &manager;
        // The entry for canned responses triggers an action of this set, so the set must be in
        // place before that entry is used.
        f.context()->setMainWindowActions(new TestMainWindowActions(f.views.window()));
        using T = TextMessageType;
        f.add(messageOf(VisitorWithLink, T::Visitor, strangerNumber,
                        "Is www.quillmere.example/lamp in stock?"));
        f.add(messageOf(Own, T::Operator, myNumber, "Yes, it is.", 1000));
        f.add(messageOf(Colleague, T::Operator, colleagueNumber, "Shipping is free.", 2000));
        // No operator has the number -1, so this note is nobody's own. The next one differs by
        // carrying the own number, and that alone makes it editable.
        f.add(messageOf(SystemNote, T::System, -1, "<p>Visitor joined.</p>", 3000));
        f.add(messageOf(OwnSystemNote, T::System, myNumber, "<p>Ann joined.</p>", 4000));
        f.add(messageOf(VisitorFile, T::System, strangerNumber, fileNotice("notes.txt"), 5000));
        f.add(messageOf(OwnPicture, T::System, myNumber, fileNotice("small.png"), 6000));
    }

    QString fileNotice(const QString& name) const
    {
        const QString url = server.url("/file-transfer/download/" + name).toString();
        return QStringLiteral("File sent: <a href=\"%1\">%2</a>").arg(url, name);
    }

    PaneFixture f;
    FakeHttpServer server;
    LoggedNetworkAccessManager manager;
};

TextMessageWidget* widgetOf(const ShownList& shown, qint64 id)
{
    // findPoint() uses the widget unchecked, so the id has to be one that the list shows.
    return shown.list()->findTextMessageWidget(id);
}

// The first point of the message's content, in the list, where `wanted` holds.
QPoint findPoint(const ShownList& shown, qint64 id,
                 const std::function<bool(TextMessageWidget*, const QPoint&)>& wanted)
{
    // Walks the content rectangle row by row in steps of two pixels. `wanted` gets coordinates of
    // the message widget, while the result is in list coordinates, as the menu expects. A target
    // narrower than two pixels could be stepped over; (-1, -1) means that nothing matched.
    TextMessageWidget* widget = widgetOf(shown, id);
    const QRect content = widget->contentWidget()->geometry();
    for (int y = content.top(); y <= content.bottom(); y += 2) {
        for (int x = content.left(); x <= content.right(); x += 2) {
            if (wanted(widget, QPoint(x, y)))
                return widget->mapTo(shown.list(), QPoint(x, y));
        }
    }
    return QPoint(-1, -1);
}

// Links and pictures bring entries of their own, so points on them do not count as plain text.
// hitTest() with ExactHit gives -1 off the glyphs, which rules out padding and line ends; it wants
// document coordinates, hence the subtraction of the content's position.
QPoint textPoint(const ShownList& shown, qint64 id)
{
    return findPoint(shown, id, [](TextMessageWidget* w, const QPoint& p) {
        return w->anchorAt(p).isEmpty() && w->imageAt(p).isNull() &&
               w->contentWidget()->document()->documentLayout()->hitTest(
                   p - w->contentWidget()->pos(), Qt::ExactHit) >= 0;
    });
}

// A point that is on a link and on a picture at once counts as a picture and is left to
// imagePoint().
QPoint linkPoint(const ShownList& shown, qint64 id)
{
    return findPoint(shown, id, [](TextMessageWidget* w, const QPoint& p) {
        return !w->anchorAt(p).isEmpty() && w->imageAt(p).isNull();
    });
}

QPoint imagePoint(const ShownList& shown, qint64 id)
{
    return findPoint(shown, id,
                     [](TextMessageWidget* w, const QPoint& p) { return !w->imageAt(p).isNull(); });
}

// The picture itself, not its placeholder, has arrived.
bool pictureLoaded(const ShownList& shown)
{
    // The placeholder answers imageAt() too, so only the size of 80x60 proves that the download is
    // done. The point is searched again on each try, because the message is laid out anew when the
    // picture takes the placeholder's place.
    return QTest::qWaitFor(
        [&] {
            const QPoint point = imagePoint(shown, OwnPicture);
            if (point == QPoint(-1, -1))
                return false;
            TextMessageWidget* widget = widgetOf(shown, OwnPicture);
            return widget->imageAt(widget->mapFrom(shown.list(), point)).size() == QSize(80, 60);
        },
        generousWaitMs);
}

// Beside the bubble, on the message's row.
QPoint besidePoint(const ShownList& shown, qint64 id)
{
    // Twenty pixels right of the bubble and level with its middle. The bubble must leave that much
    // room; entriesPerHit() checks that the point is still within the list.
    TextMessageWidget* widget = widgetOf(shown, id);
    const QRect bubble = widget->bubbleRect();
    return widget->mapTo(shown.list(), QPoint(bubble.right() + 20, bubble.center().y()));
}

// The entries section by section: "a, b | c".
QString entriesOf(const MMenu& menu)
{
    // Sections are looked up among the menu's direct children only, while rows may sit deeper
    // inside their section. The order is that of Qt's child lists, which is the order of creation
    // as long as nothing is restacked.
    QStringList sections;
    for (const mmenu_impl::MMenuSection* section :
         menu.findChildren<mmenu_impl::MMenuSection*>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList rows;
        for (const ActionWidget* row : section->findChildren<ActionWidget*>())
            rows << row->action()->text();
        sections << rows.join(", ");
    }
    return sections.join(" | ");
}

// The warning is not handed to the test, so it is searched for among all widgets of the
// application; null means that no box exists.
const MMessageBox* messageBox()
{
    for (const QWidget* widget : QApplication::allWidgets()) {
        if (const auto* box = dynamic_cast<const MMessageBox*>(widget))
            return box;
    }
    return nullptr;
}

// `occurrence` counts equal texts from 0 and only goes down on a match, because the text is
// compared first. With 1, the first "Copy selection" turns it into 0 and the second is returned.
// Null when there are too few matches, so a test that triggers the result directly relies on the
// entry being there.
QAction* entry(const MMenu& menu, const QString& text, int occurrence = 0)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text && occurrence-- == 0)
            return action;
    }
    return nullptr;
}

} // namespace menu_test

class MessageListMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // The hooks capture local variables of the tests by reference, so one left in place would
    // reach into a finished test. QTest calls this after each test function and data row, also
    // when a check has failed and returned early.
    void cleanup()
    {
        TextMessageWidgetsContextMenu::setFileChooser({});
        TextMessageWidgetsContextMenu::setClock({});
        LinkOpener::setBackend({});
    }

    void entriesPerHit_data()
    {
        using namespace menu_test;
        QTest::addColumn<qint64>("message");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("entries");
        // Commas separate the rows of a section and bars the sections, in the form entriesOf()
        // writes. Only the own message can be edited or deleted.
        const QString own =
            "Copy message text, Save this message as canned response, Edit message, Delete this "
            "message | Copy chat text";
        const QString others = "Copy message text, Save this message as canned response | Copy "
                               "chat text";
        // The id 0 belongs to no message; "below" takes its point from the last row and ignores
        // it.
        QTest::newRow("below the last message") << qint64(0) << "below"
                                                << "Copy chat text";
        QTest::newRow("beside a bubble") << qint64(Own) << "beside"
                                         << "Copy chat text";
        QTest::newRow("own") << qint64(Own) << "text" << own;
        QTest::newRow("visitor") << qint64(VisitorWithLink) << "text" << others;
        QTest::newRow("colleague") << qint64(Colleague) << "text" << others;
        // A system note offers no canned response, whoever sent it; the rows for system messages
        // below keep to that.
        QTest::newRow("system") << qint64(SystemNote) << "text"
                                << "Copy message text | Copy chat text";
        QTest::newRow("system with a download link, another sender")
            << qint64(VisitorFile) << "text"
            << "Copy message text | Copy chat text";
        // The sender's number is what brings the edit and delete entries here, although the type
        // is the same as in the two rows above.
        QTest::newRow("system with the own number")
            << qint64(OwnSystemNote) << "text"
            << "Copy message text, Edit message, Delete this message | Copy chat text";
        // The picture adds a section between those of the message and the chat, and so does a link
        // in the rows that follow.
        QTest::newRow("image")
            << qint64(OwnPicture) << "image"
            << "Copy message text, Edit message, Delete this message | Copy image, Save image "
               "as... | Copy chat text";
        QTest::newRow("link") << qint64(VisitorWithLink) << "link"
                              << "Copy message text, Save this message as canned response | Copy "
                                 "link address, Open link | Copy chat text";
        QTest::newRow("download link")
            << qint64(VisitorFile) << "link"
            << "Copy message text | Copy link address, Open link | Copy chat text";
    }
    void entriesPerHit()
    {
        QFETCH(qint64, message);
        QFETCH(QString, where);
        QFETCH(QString, entries);
        menu_test::MenuFixture m;
        // High enough for all seven messages, so that each point found lies in the visible part of
        // the list.
        ShownList shown(m.f.context(), QSize(420, 900));
        // Otherwise the point would be searched while the placeholder may still be there and could
        // be off the picture once it arrives.
        if (where == "image")
            QVERIFY(menu_test::pictureLoaded(shown));
        QPoint point;
        if (where == "below")
            point = QPoint(
                10, shown.list()->rowRect(shown.list()->textMessageWidgets().last()).bottom() + 5);
        else if (where == "beside")
            point = menu_test::besidePoint(shown, message);
        else if (where == "text")
            point = menu_test::textPoint(shown, message);
        else if (where == "link")
            point = menu_test::linkPoint(shown, message);
        else
            point = menu_test::imagePoint(shown, message);
        // The helpers report a failed search as (-1, -1). Without this check the menu would be
        // built for a spot outside the list and the comparison would fail with a misleading text.
        QVERIFY(point != QPoint(-1, -1));
        QVERIFY(shown.list()->rect().contains(point));
        TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(), point);
        QCOMPARE(menu_test::entriesOf(menu), entries);
    }

    // A right click on a message's text climbs to the list, which pops the
    // menu up; the nickname line keeps its own menu.
    void rightClickPopsTheMenuUp()
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(420, 900));
        const auto poppedMenu = [] {
            for (QWidget* widget : QApplication::allWidgets()) {
                if (auto* menu = dynamic_cast<TextMessageWidgetsContextMenu*>(widget))
                    return menu;
            }
            // The cast gives this return the same type as the one in the loop; a lambda without a
            // declared return type needs them to agree.
            return static_cast<TextMessageWidgetsContextMenu*>(nullptr);
        };
        const QPoint point = textPoint(shown, Own);
        // The event goes to the content widget and not to the list, so the test fails if a widget
        // on the way up keeps it.
        QWidget* content = widgetOf(shown, Own)->contentWidget();
        const QPoint local = content->mapFrom(shown.list(), point);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, content->mapToGlobal(local));
        QCoreApplication::sendEvent(content, &event);
        QVERIFY(event.isAccepted());
        TextMessageWidgetsContextMenu* menu = poppedMenu();
        QVERIFY(menu);
        QVERIFY(entry(*menu, "Edit message"));
        QVERIFY(menu->isVisible());
        // Deleted directly, so that no menu is left for a later search among all widgets. Qt drops
        // events posted to a deleted object, so a deferred deletion that is still waiting does no
        // harm; the check after it makes sure that no second menu was made.
        delete menu;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!poppedMenu());
    }

    void entriesCopyTheirOwnTexts()
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(420, 900));
        QVERIFY(pictureLoaded(shown));
        QList<QUrl> opened;
        // Takes the place of the real opener, so no browser starts, and records what would have
        // been opened.
        LinkOpener::setBackend([&](const QUrl& url) {
            opened << url;
            return true;
        });
        {
            // The inner scope ends this menu before the one for the picture is built.
            TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                               linkPoint(shown, VisitorWithLink));
            entry(menu, "Copy message text")->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     "Is www.quillmere.example/lamp in stock?");
            entry(menu, "Copy link address")->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), "http://www.quillmere.example/lamp");
            entry(menu, "Open link")->trigger();
            QCOMPARE(opened, QList<QUrl>{QUrl("http://www.quillmere.example/lamp")});
        }
        TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                           imagePoint(shown, OwnPicture));
        entry(menu, "Copy image")->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(80, 60));
        // At x 70 the diagonal of an 80x60 picture runs near y 52, so (70, 10) is well clear of
        // the band and shows the field's colour.
        QCOMPARE(copied.pixelColor(70, 10), QColor(0x3070C0));
    }

    void copySelectionTwice()
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(420, 900));
        TextMessageWidgetsSelectionEngine* engine = shown.list()->selectionEngine();
        auto now = std::make_shared<qint64>(0);
        // Each reading is ten seconds after the last, so no two presses can seem close enough in
        // time for a double click. The lambda shares ownership of the counter, because the engine
        // keeps the clock beyond this line.
        engine->setClock([now] { return *now += 10000; });
        // From "in stock?" of the visitor down into the own "Yes".
        const QPoint from = shown.pointAt(0, 30);
        // Position 3 of "Yes, it is." is just behind "Yes", so the selection in the own message
        // ends before the comma.
        const QPoint to = shown.pointAt(1, 3);
        shown.drag(QPoint(std::min(from.x(), to.x()), from.y()), to);
        QVERIFY(widgetOf(shown, Own)->hasSelection());

        TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                           textPoint(shown, Own));
        // The same text appears twice: in the first section it means the selection within the
        // message under the point, in the last one the selection across the whole list. The calls
        // to entry() tell them apart by occurrence.
        QCOMPARE(entriesOf(menu),
                 "Copy message text, Copy selection, Save this message as canned response, Edit "
                 "message, Delete this message | Copy chat text, Copy selection");
        entry(menu, "Copy selection", 0)->trigger();
        // The entry of the message copies the bare words, with no head line.
        QCOMPARE(QGuiApplication::clipboard()->text(), "Yes");
        entry(menu, "Copy selection", 1)->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        // Only the beginning of the visitor's part is compared, since the start of the drag may
        // have been moved left of "in stock?". The end is fixed and is compared in full: an empty
        // line, the head line of the own message and "Yes".
        QVERIFY2(text.startsWith(header("Visitor", 0) + "\r\n"), qPrintable(text));
        QVERIFY2(text.endsWith("\r\n\r\n" + header("Ann", 1000) + "\r\nYes"), qPrintable(text));

        // Only the whole list's entry over a message without selection.
        TextMessageWidgetsContextMenu other(roomA, m.f.context(), shown.list(),
                                            textPoint(shown, Colleague));
        QCOMPARE(entriesOf(other),
                 "Copy message text, Save this message as canned response | Copy chat text, Copy "
                 "selection");
    }

    void cannedResponseFromAMessage()
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(420, 900));
        // Both receivers write into one list, so the order is tested as well: the canned responses
        // have to be shown before the request to create one goes out. The title in that request is
        // empty and the message's text becomes the response.
        QStringList order;
        QAction* show = m.f.context()->mainWindowActions()->showCannedResponsesAction();
        connect(show, &QAction::triggered, this, [&] { order << "show"; });
        connect(m.f.context(), &ViewContext::createCannedResponseRequested, this,
                [&](const QString& title, const QString& text) {
                    order << "create(" + title + "," + text + ")";
                });
        TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                           textPoint(shown, VisitorWithLink));
        entry(menu, "Save this message as canned response")->trigger();
        QCOMPARE(order, QStringList({"show", "create(,Is www.quillmere.example/lamp in stock?)"}));
    }

    void chatText()
    {
        PaneFixture f;
        ShownList shown(f.context());
        // Built while the room is still empty. The entry for the chat text is offered all the
        // same, as it needs no message under the point.
        TextMessageWidgetsContextMenu empty(roomA, f.context(), shown.list(), QPoint(5, 5));
        // A known text on the clipboard tells an entry that copies an empty chat from one that
        // does nothing.
        QGuiApplication::clipboard()->setText("before");
        menu_test::entry(empty, "Copy chat text")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "first\nline"));
        f.add(messageOf(2, TextMessageType::Operator, myNumber, "second", 1000));
        // The pane was already shown when the messages came, so it needs event turns to build
        // their widgets.
        ShownList::settle();
        TextMessageWidgetsContextMenu menu(roomA, f.context(), shown.list(), QPoint(5, 5));
        menu_test::entry(menu, "Copy chat text")->trigger();
        // Messages are joined with "\r\n" and an empty line between them, while the "\n" inside
        // the first message is copied as it is.
        QCOMPARE(QGuiApplication::clipboard()->text(), header("Visitor", 0) +
                                                           "\r\nfirst\nline\r\n\r\n" +
                                                           header("Ann", 1000) + "\r\nsecond");
    }

    // Before the console state is loaded the own number is only the default:
    // a system note of that number is nobody's own.
    void nothingIsOwnBeforeTheConsoleStateIsLoaded()
    {
        // Used without PaneFixture because that one logs in. The note gets the very number the
        // model reports as its own, so a menu that compared numbers alone would offer to edit and
        // delete it.
        ViewContextFixture views;
        views.createRoom(roomA);
        views.context()
            ->model()
            ->roomPool()
            ->findRoomById(roomA)
            ->textMessagePool()
            ->addTextMessage(messageOf(1, TextMessageType::System,
                                       views.context()->model()->myOperatorNumber(),
                                       "<p>Chat started.</p>"));
        ShownList shown(views.context());
        TextMessageWidgetsContextMenu menu(roomA, views.context(), shown.list(),
                                           menu_test::textPoint(shown, 1));
        QCOMPARE(menu_test::entriesOf(menu), "Copy message text | Copy chat text");
    }

    // The dialog has no parent: it must still show the window's palette.
    void saveImageDialogFollowsTheWindowsPalette()
    {
        using namespace menu_test;
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        MenuFixture m;
        QWidget* window = m.f.context()->mainWindow();
        QVERIFY(window);
        // The watcher sits on the context's main window and not on the window of ShownList, so a
        // dark dialog proves that the palette comes from the main window.
        new MPaletteWatcher(&dark, window);
        ShownList shown(m.f.context(), QSize(420, 900));
        QVERIFY(pictureLoaded(shown));
        // Without this flag the test would pass even if the chooser were never called, since the
        // palette checks are inside it.
        bool asked = false;
        TextMessageWidgetsContextMenu::setFileChooser([&](QFileDialog& dialog) {
            asked = true;
            // QVERIFY and QCOMPARE leave their function with a plain return, which a lambda that
            // returns a QString cannot contain. The inner lambda returns nothing and so can hold
            // them.
            [&] {
                QVERIFY(MPalette::forObject(&dialog)->isDark());
                QCOMPARE(dialog.palette().color(QPalette::Base),
                         dark.palette().color(QPalette::Base));
                QCOMPARE(dialog.palette().color(QPalette::Text),
                         dark.palette().color(QPalette::Text));
            }();
            // An empty path counts as a cancelled dialog, so no file is written.
            return QString();
        });
        TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                           imagePoint(shown, OwnPicture));
        entry(menu, "Save image as...")->trigger();
        QVERIFY(asked);
    }

    void savingImages()
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(420, 900));
        QVERIFY(pictureLoaded(shown));
        QTemporaryDir first;
        QTemporaryDir second;
        // The dialog can only start in a folder that exists, and a fresh account may not have this
        // one yet.
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
        const QString downloads =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).absolutePath();

        // What the dialog was set up with, copied while the chooser runs, because the dialog
        // belongs to the menu's code and cannot be asked afterwards.
        struct Seen
        {
            QString folder;
            QString proposed;
            QString title;
            bool savesPng;
        };
        QList<Seen> seen;
        QString answer;
        TextMessageWidgetsContextMenu::setFileChooser([&](QFileDialog& dialog) {
            seen << Seen{dialog.directory().absolutePath(),
                         dialog.selectedFiles().value(0).section('/', -1), dialog.windowTitle(),
                         dialog.acceptMode() == QFileDialog::AcceptSave &&
                             dialog.defaultSuffix() == "png" &&
                             dialog.mimeTypeFilters() == QStringList{"image/png"}};
            return answer;
        });
        QDateTime now(QDate(2025, 4, 5), QTime(14, 3, 9));
        TextMessageWidgetsContextMenu::setClock([&] { return now; });
        // Saves once with a fresh menu, as a user would. The chooser answers with the given path,
        // where an empty one means cancelled, and adds an entry to `seen`, so the n-th call is
        // found at index n - 1.
        const auto save = [&](const QString& path) {
            answer = path;
            TextMessageWidgetsContextMenu menu(roomA, m.f.context(), shown.list(),
                                               imagePoint(shown, OwnPicture));
            // The name takes the time of the trigger, not of the menu.
            now = now.addSecs(1);
            entry(menu, "Save image as...")->trigger();
        };

        // Nothing stored yet: the download folder.
        save(first.filePath("one.png"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].folder, downloads);
        // The day comes before the month, so QDate(2025, 4, 5) gives 05-04-2025. The clock stood
        // at 14:03:09 and save() moved it on by a second after the menu was built, hence the 10.
        QCOMPARE(seen[0].proposed, "image-05-04-2025 14-03-10.png");
        QCOMPARE(seen[0].title, "Save image as...");
        QVERIFY(seen[0].savesPng);
        // The store stays the user's own.
        QCOMPARE(QFile::permissions(QSettings().fileName()) &
                     (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Read back from the disk, so the size and the pixel prove that the picture itself was
        // saved and not the placeholder or a scaled copy.
        QImage written(first.filePath("one.png"));
        QCOMPARE(written.size(), QSize(80, 60));
        QCOMPARE(written.pixelColor(70, 10), QColor(0x3070C0));

        // The second starts where the first went.
        save(second.filePath("two.png"));
        QCOMPARE(seen[1].folder, QDir(first.path()).absolutePath());
        QCOMPARE(seen[1].proposed, "image-05-04-2025 14-03-11.png");
        QVERIFY(QFile::exists(second.filePath("two.png")));

        // Cancelled: nothing written, the folder kept.
        save(QString());
        // The folder of two.png, remembered from the last save that succeeded.
        QCOMPARE(seen[2].folder, QDir(second.path()).absolutePath());

        // Its folder gone: the download folder again.
        const QString secondPath = second.path();
        second.remove();
        save(QString());
        QCOMPARE(seen[3].folder, downloads);

        // An unwritable place warns and stores nothing.
        QSettings().setValue("text_message_pane/save_image_absolute_path", first.path());
        // The folder was removed above, so writing into a subfolder of it has to fail. The setting
        // was pointed at the first folder just before, so that a change by the failed save would
        // show.
        save(secondPath + "/missing/three.png");
        // The box is found after save() has returned, so the warning does not hold up the caller.
        const MMessageBox* box = menu_test::messageBox();
        QVERIFY(box);
        QVERIFY2(box->html().contains("could not be saved"), qPrintable(box->html()));
        QCOMPARE(QSettings().value("text_message_pane/save_image_absolute_path").toString(),
                 first.path());
    }

    // Pictures for a person to look at: the menu over an own message with a
    // picture; light and dark, ratio 1 above 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("message_list_menu.png"),
            [] { return lightAndDarkSheet(&menuPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Gives one grab of the list with its menu open, or a null image if the picture does not
    // arrive or the list does not take the event.
    static QImage menuPicture(MPalette* palette)
    {
        using namespace menu_test;
        MenuFixture m;
        ShownList shown(m.f.context(), QSize(460, 640));
        new MPaletteWatcher(palette, &shown.window);
        ShownList::settle();
        if (!pictureLoaded(shown))
            return QImage();
        // Set before the menu is created, so that the menu is drawn for an operator who may delete
        // messages.
        m.f.model()->myOperatorPermissions()->setDeleteMessages(true);
        // Near the picture's lower right corner, so that the menu leaves it in view.
        TextMessageWidget* widget = widgetOf(shown, OwnPicture);
        QPoint point = imagePoint(shown, OwnPicture);
        // Starts at the first point found on the picture and goes down the diagonal until the next
        // step would leave it. As the picture is wider than high, the lower edge comes first, and
        // the second loop goes on to the right edge.
        while (!widget->imageAt(widget->mapFrom(shown.list(), point + QPoint(2, 2))).isNull())
            point += QPoint(2, 2);
        while (!widget->imageAt(widget->mapFrom(shown.list(), point + QPoint(2, 0))).isNull())
            point += QPoint(2, 0);
        // The cursor and the event name the same spot, so the menu opens there whichever of the
        // two its position is taken from.
        QCursor::setPos(shown.list()->mapToGlobal(point));
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, shown.list()->mapToGlobal(point));
        QCoreApplication::sendEvent(shown.list(), &event);
        if (!event.isAccepted())
            return QImage();
        // Laying out a nested widget can post a new request for the one around it, so several
        // rounds are needed until rows, sections and menu have their final sizes.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            ShownList::settle();
        }
        return shown.window.grab().toImage();
    }
};

QTEST_MAIN(MessageListMenuTest)
#include "tst_message_list_menu.moc"
