/*
 * Checks the room details page by driving its real widget over an in-memory model and reading back
 * its document, its files and the clipboard. PageFixture sets up operators, a room, a visitor and
 * a hand-moved clock, then points the page at the visitor; a test changes the model or emits an
 * event and looks at what the page built. Since the clock moves only when a test advances it, a
 * changed document tells a rebuild from no rebuild. Saving opens modal boxes that block the
 * caller, so a ModalAnswers object has to exist before the save is triggered. File names are also
 * checked directly through the static functions of Actions.
 */
#include "impl/room_details_dialog_actions.h"
#include "impl/room_details_dialog_context_menu.h"
#include "impl/room_details_dialog_impl.h"
#include "room_details_view.h"

#include "account_model_events.h"
#include "manual_clock.h"
#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "unwritable_folder.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"
#include "visitor_to_room_relations.h"

#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <memory>

using room_details_dialog::Actions;
using room_details_dialog::RoomDetailsDialogContextMenu;
using room_details_dialog::RoomDetailsDialogImpl;

namespace room_details_page_test {

// Visitors and talkers are numbered apart: relations and setVisitorId take visitor ids, while
// talker lists take sessions. Ann is therefore 5 as a visitor and 500 as a talker.
constexpr qint64 roomA = 100;
constexpr qint64 roomB = 200;
constexpr qint64 annVisitorId = 5;
constexpr qint64 zoeVisitorId = 6;
constexpr qint64 annSession = 500;
constexpr qint64 bobSession = 20;
constexpr qint64 carlSession = 30;

// Compared character by character with lastDocument(), so a change to the markup of the empty
// table has to be made here too.
const QString emptyDocument = "<html><body><table cellpadding=\"2\" ></table></body></html>";

// The nick is passed twice and also forms the mail address. File names show an operator as full
// name and nick, such as "Bob Smith (bob)", so the two must differ for the tests to tell them
// apart.
Operator namedOperator(qint64 number, qint64 session, const QString& nick, const QString& fullName)
{
    return Operator(number, session, nick, nick, fullName, nick + "@mail.example", "Sales", 1,
                    OperatorPresenceStatus::Online);
}

// The city is what a test looks for on the page, as proof that visitor data is shown beside the
// talkers.
VisitorSnapshot annSnapshot()
{
    return VisitorSnapshot(annVisitorId, 1, "s", "Mozilla/5.0 (X11; Linux x86_64)", "192.0.2.7",
                           "host.example", "https://search.example/?q=lamp",
                           {WebPage(1, "https://shop.example/lamps", 1000, 2000)}, {},
                           GeoLocationInfo(48.1, 11.6, "DE", "Bavaria", "Munich", "80331", 60, 0,
                                           "Net", "net.example"),
                           1000, UserAgentDisplayInfo("Firefox 120", QImage(), "Linux", QImage()),
                           ReferrerDisplayInfo());
}

// A profile with room A current: visitor Ann talks there with Bob and Carl,
// and the page shows Ann.
class PageFixture
{
public:
    // The date has to stay 5 March 2025: names proposed through the save button are compared with
    // ones built for that day, "05-03-2025". Rooms, talkers and relations are in place before the
    // page gets its visitor.
    PageFixture()
        : clock(QDateTime(QDate(2025, 3, 5), QTime(12, 0), Qt::UTC))
    {
        // 10 is also the session of the operator "me" below, who is in none of the talker lists
        // and so must not turn up in expected file names.
        views.logIn(10);
        model()->operatorPool()->setOperators(
            {namedOperator(1, 10, "me", "Me Myself"),
             namedOperator(2, bobSession, "bob", "Bob Smith"),
             namedOperator(3, carlSession, "carl", "Carl Jones")});
        // The room must exist before setTalkers, which uses the result of findRoomById without a
        // check.
        addRoom(roomA, "Ann");
        setTalkers(roomA, true);
        model()->visitorPool()->setVisitorMonitoringOn();
        model()->visitorPool()->addOrUpdateVisitor(annSnapshot());
        // This link leads the page from the visitor to a room; with no relations left the page
        // shows the empty table.
        model()->visitorToRoomRelations()->setRelations({{annVisitorId, roomA}});
        views.context()->setCurrentRoomId(roomA);
        // The cast is unchecked and relies on create() returning a RoomDetailsDialogImpl. The
        // fixture keeps a plain pointer and never deletes the page itself.
        page = static_cast<RoomDetailsDialogImpl*>(
            RoomDetailsView::create(views.context(), 0, views.window()));
        page->setVisitorId(annVisitorId);
        // Shown in its window, as the details window shows it.
        views.window()->show();
    }

    // The name given here is the one that appears after "Visitor - " in a proposed file name,
    // whatever the talkers are called.
    void addRoom(qint64 roomId, const QString& name)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, name, QString(),
                                                RoomStatus::Regular, QString(), true);
    }

    // Replaces the list of those online. With false, Bob and Carl stay and Ann is gone, which is
    // how a test makes the visitor leave. The room must have been added before.
    void setTalkers(qint64 roomId, bool withVisitor)
    {
        RoomTalkerList talkers;
        if (withVisitor)
            talkers.append(RoomTalker(annSession, "Ann", TalkerDetails(), true));
        talkers.append(RoomTalker(bobSession, "bob", TalkerDetails(), true));
        talkers.append(RoomTalker(carlSession, "carl", TalkerDetails(), true));
        model()->roomPool()->findRoomById(roomId)->setOnlineTalkers(talkers);
    }

    // The page turns to another visitor, who is in that room.
    void showZoeIn(qint64 roomId)
    {
        // The new set replaces the old one, so Ann's link is repeated; without it, a later return
        // to Ann would find no room. It is set before the visitor changes, so the page can find
        // Zoe's room at once.
        model()->visitorToRoomRelations()->setRelations(
            {{annVisitorId, roomA}, {zoeVisitorId, roomId}});
        page->setVisitorId(zoeVisitorId);
    }

    Model* model() const { return views.context()->model(); }
    QString text() const { return page->browser()->toPlainText(); }

    // Declared first, so the clock is built before the views and destroyed after them.
    ManualClock clock;
    ViewContextFixture views;
    RoomDetailsDialogImpl* page = nullptr;
};

// Answers the modal boxes a save opens, as a person would: the file dialog
// with the given path (cancelled when it is empty), a message box with Ok.
class ModalAnswers : public QObject
{
public:
    // A modal box runs its own event loop inside the click that opened it, so the test cannot
    // answer it in the next statement. The timer keeps ticking in that inner loop and answers from
    // there, which is why the object must be created before the click.
    explicit ModalAnswers(const QString& path)
        : m_path(path)
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::answer);
        m_poll.start(5);
    }
    // Saves under the name the dialog proposes, as a person who only presses Save.
    struct AsProposed
    {};
    // Hands an empty path on, which alone would mean cancel; the flag set afterwards takes
    // precedence in answer(). The timer is already started by then but cannot fire before an event
    // loop runs.
    explicit ModalAnswers(AsProposed)
        : ModalAnswers(QString())
    {
        m_asProposed = true;
    }

    // Filled when a box is met and left empty otherwise, so comparing the caption or the proposed
    // path also proves that the file dialog did open.
    QString dialogCaption;
    QString proposedPath;
    QStringList warnings;
    // Set when the file dialog was still open on a tick after it had been accepted.
    bool refused = false;

private:
    // Runs on each tick and deals with the modal widget of that moment. With none open both casts
    // give null and nothing happens.
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Still open after an accept: the dialog refused the name.
            if (m_accepted) {
                // The dialog is closed here so that its loop ends and the test can fail on the
                // flag instead of hanging.
                refused = true;
                dialog->reject();
                return;
            }
            // Caption and proposal are read before selectFile() below, which would replace the
            // proposal with the test's own path. value(0) gives an empty string when nothing is
            // selected.
            dialogCaption = dialog->windowTitle();
            proposedPath = dialog->selectedFiles().value(0);
            if (m_asProposed) {
                // Set before accepting, so that the next tick that still finds a file dialog
                // counts it as refused.
                m_accepted = true;
                // The call is virtual: it goes through the public QDialog::accept but runs
                // QFileDialog's own version, with its checks of the name.
                static_cast<QDialog*>(dialog)->accept();
                return;
            }
            // A cancel leaves m_accepted false, so it is not mistaken for a refusal.
            if (m_path.isEmpty()) {
                dialog->reject();
                return;
            }
            m_accepted = true;
            dialog->selectFile(m_path);
            // Its own accept, which QFileDialog keeps protected.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The text is kept before the box closes. Tests compare the whole list, so a second,
            // unexpected box fails them as well.
            warnings.append(box->text());
            box->accept();
        }
    }

    QString m_path;
    bool m_asProposed = false;
    // Never reset: one object serves one accepted file dialog, and a second dialog would be taken
    // for a refusal. Create a new object for another save.
    bool m_accepted = false;
    QTimer m_poll;
};

} // namespace room_details_page_test

using namespace room_details_page_test;

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class RoomDetailsPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so that the widgets are created with the application's
    // style already in place.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }
    // Runs after each test and each row, also after a failed one. The link test installs a backend
    // that refers to a local list, so it must not stay installed once that test has returned.
    void cleanup() { LinkOpener::setBackend({}); }

    // Uses the bare view fixture, with no room and no visitor set. The document is still an empty
    // string before show() and becomes the empty table after it, so showing is what triggers the
    // first build.
    void withoutCurrentRoomAnEmptyTableAndUsableButtons()
    {
        ViewContextFixture views;
        auto* page = static_cast<RoomDetailsDialogImpl*>(
            RoomDetailsView::create(views.context(), 7, views.window()));
        QCOMPARE(page->reserved(), 7);
        QCOMPARE(page->lastDocument(), QString());
        views.window()->show();
        page->show();
        QCOMPARE(page->lastDocument(), emptyDocument);
        QCOMPARE(page->browser()->toPlainText(), QString());
        QCOMPARE(page->saveButton()->text(), "Save as...");
        QCOMPARE(page->copyButton()->text(), "Copy to clipboard");
        QVERIFY(page->saveButton()->isEnabled());
        QVERIFY(page->copyButton()->isEnabled());
        // Marks the clipboard, so that the empty string found afterwards proves the button copied
        // the empty page and did not just do nothing.
        QGuiApplication::clipboard()->setText("before");
        page->copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void showsTheRoomOfTheVisitorNotTheCurrentRoom()
    {
        PageFixture fixture;
        fixture.page->show();
        QVERIFY2(fixture.text().contains("Visitor - Ann"), qPrintable(fixture.text()));
        QVERIFY(fixture.text().contains("Operator - bob"));
        QVERIFY(fixture.text().contains("Operator - carl"));
        QVERIFY(fixture.text().contains("Munich"));

        // A second room with another visitor becomes current, yet the page must stay with Ann,
        // whose relation still leads to room A.
        fixture.addRoom(roomB, "Zoe");
        fixture.model()->roomPool()->findRoomById(roomB)->setOnlineTalkers(
            {RoomTalker(600, "Zoe", TalkerDetails(), true),
             RoomTalker(bobSession, "bob", TalkerDetails(), true)});
        fixture.views.context()->setCurrentRoomId(roomB);
        QVERIFY(fixture.text().contains("Visitor - Ann"));

        // The reverse case: room A is current while the page turns to a visitor in room B. Carl
        // talks only in room A, so his absence shows that the talkers changed along with the
        // visitor.
        fixture.views.context()->setCurrentRoomId(roomA);
        fixture.showZoeIn(roomB);
        QVERIFY(fixture.text().contains("Visitor - Zoe"));
        QVERIFY(!fixture.text().contains("Ann"));
        QVERIFY(!fixture.text().contains("carl"));
    }

    // Once the visitor leaves, the page keeps its last document until it turns to another room;
    // coming back then shows the room as it is now, without the visitor.
    void aVisitorWhoLeftStaysUntilAnotherRoom()
    {
        PageFixture fixture;
        fixture.page->show();
        const QString withVisitor = fixture.page->lastDocument();
        QVERIFY(fixture.text().contains("Visitor - Ann"));

        fixture.setTalkers(roomA, false);
        QCOMPARE(fixture.page->lastDocument(), withVisitor);
        // An hour later the Local time row would read otherwise: still no new build.
        fixture.clock.advance(3600 * 1000);
        // Emitted by hand, because advancing the clock does not by itself give the page a reason
        // to build. The document must stay equal even though a build would now give another time.
        emit fixture.model()->modelEvent(TalkersUpdatedModelEvent(roomA));
        QCOMPARE(fixture.page->lastDocument(), withVisitor);

        // Turning to Zoe drops the document kept for Ann. Back at Ann, room A is built anew from
        // its present talkers, so Bob is there and she is not.
        fixture.addRoom(roomB, "Zoe");
        fixture.showZoeIn(roomB);
        fixture.page->setVisitorId(annVisitorId);
        QVERIFY(!fixture.text().contains("Visitor - Ann"));
        QVERIFY(fixture.text().contains("Operator - bob"));

        // The visitor back in the room: a full build again.
        fixture.setTalkers(roomA, true);
        QVERIFY(fixture.text().contains("Visitor - Ann"));

        // The visitor in no room: nothing to show.
        fixture.model()->visitorToRoomRelations()->setRelations({});
        QCOMPARE(fixture.page->lastDocument(), emptyDocument);
    }

    // The number in a row selects the event in the switch of the test, and the flag says whether
    // the page must build again for it. A new row needs a case there, or nothing is emitted and
    // the document stays as it was.
    void rebuildsOnTheEventsThatConcernIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("operators updated (0)") << 0 << true;
        QTest::newRow("room created (4)") << 4 << false;
        QTest::newRow("visitors updated (10)") << 10 << true;
        QTest::newRow("new message (16)") << 16 << false;
        QTest::newRow("talkers updated (18)") << 18 << true;
        QTest::newRow("visitor to room relation (22)") << 22 << true;
        QTest::newRow("visitors cleared (25)") << 25 << false;
    }
    void rebuildsOnTheEventsThatConcernIt()
    {
        QFETCH(int, type);
        QFETCH(bool, rebuilt);
        PageFixture fixture;
        fixture.page->show();
        const QString before = fixture.page->lastDocument();
        // The Local time row reads otherwise from now on.
        fixture.clock.advance(3600 * 1000);
        Model* model = fixture.model();
        switch (type) {
        case 0:
            // The lists are empty here and in cases 10 and 22, so the page has to rebuild on the
            // kind of event alone, without finding its visitor or room named in it.
            emit model->modelEvent(OperatorPoolUpdatedModelEvent({}, {}, {}));
            break;
        case 4:
            // Names the very room the page shows, as the new message in case 16 does, and still
            // must not cause a rebuild.
            emit model->modelEvent(RoomCreatedModelEvent(roomA));
            break;
        case 10:
            emit model->modelEvent(VisitorPoolUpdatedModelEvent({}, {}, {}));
            break;
        case 16:
            emit model->modelEvent(TextMessageCreatedModelEvent(1, roomA));
            break;
        case 18:
            emit model->modelEvent(TalkersUpdatedModelEvent(roomA));
            break;
        case 22:
            emit model->modelEvent(VisitorToRoomRelationUpdatedModelEvent({}, {}));
            break;
        case 25:
            emit model->modelEvent(VisitorPoolClearedModelEvent());
            break;
        }
        // Compared right after the emit, with no event loop run in between, so a rebuild has to
        // happen within the signal itself.
        QCOMPARE(fixture.page->lastDocument() != before, rebuilt);
    }

    void theSameDocumentKeepsScrollPositionAndSelection()
    {
        PageFixture fixture;
        // Small enough for the text to overflow; otherwise the scroll bar would have no range and
        // the position could not be tested.
        fixture.page->resize(300, 120);
        fixture.page->show();
        QTextBrowser* browser = fixture.page->browser();
        QScrollBar* scrollBar = browser->verticalScrollBar();
        QTextCursor cursor(browser->document());
        // The first call sets the anchor and the second moves only the cursor, which selects
        // positions 2 to 9, that is 7 characters.
        cursor.setPosition(2);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        browser->setTextCursor(cursor);
        const QString selected = browser->textCursor().selectedText();
        QCOMPARE(selected.size(), 7);
        // After the selection, which scrolls to its cursor.
        QVERIFY(scrollBar->maximum() > 0);
        // Halfway down, so that a jump to either end would be noticed.
        scrollBar->setValue(scrollBar->maximum() / 2);
        const int position = scrollBar->value();
        QVERIFY(position > 0);

        // The clock has not moved, so the build gives the same text. The page must then leave the
        // browser's document alone, as setting it again would drop the selection.
        emit fixture.model()->modelEvent(TalkersUpdatedModelEvent(roomA));
        QCOMPARE(browser->textCursor().selectedText(), selected);
        QCOMPARE(scrollBar->value(), position);

        // Another text replaces the document, which drops the selection but
        // not the scroll position.
        fixture.clock.advance(3600 * 1000);
        emit fixture.model()->modelEvent(TalkersUpdatedModelEvent(roomA));
        QCOMPARE(browser->textCursor().selectedText(), QString());
        QCOMPARE(scrollBar->value(), position);
    }

    void aPaletteSwitchRebuildsInItsColours()
    {
        PageFixture fixture;
        MPalette palette;
        palette.setLightPalette(QColor(0x808080));
        // The watcher is attached to the window before the page under test is created in it. That
        // page is a second one; the fixture's own page is not looked at here.
        new MPaletteWatcher(&palette, fixture.views.window());
        auto* page = static_cast<RoomDetailsDialogImpl*>(
            RoomDetailsView::create(fixture.views.context(), 0, fixture.views.window()));
        page->setVisitorId(annVisitorId);
        page->show();
        // The name has the form #AARRGGBB, which is how the colour has to appear in the page's
        // markup. It is read again after the switch, since the same palette object then answers
        // with the dark colour.
        const QString light = palette.text(1).name(QColor::HexArgb);
        QVERIFY(page->lastDocument().contains(light));

        palette.setDarkPalette(QColor(0x808080));
        const QString dark = palette.text(1).name(QColor::HexArgb);
        // Guards the two checks below, which would contradict each other if both palettes gave the
        // same text colour.
        QVERIFY(dark != light);
        QVERIFY(page->lastDocument().contains(dark));
        QVERIFY(!page->lastDocument().contains(light));
    }

    // The talkers column holds the sessions first online, and leftLater those missing from a
    // second list. Someone who left must not be named: with 500, 20 and 30 online and 20 leaving,
    // only Carl remains as an operator.
    void defaultFileName_data()
    {
        QTest::addColumn<QString>("roomName");
        QTest::addColumn<bool>("withRoom");
        QTest::addColumn<QList<qint64>>("talkers");
        QTest::addColumn<QList<qint64>>("leftLater");
        QTest::addColumn<QString>("expected");
        const QList<qint64> annBobCarl{annSession, bobSession, carlSession};
        QTest::newRow("room with operators")
            << "Ann" << true << annBobCarl << QList<qint64>()
            << "Room details of 05-03-2025. Visitor - Ann. Operators - Bob Smith (bob), Carl "
               "Jones (carl)";
        QTest::newRow("an operator who left is not named")
            << "Ann" << true << annBobCarl << QList<qint64>{bobSession}
            << "Room details of 05-03-2025. Visitor - Ann. Operators - Carl Jones (carl)";
        // With no operator to name, the whole "Operators" part goes and the name ends with the
        // full stop after the visitor.
        QTest::newRow("every operator left")
            << "Ann" << true << annBobCarl << QList<qint64>{bobSession, carlSession}
            << "Room details of 05-03-2025. Visitor - Ann.";
        QTest::newRow("no operator talks")
            << "Ann" << true << QList<qint64>{annSession} << QList<qint64>()
            << "Room details of 05-03-2025. Visitor - Ann.";
        QTest::newRow("no room") << "Ann" << false << annBobCarl << QList<qint64>()
                                 << "Room details of 05-03-2025.";
        // Guards against filling the name in by chained QString::arg calls, where a "%1" inside
        // the room name would be replaced by the next argument.
        QTest::newRow("name with a placeholder")
            << "%1 %2" << true << QList<qint64>{annSession} << QList<qint64>()
            << "Room details of 05-03-2025. Visitor - %1 %2.";
    }
    void defaultFileName()
    {
        QFETCH(QString, roomName);
        QFETCH(bool, withRoom);
        QFETCH(QList<qint64>, talkers);
        QFETCH(QList<qint64>, leftLater);
        QFETCH(QString, expected);
        PageFixture fixture;
        fixture.addRoom(roomB, roomName);
        Room* room = fixture.model()->roomPool()->findRoomById(roomB);
        // The talkers are named after their sessions, such as "20", so a "Bob Smith (bob)" in the
        // result can only come from the operator pool, looked up by session.
        const auto talkersOf = [](const QList<qint64>& sessions) {
            RoomTalkerList list;
            for (qint64 session : sessions)
                list.append(RoomTalker(session, QString::number(session), TalkerDetails(), true));
            return list;
        };
        room->setOnlineTalkers(talkersOf(talkers));
        // The room keeps those who left, offline.
        if (!leftLater.isEmpty()) {
            QList<qint64> stayed = talkers;
            for (qint64 session : leftLater)
                stayed.removeAll(session);
            room->setOnlineTalkers(talkersOf(stayed));
        }
        // The date is an argument, so the result does not depend on the clock. A null room is
        // valid and leaves just the title and the date.
        QCOMPARE(
            Actions::defaultFileName(fixture.model(), withRoom ? room : nullptr, QDate(2025, 3, 5)),
            expected);
    }

    void proposedFileStaysInTheHomeFolder_data()
    {
        QTest::addColumn<QString>("roomName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Ann"
                               << "Room details of 05-03-2025. Visitor - Ann.";
        // Each slash turns into an underscore, so "../x/y" becomes ".._x_y". The dots may stay,
        // because they are no longer at the start of the name and no separator follows them.
        QTest::newRow("parent folder and slashes")
            << "../x/y"
            << "Room details of 05-03-2025. Visitor - .._x_y.";
        QTest::newRow("backslashes") << "..\\..\\x"
                                     << "Room details of 05-03-2025. Visitor - .._.._x.";
        // The NUL is appended as a QChar, since a string literal would end there. Newline, tab and
        // NUL each become one underscore, which gives "a_b_c_d".
        QTest::newRow("control characters and NUL")
            << QString("a\nb\tc") + QChar(0) + "d"
            << "Room details of 05-03-2025. Visitor - a_b_c_d.";
    }
    void proposedFileStaysInTheHomeFolder()
    {
        QFETCH(QString, roomName);
        QFETCH(QString, fileName);
        PageFixture fixture;
        fixture.addRoom(roomB, roomName);
        const QString path = Actions::proposedPath(
            fixture.model(), fixture.model()->roomPool()->findRoomById(roomB), QDate(2025, 3, 5));
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        QCOMPARE(path, home + "/" + fileName);
        // Compares the folder after the path has been parsed, so a separator left in the name
        // would show up as another folder.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(home).absoluteFilePath());
    }

    // The rules shown by the rows: leading dots and tildes are dropped, separators, quotes,
    // wildcards and control characters become underscores, and the result is cut to 200 bytes of
    // UTF-8. The result can be empty, as for "..".
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Room details."
                               << "Room details.";
        QTest::newRow("leading dots") << "..hidden"
                                      << "hidden";
        QTest::newRow("only dots") << ".."
                                   << "";
        QTest::newRow("inner dots kept") << "a..b."
                                         << "a..b.";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c";
        QTest::newRow("escape and delete") << QString("a") + QChar(0x1b) + QChar(0x7f) << "a__";
        QTest::newRow("quotes") << "a \".x\" b"
                                << "a _.x_ b";
        // The star becomes an underscore first in the name, so the dot after it is not a leading
        // one and stays.
        QTest::newRow("wildcards") << "*.txt?"
                                   << "_.txt_";
        QTest::newRow("leading tilde and dot") << "~.profile"
                                               << "profile";
        QTest::newRow("inner tilde kept") << "a~b"
                                          << "a~b";
        QTest::newRow("letters of other scripts") << "Zoë 张"
                                                  << "Zoë 张";
        QTest::newRow("200 bytes kept") << QString(200, 'a') << QString(200, 'a');
        QTest::newRow("longer cut at 200 bytes") << QString(300, 'a') << QString(200, 'a');
        // 66 three-byte characters are 198 bytes; the 67th would pass 200.
        QTest::newRow("cut between characters")
            << QString(100, QChar(0x5F20)) << QString(66, QChar(0x5F20));
        // The emoji is two QChars but four bytes of UTF-8, so 199 + 4 would pass 200. It is
        // dropped whole, and the "b" after it is not moved up, although one more byte would fit.
        QTest::newRow("no half of a pair")
            << QString(199, 'a') + QString::fromUcs4(U"\U0001F600") + "b" << QString(199, 'a');
    }
    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(Actions::safeFileName(name), safe);
    }

    // Many operators with long names: still a name the folder and the file dialog take.
    void aLongProposedNameCanBeSaved()
    {
        PageFixture fixture;
        QList<Operator> operators;
        RoomTalkerList talkers;
        // Each full name is 30 characters of three bytes, so the twelve names alone make 1080
        // bytes, far above the limit of 200.
        for (int i = 0; i < 12; ++i) {
            const QString nick = QStringLiteral("operator%1").arg(i);
            operators.append(namedOperator(i + 1, 1000 + i, nick, QString(30, QChar(0x5F20))));
            talkers.append(RoomTalker(1000 + i, nick, TalkerDetails(), true));
        }
        fixture.model()->operatorPool()->setOperators(operators);
        fixture.addRoom(roomB, "Zoe");
        fixture.model()->roomPool()->findRoomById(roomB)->setOnlineTalkers(talkers);
        fixture.showZoeIn(roomB);
        const QString proposed = Actions::proposedPath(
            fixture.model(), fixture.model()->roomPool()->findRoomById(roomB), QDate(2025, 3, 5));
        // Measured in UTF-8 bytes, not characters: 200 of these characters would already be 600
        // bytes.
        QVERIFY(QFileInfo(proposed).fileName().toUtf8().size() <= 200);
        QVERIFY(QFileInfo(proposed).fileName().startsWith("Room details of 05-03-2025."));

        ModalAnswers answers(proposed);
        fixture.page->saveButton()->click();
        // The page builds its proposal from its own visitor and date, so this equality needs both
        // showZoeIn(roomB) above and the clock standing on 5 March 2025.
        QCOMPARE(answers.proposedPath, proposed);
        QVERIFY(!answers.refused);
        QCOMPARE(answers.warnings, QStringList());
        QVERIFY(QFile::exists(proposed));
    }

    // The file dialog reads quoted parts of its name field as names of their
    // own, and "*" or "?" as a filter: a nickname must not pick the file.
    void aHostileNicknameProposesOnePlainName_data()
    {
        QTest::addColumn<QString>("roomName");
        QTest::newRow("quoted name") << "Ann \".xsessionrc\" x";
        QTest::newRow("quoted path") << "\"/tmp/.bashrc\"";
        QTest::newRow("wildcards") << "*.txt ?";
        QTest::newRow("leading dot") << ".profile";
        QTest::newRow("parent folders") << "../../.profile";
        QTest::newRow("home folder") << "~/.profile";
        QTest::newRow("10 KB") << QString(10 * 1024, 'x');
        // Each quote has to be replaced and the result still cut to length, so this row combines
        // both rules.
        QTest::newRow("10 KB of quotes") << QString(10 * 1024, '"');
    }
    void aHostileNicknameProposesOnePlainName()
    {
        QFETCH(QString, roomName);
        PageFixture fixture;
        fixture.addRoom(roomB, roomName);
        fixture.setTalkers(roomB, true);
        fixture.showZoeIn(roomB);
        fixture.page->show();
        const QString proposed = Actions::proposedPath(
            fixture.model(), fixture.model()->roomPool()->findRoomById(roomB), QDate(2025, 3, 5));
        const QDir home(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
        // Hidden files are listed too, so that a name such as ".profile" written by mistake would
        // be noticed.
        const QStringList before = home.entryList(QDir::Files | QDir::Hidden);

        // The braces matter: with round brackets this line would declare a function instead of an
        // object, and no box would be answered.
        ModalAnswers answers{ModalAnswers::AsProposed()};
        fixture.page->saveButton()->click();
        QCOMPARE(answers.proposedPath, proposed);
        QVERIFY(!answers.refused);
        QCOMPARE(answers.warnings, QStringList());
        const QFileInfo file(proposed);
        QCOMPARE(file.absolutePath(), home.absolutePath());
        const QString name = file.fileName();
        QVERIFY2(name.startsWith("Room details of 05-03-2025. Visitor - "), qPrintable(name));
        // Catches each character that the dialog could read as a quoted name, a filter or a path.
        QVERIFY2(!name.contains(QRegularExpression("[\"*?/\\\\]")), qPrintable(name));
        QVERIFY(name.toUtf8().size() <= 200);

        // That one file and no other, holding the page's text.
        QStringList written = home.entryList(QDir::Files | QDir::Hidden);
        for (const QString& old : before)
            written.removeOne(old);
        QCOMPARE(written, QStringList{name});
        QFile saved(proposed);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), fixture.text().toUtf8().replace("\n", "\r\n"));
    }

    void savesUtf8WithCrLfAndCopiesTheSameText()
    {
        PageFixture fixture;
        // The non-ASCII letter makes the encoding visible: in UTF-8 it takes two bytes, so another
        // encoding would give other bytes.
        fixture.addRoom(roomB, "Zoë");
        fixture.model()->roomPool()->findRoomById(roomB)->setOnlineTalkers(
            {RoomTalker(600, "Zoë", TalkerDetails(), true),
             RoomTalker(bobSession, "bob", TalkerDetails(), true)});
        fixture.showZoeIn(roomB);
        fixture.page->show();
        const QString text = fixture.text();
        QVERIFY(text.contains("Visitor - Zoë"));
        // Without a line break in the text the checks for CR LF below would hold for any file.
        QVERIFY(text.contains('\n'));

        QTemporaryDir folder;
        const QString path = folder.filePath("room.txt");
        {
            ModalAnswers answers(path);
            fixture.page->saveButton()->click();
            QCOMPARE(answers.dialogCaption, "Save File");
            // Only Bob is in this room, and the proposal carries no extension. The file itself
            // goes to the temporary path given to the answers.
            QCOMPARE(answers.proposedPath,
                     QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                         "/Room details of 05-03-2025. Visitor - Zoë. Operators - Bob Smith (bob)");
            QCOMPARE(answers.warnings, QStringList());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must start with the text itself and not with a byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, text.toUtf8().replace("\n", "\r\n"));
        // Together with the equality above this shows one CR LF for each line break. The copy
        // below keeps the plain line feeds, so the two outputs differ in that respect.
        QCOMPARE(bytes.count("\r\n"), text.count('\n'));
        QCOMPARE(QString::fromUtf8(bytes).remove('\r'), text);

        fixture.page->copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void aCancelledSaveWritesNothing()
    {
        PageFixture fixture;
        fixture.page->show();
        const QDir home(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
        const QStringList before = home.entryList(QDir::Files);
        // Braces again, since round brackets would declare a function. The empty path makes the
        // helper cancel the dialog.
        ModalAnswers answers{QString()};
        fixture.page->actions()->saveRoomDetailsAction()->trigger();
        // Shows that the dialog was opened and cancelled; otherwise an action that did nothing
        // would pass as well.
        QCOMPARE(answers.dialogCaption, "Save File");
        QCOMPARE(answers.warnings, QStringList());
        QCOMPARE(home.entryList(QDir::Files), before);
    }

    void aFolderThatCannotBeWrittenWarns()
    {
        PageFixture fixture;
        fixture.page->show();
        QTemporaryDir folder;
        const QString path = folder.filePath("room.txt");
        // Declared after the folder, so it is destroyed first, before QTemporaryDir removes the
        // folder.
        UnwritableFolder unwritable(folder.path());
        if (!unwritable.isDone())
            QSKIP("The folder cannot be made unwritable here.");
        ModalAnswers answers(path);
        fixture.page->saveButton()->click();
        // Exactly one warning, with this text. The listing below includes hidden files, so a
        // partly written or temporary file left behind would fail the test too.
        QCOMPARE(answers.warnings, QStringList{"File cannot be saved!"});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // An empty string stands for a separator. A selection adds just the copy entry, placed before
    // the separator.
    void contextMenuEntries_data()
    {
        QTest::addColumn<bool>("withSelection");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no selection")
            << false
            << QStringList{"Select all", "", "Copy room details to clipboard",
                           "Save room details as..."};
        QTest::newRow("a selection")
            << true
            << QStringList{"Select all", "Copy selected text to clipboard", "",
                           "Copy room details to clipboard", "Save room details as..."};
    }
    void contextMenuEntries()
    {
        QFETCH(bool, withSelection);
        QFETCH(QStringList, entries);
        PageFixture fixture;
        fixture.page->show();
        QTextBrowser* browser = fixture.page->browser();
        if (withSelection) {
            QTextCursor cursor(browser->document());
            cursor.setPosition(0);
            cursor.setPosition(5, QTextCursor::KeepAnchor);
            browser->setTextCursor(cursor);
        }
        // The signal is emitted directly in place of a right click. The menu has to be open
        // without blocking, as a child of the browser, for the next line to find it.
        emit browser->customContextMenuRequested(QPoint(5, 5));
        auto* menu = browser->findChild<RoomDetailsDialogContextMenu*>();
        QVERIFY(menu);
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QString() : action->text());
        QCOMPARE(texts, entries);
        // Deleted only after its texts have been read, since the actions may go with it.
        delete menu;
    }

    void selectAllAndCopyTheSelection()
    {
        PageFixture fixture;
        fixture.page->show();
        QTextBrowser* browser = fixture.page->browser();
        Actions* actions = fixture.page->actions();
        QGuiApplication::clipboard()->setText("before");
        // With nothing selected the action must leave the clipboard as it was, so "before" has to
        // survive.
        actions->copySelectedTextAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");

        actions->selectAllAction()->trigger();
        // Only the lengths are compared, because selectedText() separates paragraphs with U+2029
        // where toPlainText() has a line feed.
        QCOMPARE(browser->textCursor().selectedText().size(), fixture.text().size());
        actions->copySelectedTextAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), browser->textCursor().selectedText());
        QVERIFY(QGuiApplication::clipboard()->text().contains("Visitor - Ann"));
    }

    void linksGoThroughTheSharedOpener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://shop.example/lamps" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
    }
    void linksGoThroughTheSharedOpener()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Link not opened"));
        QList<QUrl> openedUrls;
        // Records the link instead of starting a browser, and returns true to report it as opened.
        // Set before the click, since the opener would otherwise use whatever backend it has.
        LinkOpener::setBackend([&openedUrls](const QUrl& link) {
            openedUrls.append(link);
            return true;
        });
        PageFixture fixture;
        fixture.page->show();
        // With openLinks on, QTextBrowser would follow a clicked link itself, past the shared
        // opener.
        QVERIFY(!fixture.page->browser()->openLinks());
        emit fixture.page->browser()->anchorClicked(QUrl(url));
        QCOMPARE(openedUrls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
    }
};

// Creates the QApplication the widgets need and runs the slots. The include below is required
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(RoomDetailsPageTest)
#include "tst_room_details_page.moc"
