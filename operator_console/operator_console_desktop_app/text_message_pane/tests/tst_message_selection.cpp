/*
 * Drives a shown list of three messages with synthetic mouse and key input and checks which text
 * ends up selected, copied and coloured. A test fills a fixture, builds the list from the
 * fixture's context, then presses, moves and releases at points computed from a message index and
 * a character position. Selections are read back as one string per message, where "-" stands for a
 * message with nothing selected. Click counting depends on time, so tests that release the mouse
 * first give the selection engine a clock of their own; no test waits for real time to pass
 * between clicks.
 */
#include "generous_wait.h"
#include "impl/text_message_widgets_selection_engine.h"

#include "message_list_fixture.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"
#include "text_message_editor.h"
#include "text_message_editor_view_config.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

using namespace text_message_pane_impl;
using namespace message_pane_test;
using message_list_test::header;
using message_list_test::ShownList;

namespace selection_test {

// One emoticon outside the Basic Multilingual Plane: four UTF-8 bytes, which become two UTF-16
// units in the QString.
const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");

// A visitor, the operator (two lines) and a colleague, a second apart.
void addThreeMessages(PaneFixture& f)
{
    f.add(messageOf(1, TextMessageType::Visitor, strangerNumber, "alpha bravo charlie"));
    f.add(messageOf(2, TextMessageType::Operator, myNumber, "delta echo\nindia juliet", 1000));
    f.add(messageOf(3, TextMessageType::Operator, colleagueNumber, "foxtrot golf " + smile, 2000));
}

// Every release a long pause after the one before: single clicks only.
void slowClock(TextMessageWidgetsSelectionEngine* engine)
{
    // The counter is shared because the lambda outlives this function, and copies of the lambda
    // must advance the same time. Successive readings are 10000, 20000, 30000 and so on, so two
    // releases are at least ten seconds apart.
    auto now = std::make_shared<qint64>(0);
    engine->setClock([now] { return *now += 10000; });
}

// What the editor of the input pane needs to be shown.
class PlainEditorConfig : public TextMessageEditorViewConfig
{
public:
    PlainEditorConfig()
        : TextMessageEditorViewConfig(nullptr)
    {}
    EnterKeyBehavior enterKeyBehavior() const override { return EnterKeyBehavior{0}; }
    QFont font() const override { return QApplication::font(); }
    QFont defaultFont() const override { return QApplication::font(); }
    Qt::LayoutDirection layoutDirection() const override { return Qt::LeftToRight; }
    // The direction is fixed: a change is dropped, and layoutDirection() keeps answering left to
    // right.
    void setLayoutDirection(Qt::LayoutDirection) override {}
    bool isSymbolicEmoticonsUsed() const override { return true; }
    bool isFilesAndImagesAccepted() const override { return false; }
};

} // namespace selection_test

// Qt Test runs each private slot as a test, except that a slot named with the suffix _data
// supplies the rows for the slot without it. The body runs once per row and builds a new fixture
// and list each time, so no selection or click count carries over. The clipboard does carry over,
// as it belongs to the application.
class MessageSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void dragOverThreeMessagesAndBack()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        selection_test::slowClock(shown.list()->selectionEngine());
        // Positions count from zero. Position 2 of "alpha" lies before the "p", so the first
        // message loses "al"; position 7 of the third message lies just after "foxtrot"; position
        // 16 of the second lies just after "india", since the line break counts as one character.
        const QPoint press = shown.pointAt(0, 2);
        const QPoint third = shown.pointAt(2, 7);
        const QPoint back = shown.pointAt(1, 16);
        // The rectangle's left edge stays at the press point.
        QVERIFY(third.x() > press.x() && back.x() > press.x());

        shown.press(press);
        shown.moveTo(third);
        QCOMPARE(shown.selectedTexts(),
                 QStringList({"pha bravo charlie", "delta echo\nindia juliet", "foxtrot"}));
        // Moving back with the button still down must shrink the selection: the third message is
        // dropped entirely and the second is cut after "india", while the first stays as it was.
        shown.moveTo(back);
        QCOMPARE(shown.selectedTexts(),
                 QStringList({"pha bravo charlie", "delta echo\nindia", "-"}));
        // Releasing where the pointer already is must leave the selection exactly as the last move
        // made it.
        shown.release(back);
        QCOMPARE(shown.selectedTexts(),
                 QStringList({"pha bravo charlie", "delta echo\nindia", "-"}));

        // A click anywhere clears it all.
        shown.click(shown.pointAt(2, 3));
        QCOMPARE(shown.selectedTexts(), QStringList({"-", "-", "-"}));
    }

    void dragInsideOneMessage_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    // Both directions must give the same text. Positions 6 to 13 of "alpha bravo charlie" cover
    // characters 6 through 12, which is "bravo c".
    void dragInsideOneMessage()
    {
        QFETCH(bool, reverse);
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        selection_test::slowClock(shown.list()->selectionEngine());
        QPoint from = shown.pointAt(0, 6);
        QPoint to = shown.pointAt(0, 13);
        if (reverse)
            std::swap(from, to);
        shown.drag(from, to);
        QCOMPARE(shown.selectedTexts(), QStringList({"bravo c", "-", "-"}));
    }

    void dragEndingOnePixelUpLeftSelectsNothing()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        selection_test::slowClock(shown.list()->selectionEngine());
        // Selecting something in all three messages first makes the next check meaningful: the
        // tiny drag has to clear an existing selection, not merely fail to create one.
        shown.drag(shown.pointAt(0, 2), shown.pointAt(2, 5));
        QCOMPARE(shown.selectedTexts().count("-"), 0);
        const QPoint press = shown.pointAt(1, 8);
        shown.drag(press, press - QPoint(1, 1));
        QCOMPARE(shown.selectedTexts(), QStringList({"-", "-", "-"}));
        // Two pixels are a selection.
        shown.drag(press, press - QPoint(2, 2));
        QVERIFY(shown.message(1)->hasSelection());
    }

    void clickCount_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("gapMillis");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("asDelivered");
        // Read at run time because the interval is a platform setting. A gap equal to it must
        // still count as quick, and one millisecond more must not; with an interval of 400, 400
        // continues the series and 401 starts a new one.
        const int quick = QApplication::doubleClickInterval();
        for (const bool asDelivered : {false, true}) {
            // As the window system delivers them, the second and fourth
            // presses come as double clicks.
            const char* how = asDelivered ? ", double-click events" : ", presses only";
            // The reference return type is needed: the values are streamed into the row that Qt
            // Test owns, and a QTestData cannot be copied. The temporary name may die after the
            // call, since newRow keeps its own copy.
            const auto row = [how](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(name) + how));
            };
            // Two clicks select the word under the pointer, three the whole text of that message
            // across its line break, and a fourth clears the selection again.
            row("one") << 1 << quick << QStringList({"-", "-", "-"}) << asDelivered;
            row("two") << 2 << quick << QStringList({"-", "echo", "-"}) << asDelivered;
            row("three") << 3 << quick << QStringList({"-", "delta echo\nindia juliet", "-"})
                         << asDelivered;
            row("four") << 4 << quick << QStringList({"-", "-", "-"}) << asDelivered;
            row("two, too slow") << 2 << quick + 1 << QStringList({"-", "-", "-"}) << asDelivered;
        }
    }
    void clickCount()
    {
        QFETCH(int, clicks);
        QFETCH(int, gapMillis);
        QFETCH(QStringList, selected);
        QFETCH(bool, asDelivered);
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        TextMessageWidgetsSelectionEngine* engine = shown.list()->selectionEngine();
        auto now = std::make_shared<qint64>(0);
        // Each reading is gapMillis after the previous one, so consecutive releases are exactly
        // that far apart as long as the engine reads the clock once per release.
        engine->setClock([now, gapMillis] { return *now += gapMillis; });
        // Position 8 falls inside "echo", which occupies positions 6 to 9, so a double click there
        // has an unambiguous word to take.
        const QPoint word = shown.pointAt(1, 8);
        for (int i = 0; i < clicks; ++i) {
            // With i counted from zero, the odd values are the second and fourth presses. Clicks
            // that are too slow stay plain presses, as no double-click event would be sent for
            // them.
            const bool quickSecond =
                asDelivered && i % 2 == 1 && gapMillis <= QApplication::doubleClickInterval();
            if (quickSecond)
                shown.mouse(QEvent::MouseButtonDblClick, word, Qt::LeftButton);
            else
                shown.press(word);
            shown.release(word);
        }
        // The count goes on to 4 for four quick clicks and does not wrap round, although the
        // fourth selects nothing. When the gap is too long, each release starts again at 1.
        QCOMPARE(engine->clickCount(),
                 gapMillis > QApplication::doubleClickInterval() ? 1 : clicks);
        QCOMPARE(shown.selectedTexts(), selected);
    }

    // The first release has no predecessor and must count as one, even when the clock reads a
    // value as small as 5. An engine that compared it with an initial time of zero would wrongly
    // see a double click here.
    void firstReleaseIsASingleClick()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        // A clock that never moves: every release after the first is quick.
        shown.list()->selectionEngine()->setClock([] { return qint64(5); });
        shown.click(shown.pointAt(1, 8));
        QCOMPARE(shown.list()->selectionEngine()->clickCount(), 1);
        QCOMPARE(shown.selectedTexts(), QStringList({"-", "-", "-"}));
        shown.click(shown.pointAt(1, 8));
        QCOMPARE(shown.list()->selectionEngine()->clickCount(), 2);
        QCOMPARE(shown.selectedTexts(), QStringList({"-", "echo", "-"}));
    }

    void copy_data()
    {
        QTest::addColumn<int>("fromMessage");
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toMessage");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<QString>("copied");
        // The rectangle's left edge is the press point's: each drag ends
        // further right than it starts.
        QTest::newRow("one message, bare") << 1 << 1 << 1 << 16 << "elta echo\nindia";
        // Once a second message is involved, each text gets a header line ended by "\r\n", and a
        // blank line separates the messages. Line breaks inside a message stay a bare "\n".
        QTest::newRow("two messages, with headers")
            << 0 << 2 << 1 << 5
            << header("Visitor", 0) + "\r\npha bravo charlie\r\n\r\n" + header("Ann", 1000) +
                   "\r\ndelta";
        // Position 14 is just past the emoticon, which starts at 13 and so takes one position in
        // the shown text, although it is two units long in the copied string.
        QTest::newRow("three messages, the emoticon as its code")
            << 0 << 2 << 2 << 14
            << header("Visitor", 0) + "\r\npha bravo charlie\r\n\r\n" + header("Ann", 1000) +
                   "\r\ndelta echo\nindia juliet\r\n\r\n" + header("Bob", 2000) +
                   "\r\nfoxtrot golf " + selection_test::smile;
    }
    void copy()
    {
        QFETCH(int, fromMessage);
        QFETCH(int, fromPosition);
        QFETCH(int, toMessage);
        QFETCH(int, toPosition);
        QFETCH(QString, copied);
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        selection_test::slowClock(shown.list()->selectionEngine());
        const QPoint from = shown.pointAt(fromMessage, fromPosition);
        const QPoint to = shown.pointAt(toMessage, toPosition);
        QVERIFY(to.x() > from.x());
        shown.drag(from, to);
        // A known text replaces whatever an earlier row left behind, so a copy that does nothing
        // cannot pass on stale contents.
        QGuiApplication::clipboard()->setText("before");
        shown.list()->selectionEngine()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void copyWithoutSelectionKeepsTheClipboard()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        QGuiApplication::clipboard()->setText("before");
        shown.list()->selectionEngine()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");
    }

    // Select All needs no mouse and no points, so the first message is copied from its very start,
    // "alpha" included, and the headers appear as for a drag over several messages.
    void selectAllThenCopyHoldsEveryHeader()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        shown.list()->selectionEngine()->selectAll();
        shown.list()->selectionEngine()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 header("Visitor", 0) + "\r\nalpha bravo charlie\r\n\r\n" + header("Ann", 1000) +
                     "\r\ndelta echo\nindia juliet\r\n\r\n" + header("Bob", 2000) +
                     "\r\nfoxtrot golf " + selection_test::smile);
    }

    // Real key presses in the active window, so that an ambiguous binding
    // fails too: the list copies its selection, the editor beside it its own.
    void ctrlCInTheListAndInTheEditor()
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context());
        // Another room's list beside it, as the split view shows two rooms.
        f.add(messageOf(7, TextMessageType::Visitor, strangerNumber, "other room", 0, roomB));
        shown.window.layout()->addWidget(
            TextMessagePane::create(roomB, f.context(), &shown.window));
        selection_test::PlainEditorConfig config;
        TextMessageEditor* editor = TextMessageEditor::create(&config, &shown.window);
        shown.window.layout()->addWidget(editor);
        // The editor's own Copy, bound as the input pane binds it.
        editor->addAction(editor->createAction(1, editor));
        editor->setText("kilo lima mike");
        QTextEdit* textEdit = editor->findChild<QTextEdit*>();
        QVERIFY(textEdit);
        QTextCursor cursor = textEdit->textCursor();
        // Positions 5 to 9 of "kilo lima mike" are "lima". It differs from the list's "bravo", so
        // the clipboard shows which widget answered the key.
        cursor.setPosition(5);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        textEdit->setTextCursor(cursor);
        // This context limits the shortcut to focus in its parent widget or that widget's
        // children. With a window-wide context, the two lists and the editor would compete for the
        // same keys.
        QCOMPARE(shown.list()->selectionEngine()->copyShortcut()->context(),
                 Qt::WidgetWithChildrenShortcut);
        QCOMPARE(shown.list()->selectionEngine()->copyShortcut()->key(),
                 QKeySequence(QKeySequence::Copy));
        // Qt emits this signal instead of activated() when several enabled shortcuts match the
        // same keys, so the spy must exist before the first key press.
        QSignalSpy ambiguous(shown.list()->selectionEngine()->copyShortcut(),
                             &QShortcut::activatedAmbiguously);

        shown.window.activateWindow();
        // A loaded machine may take more than the default 5 s to activate it.
        QVERIFY(QTest::qWaitForWindowActive(&shown.window, generousWaitMs));
        selection_test::slowClock(shown.list()->selectionEngine());
        shown.drag(shown.pointAt(0, 6), shown.pointAt(0, 11));
        shown.list()->setFocus();
        // The keys go to whichever widget has focus, so a failed focus change is caught here and
        // not mistaken for a broken shortcut.
        QCOMPARE(QApplication::focusWidget(), shown.list());
        QGuiApplication::clipboard()->setText("before");
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), "bravo");

        textEdit->setFocus();
        QCOMPARE(QApplication::focusWidget(), textEdit);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), "lima");

        // Select All in the list, then Copy there.
        shown.list()->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
        QCOMPARE(shown.selectedTexts().count("-"), 0);
        // Select All in the list must not reach the editor, whose selection is still the one set
        // earlier.
        QCOMPARE(textEdit->textCursor().selectedText(), "lima");
        QCOMPARE(ambiguous.size(), 0);
    }

    void selectionTakesTheAccentColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void selectionTakesTheAccentColour()
    {
        QFETCH(bool, dark);
        PaneFixture f;
        selection_test::addThreeMessages(f);
        // Declared before the list, so the palette is destroyed after the window whose watcher
        // points to it.
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x6080A0));
        else
            palette.setLightPalette(QColor(0x6080A0));
        ShownList shown(f.context());
        new MPaletteWatcher(&palette, &shown.window);
        // Pending palette changes have to be processed before the bubble colour is read below;
        // otherwise the expected blend could start from the wrong background.
        ShownList::settle();
        selection_test::slowClock(shown.list()->selectionEngine());
        TextMessageWidget* message = shown.message(0);
        const QColor accent = palette.accentTranslucent();
        const QColor bubble = message->bubbleColor();
        const double a = accent.alphaF();
        // Ordinary source-over blending per channel. With alpha 0.25, an accent red of 0.4 over a
        // bubble red of 0.8 gives 0.4 * 0.25 + 0.8 * 0.75 = 0.7.
        const QColor expected = QColor::fromRgbF(accent.redF() * a + bubble.redF() * (1 - a),
                                                 accent.greenF() * a + bubble.greenF() * (1 - a),
                                                 accent.blueF() * a + bubble.blueF() * (1 - a));
        // Renders the message anew on each call and counts pixels within 4 steps of 255 per
        // channel, which leaves room for rounding.
        const auto countExpected = [&] {
            const QImage image = message->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += std::abs(c.red() - expected.red()) <= 4 &&
                             std::abs(c.green() - expected.green()) <= 4 &&
                             std::abs(c.blue() - expected.blue()) <= 4;
                }
            }
            return count;
        };
        // The blended colour must be absent before the drag; otherwise the later count would prove
        // nothing about the selection.
        QCOMPARE(countExpected(), 0);
        shown.drag(shown.pointAt(0, 0), shown.pointAt(0, 11));
        QVERIFY2(countExpected() > 100, qPrintable(expected.name()));
    }

    // Pictures for a person to look at: a selection over three messages;
    // light and dark, ratio 1 above 2.
    void pictures()
    {
        // An empty string means success. The pixels are not compared with anything, so this fails
        // only when the pictures cannot be produced.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("message_selection.png"),
            [] { return lightAndDarkSheet(&selectionPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Static so that its address can be passed as a plain function, and outside the slots section
    // so that Qt Test does not run it as a test.
    static QImage selectionPicture(MPalette* palette)
    {
        PaneFixture f;
        selection_test::addThreeMessages(f);
        ShownList shown(f.context(), QSize(360, 300));
        new MPaletteWatcher(palette, &shown.window);
        ShownList::settle();
        selection_test::slowClock(shown.list()->selectionEngine());
        shown.drag(shown.pointAt(0, 6), shown.pointAt(2, 7));
        ShownList::settle();
        return shown.window.grab().toImage();
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MessageSelectionTest)
#include "tst_message_selection.moc"
