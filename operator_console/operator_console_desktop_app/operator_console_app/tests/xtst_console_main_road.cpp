#include "console_road_fixture.h"

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_text_util.h"
#include "impl/leave_room_button.h"
#include "impl/new_messages_indicator.h"
#include "impl/text_message_content_widget.h"
#include "impl/text_message_edited_time_widget.h"
#include "impl/text_message_user_nickname_widget.h"

#include "country_info.h"
#include "mlabel/m_label.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace console_road;
using room_tab_pane_impl::RoomTab;
using text_message_pane_impl::TextMessageWidget;

namespace main_road_test {

// A day whose first visitor calls three seconds after the login, comes from a
// search engine, stays on the site all day, and is the only caller for three
// minutes: a slow run meets the same day.
constexpr quint64 daySeed = 166;

const Emoticon* smile()
{
    return EmoticonList::instance()->emoticonByCode(QStringLiteral(":)"));
}

// The operator's greeting as its bubble shows it, the smile as a picture.
QString greeting()
{
    return QStringLiteral("Hello ") + smile()->unicode;
}

QStringList shownMessageTexts(QWidget* window)
{
    QStringList texts;
    for (TextMessageWidget* message : shownMessages(window))
        texts.append(message->contentWidget()->plainText());
    return texts;
}

TextMessageWidget* shownMessage(QWidget* window, const QString& text)
{
    for (TextMessageWidget* message : shownMessages(window))
        if (message->contentWidget()->plainText() == text)
            return message;
    return nullptr;
}

// The name on a message's header line as it reads, without its time and
// without the invisible marks that isolate it.
QString senderOf(TextMessageWidget* message)
{
    return message->nicknameWidget()
        ->text()
        .section(QLatin1Char(' '), 0, -2)
        .remove(QChar(0x2068))
        .remove(QChar(0x2069));
}

int imageCount(const QTextDocument* document)
{
    int images = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                ++images;
    return images;
}

QModelIndex cellShowing(QTableView* table, const QString& text)
{
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toString() == text)
                return model->index(row, column);
    return QModelIndex();
}

QWidget* visitorDetailsWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("VisitorDetailsWindow"))
            return widget;
    return nullptr;
}

QAbstractScrollArea* scrollAreaAround(QWidget* widget)
{
    for (QWidget* parent = widget; parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent))
            return area;
    return nullptr;
}

} // namespace main_road_test

using namespace main_road_test;

// The way a new operator meets the console: it logs in to the simulated day
// by itself, a visitor calls, the operator accepts, greets, edits the
// greeting, looks the visitor up, leaves and logs out, all through the
// windows. Each step checks what the service received and what the screen
// shows, and leaves a picture of the window.
class ConsoleMainRoadTest : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleMainRoadTest(ConsoleRoad& road)
        : m_road(road)
    {}

private slots:
    void initTestCase()
    {
        m_call = firstCallOfTheDay(daySeed);
        QVERIFY2(m_call.atMillis >= 0 && m_call.atMillis <= 10000,
                 "the day's first call comes within seconds");
        QVERIFY2(!m_call.visitor.searchPhrase.isEmpty(), "the caller comes from a search");
        QVERIFY2(m_call.leavesAtMillis < 0, "the caller stays on the site");

        QTRY_VERIFY_WITH_TIMEOUT(mainWindow(), generousWaitMs);
        m_window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(m_road.choosePalette(m_window));
        QVERIFY2(ConsoleRoad::waitForLogin(m_window), qPrintable(shownTexts(m_window)));
        savePicture(QStringLiteral("0_logged_in"));
    }

    void init()
    {
        if (m_earlierStepFailed)
            QSKIP("an earlier step failed");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_earlierStepFailed = true;
    }

    // 1. The call shows in the room tab pane with its Accept button.
    void acceptTheCall()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(acceptCallButton(), "the call's tab offers Accept Call",
                                  generousWaitMs + int(m_call.atMillis));
        if (!m_road.settings().readmePicture.isEmpty())
            QCOMPARE(ConsoleRoad::saveWindowPicture(m_window, m_road.settings().readmePicture),
                     QString());
        savePicture(QStringLiteral("1_call_offered"));

        click(acceptCallButton());
        QTRY_VERIFY_WITH_TIMEOUT(roomCommand(QStringLiteral("ACCEPTVISCALL")), generousWaitMs);
        // The service makes the room a chat: the button goes, the room is on screen.
        QTRY_VERIFY_WITH_TIMEOUT(!acceptCallButton(), generousWaitMs);
        QTRY_VERIFY(!shownMessages(m_window).isEmpty());
        QCOMPARE(senderOf(shownMessages(m_window).first()), m_call.visitor.nickName);
        savePicture(QStringLiteral("1_call_accepted"));
    }

    // 2. A greeting with an emoticon: the service gets it with the room and
    // a time, the bubble shows the emoticon's picture.
    void greetTheVisitor()
    {
        QTextEdit* editor = messageEditor(m_window);
        QVERIFY(editor);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QTest::keyClicks(editor, QStringLiteral("Hello :)"));
        QTest::keyClick(editor, Qt::Key_Return);

        qint64 sentAt = 0;
        QString text;
        QVERIFY(waitForRoomCommand(QStringLiteral("MESSAGE"), &sentAt, &text));
        QCOMPARE(text, QStringLiteral("Hello :)"));
        QVERIFY2(sentAt >= before && sentAt <= QDateTime::currentMSecsSinceEpoch(),
                 qPrintable(QString::number(sentAt - before)));
        QVERIFY(editor->toPlainText().isEmpty());

        // The service answers with its image of the smile.
        QTRY_VERIFY_WITH_TIMEOUT(shownMessage(m_window, greeting()), generousWaitMs);
        savePicture(QStringLiteral("2_greeting_sent"));
        QTextDocument* shown = shownMessage(m_window, greeting())->contentWidget()->document();
        QTextCursor all(shown);
        all.select(QTextCursor::Document);
        const QList<EmoticonOccurrence> emoticons = EmoticonTextUtil::findEmoticonObjects(all);
        QVERIFY2(emoticons.size() == 1, qPrintable(shown->toHtml()));
        QCOMPARE(emoticons.first().emoticon, smile());
    }

    // 3. The visitor's answer comes once, after the greeting, and is read at once.
    void visitorAnswersOnce()
    {
        QTRY_VERIFY_WITH_TIMEOUT(shownMessages(m_window).size() == 3, generousWaitMs);
        const QList<TextMessageWidget*> messages = shownMessages(m_window);
        QCOMPARE(messages[1]->contentWidget()->plainText(), greeting());
        QCOMPARE(senderOf(messages[2]), m_call.visitor.nickName);
        const QString answer = messages[2]->contentWidget()->plainText();
        QCOMPARE(shownMessageTexts(m_window).count(answer), 1);
        RoomTab* tab = roomTab(m_window, m_call.visitor.nickName);
        QVERIFY(tab);
        QVERIFY2(!tab->newMessagesIndicator()->isVisible(), "no unread mark on the room on screen");
        savePicture(QStringLiteral("3_visitor_answered"));
    }

    // 4. The greeting edited through its menu: the service gets the new text,
    // the bubble says "edited".
    void editTheGreeting()
    {
        TextMessageWidget* shown = shownMessage(m_window, greeting());
        QVERIFY(shown);
        // The edited message gets a widget of its own.
        const qint64 greetingId = shown->data().m_textMessageId;
        rightClick(shown, shown->bubbleRect().center());
        QWidget* edit = nullptr;
        QTRY_VERIFY((edit = menuRow(m_window, QStringLiteral("Edit message"))));
        click(edit);
        QTextEdit* editor = messageEditor(m_window);
        QVERIFY(editor);
        QTRY_VERIFY(editor->toPlainText().startsWith(QLatin1String("Hello")));
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral(" How can I help?"));
        QTest::keyClick(editor, Qt::Key_Return);

        // The editor took the message's text as shown, the smile as its emoji.
        const QString edited = greeting() + QStringLiteral(" How can I help?");
        qint64 messageId = 0;
        QString text;
        QVERIFY(waitForRoomCommand(QStringLiteral("EDIT_MESSAGE"), &messageId, &text));
        QCOMPARE(messageId, greetingId);
        QCOMPARE(text, edited);

        QTRY_VERIFY_WITH_TIMEOUT(shownMessage(m_window, edited), generousWaitMs);
        QWidget* editedTime = shownMessage(m_window, edited)->editedTimeWidget();
        QVERIFY(editedTime && editedTime->isVisible());
        QVERIFY2(shownText(editedTime).startsWith(QLatin1String("edited: ")),
                 qPrintable(shownText(editedTime)));
        QCOMPARE(shownMessages(m_window).size(), 3);
        savePicture(QStringLiteral("4_greeting_edited"));
    }

    // 5. The visitor's details from the visitor list, then in the side bar.
    void lookUpTheVisitor()
    {
        // The list loads the site's visitors anew (the status bar shows the
        // progress, then the count); a row picked before would lose its selection.
        QObject loadWatch;
        bool loading = false;
        for (MLabel* label : m_window->findChildren<MLabel*>()) {
            connect(label, &MLabel::textChanged, &loadWatch, [label, &loading] {
                loading |= label->text().startsWith(QLatin1String("Visitors: Loading"));
            });
        }
        click(widgetWithToolTip(m_window, QStringLiteral("Visitors")));
        QTableView* table = nullptr;
        QTRY_VERIFY((table = visibleWidgets<QTableView>(m_window).value(0)));
        QTRY_VERIFY_WITH_TIMEOUT(loading && visitorsLoaded(), generousWaitMs);
        const QModelIndex cell = cellShowing(table, m_call.visitor.ipAddress);
        QVERIFY(cell.isValid());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QWidget* generalInfo = widgetShowing(m_window, QStringLiteral("General Info"));
        QVERIFY(generalInfo);
        QTRY_VERIFY(generalInfo->isEnabled());
        savePicture(QStringLiteral("5_visitor_list"));
        click(generalInfo);

        QWidget* details = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((details = visitorDetailsWindow()), generousWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(details));
        QTextBrowser* page = visibleWidgets<QTextBrowser>(details).value(0);
        QVERIFY(page);
        const QString country = CountryInfo::byCode(m_call.visitor.countryCode).name();
        QTRY_VERIFY(page->toPlainText().contains(country));
        QVERIFY2(imageCount(page->document()) >= 4, "flag, referrer, browser and system icons");
        savePicture(QStringLiteral("5_visitor_details_window"), details);
        click(widgetShowing(details, QStringLiteral("Room Details")));
        QTRY_VERIFY(anyTextShows(details, m_call.visitor.searchPhrase));
        savePicture(QStringLiteral("5_visitor_details_room"), details);
        details->close();

        click(widgetWithToolTip(m_window, QStringLiteral("Chats")));
        click(widgetShowing(m_window, QStringLiteral("Visitor details")));
        QTRY_VERIFY(anyTextShows(m_window, m_call.visitor.searchPhrase));
        for (const QString& row : {QStringLiteral("Location"), QStringLiteral("Referrer"),
                                   QStringLiteral("Browser"), QStringLiteral("OS")})
            QVERIFY2(sideBarIcon(row), qPrintable(row));
        savePicture(QStringLiteral("5_side_bar"));
        wheelDown(scrollAreaAround(sideBarIcon(QStringLiteral("OS"))), 3);
        savePicture(QStringLiteral("5_side_bar_scrolled"));
    }

    // 6. Leaving the room, then logging out from the File menu.
    void leaveAndLogOut()
    {
        RoomTab* tab = roomTab(m_window, m_call.visitor.nickName);
        QVERIFY(tab);
        click(tab->leaveRoomButton());
        const QString question = QStringLiteral("Are you sure you want to close this room?");
        QTRY_VERIFY(widgetShowing(m_window, question));
        click(widgetShowing(m_window, QStringLiteral("Yes")));
        QTRY_VERIFY_WITH_TIMEOUT(roomCommand(QStringLiteral("LEAVEROOM")), generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!roomTab(m_window, m_call.visitor.nickName), generousWaitMs);
        QTRY_VERIFY(!widgetShowing(m_window, question));

        QVERIFY(triggerMenuEntry(m_window, QStringLiteral("File"), QStringLiteral("Logout")));
        QTRY_VERIFY_WITH_TIMEOUT(widgetShowing(m_window, QStringLiteral("Status: Offline")),
                                 generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_road.service()->receivedCommands(QStringLiteral("OPLOGOUT")).isEmpty(),
            generousWaitMs);
        QCOMPARE(m_road.service()->receivedCommands(QStringLiteral("OPLOGOUT")).size(), 1);
        savePicture(QStringLiteral("6_logged_out"));
    }

    void cleanupTestCase()
    {
        if (!m_window)
            return;
        QVERIFY(triggerMenuEntry(m_window, QStringLiteral("File"), QStringLiteral("Exit")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window, generousWaitMs);
    }

private:
    // The call's Accept button, while its tab offers it.
    QWidget* acceptCallButton() const
    {
        RoomTab* tab = roomTab(m_window, m_call.visitor.nickName);
        QWidget* button = tab ? widgetShowing(tab, QStringLiteral("Accept Call")) : nullptr;
        return button;
    }

    std::optional<ReceivedCommand> roomCommand(const QString& name) const
    {
        return m_road.service()->lastRoomCommand(name, m_call.roomId);
    }

    // The service's last `name` for the call's room, once it came: its second
    // argument (a time, a message id) and its third, the text.
    bool waitForRoomCommand(const QString& name, qint64* number, QString* text) const
    {
        if (!QTest::qWaitFor([&] { return roomCommand(name).has_value(); }, generousWaitMs))
            return false;
        const Args args = roomCommand(name)->args;
        return args.getInt64(1, number) && args.getString(2, text);
    }

    // The picture beside a side bar row, whose tool tip names the row.
    QLabel* sideBarIcon(const QString& row) const
    {
        return visibleWidgets<QLabel>(m_window,
                                      [&](QLabel* label) {
                                          return label->toolTip() == row &&
                                                 !label->pixmap().isNull();
                                      })
            .value(0);
    }

    bool visitorsLoaded() const
    {
        return !visibleWidgets<QWidget>(m_window, [](QWidget* widget) {
                    const QString text = shownText(widget);
                    return text.startsWith(QLatin1String("Visitors: ")) &&
                           !text.contains(QLatin1String("Loading"));
                }).isEmpty();
    }

    void savePicture(const QString& name, QWidget* window = nullptr) const
    {
        const QString file = m_road.pictureName(QStringLiteral("console_main_road"), name);
        QCOMPARE(ConsoleRoad::saveWindowPicture(window ? window : m_window.data(), file),
                 QString());
    }

    ConsoleRoad& m_road;
    SimulatedCall m_call;
    QPointer<MainWindow> m_window;
    bool m_earlierStepFailed = false;
};

int main(int argc, char** argv)
{
    return runConsoleRoadTest<ConsoleMainRoadTest>(
        argc, argv, {QStringLiteral("--seed"), QString::number(main_road_test::daySeed)});
}
#include "xtst_console_main_road.moc"
