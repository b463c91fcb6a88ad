#include "console_road_fixture.h"
#include "generous_wait.h"

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_text_util.h"
#include "impl/image_view_widget.h"
#include "impl/leave_room_button.h"
#include "impl/new_messages_indicator.h"
#include "impl/text_message_content_widget.h"
#include "impl/text_message_edited_time_widget.h"
#include "impl/text_message_user_nickname_widget.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"

#include "country_info.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDateTime>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

// The words of the editor's text that carry the misspelling underline.
QStringList wavyWords(const QTextDocument* document)
{
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words.append(block.text().mid(range.start, range.length));
    return words;
}

// The entry of a context menu on screen.
QAction* menuEntry(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

// A sentence longer than the pane is wide, of ordinary words.
QString longSentence(const QString& opening)
{
    QStringList words{opening};
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("lamp") << QStringLiteral("shade");
    return words.join(QLatin1Char(' ')) + QLatin1Char('.');
}

// The first message of the room on screen with a part outside its list, or
// outside its own widget; empty when every message fits.
QString messageNotFitting(QWidget* window)
{
    for (TextMessageWidget* message : shownMessages(window)) {
        const QWidget* list = message->parentWidget();
        const QWidget* area = scrollAreaAround(message);
        const QString what = message->contentWidget()->plainText().left(30);
        if (!area || list->width() > area->width() ||
            message->geometry().right() >= list->width() ||
            message->bubbleRect().right() >= message->width())
            return what;
        const QWidget* nickname = message->nicknameWidget();
        if (nickname && nickname->isVisible() && nickname->geometry().right() >= message->width())
            return QStringLiteral("nickname of ") + what;
        const QWidget* edited = message->editedTimeWidget();
        if (edited && (!edited->isVisible() || !message->bubbleRect().contains(edited->geometry())))
            return QStringLiteral("edit time of ") + what;
    }
    return QString();
}

// The files transfer window, while it shows.
QWidget* filesTransferWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            widget->inherits("files_transfer_dialog_impl::FilesTransferDialogImpl"))
            return widget;
    return nullptr;
}

// A point of the message where its content shows a picture (a preview).
std::optional<QPoint> picturePoint(TextMessageWidget* message)
{
    text_message_pane_impl::TextMessageContentWidget* content = message->contentWidget();
    for (int y = 4; y < content->height(); y += 8)
        for (int x = 4; x < content->width(); x += 8)
            if (!content->imageAt(QPoint(x, y)).isNull())
                return QPoint(x, y);
    return std::nullopt;
}

// The overlay's enlarged picture, while it shows.
QWidget* imageView(QWidget* window)
{
    return visibleWidgets<text_message_pane_impl::ImageViewWidget>(window).value(0);
}

} // namespace main_road_test

using namespace main_road_test;

// The way a new operator meets the console: it logs in to the simulated day
// by itself, a visitor calls, the operator accepts, greets, edits the
// greeting, looks the visitor up, sends a file, looks at another visitor's
// picture, switches translation on, leaves and logs out, all through the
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
        QVERIFY(QTest::qWaitForWindowExposed(m_window, generousWaitMs));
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

    // 4a. Spelling in the editor: the misspelled word is underlined, the
    // correct ones are not, and the word's menu offers the correction.
    void spellingInTheEditor()
    {
        QTextEdit* editor = messageEditor(m_window);
        QVERIFY(editor);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        QTest::keyClicks(editor, QStringLiteral("We receive it, you recieve it"));
        QTRY_COMPARE_WITH_TIMEOUT(wavyWords(editor->document()), QStringList{"recieve"},
                                  generousWaitMs);
        savePicture(QStringLiteral("4a_misspelled_word"));

        QTextCursor word(editor->document());
        word.setPosition(editor->toPlainText().indexOf(QLatin1String("recieve")) + 2);
        rightClick(editor->viewport(), editor->cursorRect(word).center());
        QAction* correction = nullptr;
        QTRY_VERIFY((correction = menuEntry(QStringLiteral("receive"))));
        savePicture(QStringLiteral("4a_suggestions"), qobject_cast<QWidget*>(correction->parent()));
        auto* menu = qobject_cast<QMenu*>(correction->parent());
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(correction).center());
        QTRY_COMPARE(editor->toPlainText(), QStringLiteral("We receive it, you receive it"));
        QTRY_COMPARE(wavyWords(editor->document()), QStringList());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(editor->toPlainText().isEmpty());
    }

    // 4b. Long texts wrap at the pane's width: the operator's own, a
    // visitor's under a long nickname, an edited one with its edit time, and
    // again once the window grows.
    void longMessagesFitThePane()
    {
        QTextEdit* editor = messageEditor(m_window);
        QVERIFY(editor);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        const QString sentence = longSentence(QStringLiteral("Our"));
        QTest::keyClicks(editor, sentence);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessage(m_window, sentence), generousWaitMs);

        // A visitor's long answer as the chat server's event puts it in the
        // room, under a nickname longer than the pane is wide.
        TextMessagePool* pool = m_window->viewContext()
                                    ->model()
                                    ->roomPool()
                                    ->findRoomById(m_call.roomId)
                                    ->textMessagePool();
        const TextMessage visitors =
            pool->findTextMessageById(shownMessages(m_window)[2]->data().m_textMessageId);
        const QString answer = longSentence(QStringLiteral("Your"));
        pool->addTextMessage(
            TextMessage(pool->textMessages().last().textMessageId() + 1000000, m_call.roomId,
                        visitors.senderOperatorNumber(), QDateTime::currentMSecsSinceEpoch(), 0,
                        visitors.senderSessionId(), m_call.visitor.nickName + QString(80, u'x'), 0,
                        answer, QString(), TextMessageType::Visitor, 1));
        QTRY_VERIFY(shownMessage(m_window, answer));

        // The long sentence edited through its menu, once its row has taken
        // the height of its wrapped lines (on a slow run the widget may be
        // found before the list has laid it out).
        TextMessageWidget* shown = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((shown = shownMessage(m_window, sentence)) &&
                                     shown->bubbleRect().bottom() < shown->height(),
                                 generousWaitMs);
        rightClick(shown, shown->bubbleRect().center());
        QWidget* edit = nullptr;
        QTRY_VERIFY((edit = menuRow(m_window, QStringLiteral("Edit message"))));
        click(edit);
        QTRY_COMPARE(editor->toPlainText(), sentence);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral(" Thanks"));
        QTest::keyClick(editor, Qt::Key_Return);
        const QString edited = sentence + QStringLiteral(" Thanks");
        QTRY_VERIFY_WITH_TIMEOUT(shownMessage(m_window, edited), generousWaitMs);
        QVERIFY(shownMessage(m_window, edited)->editedTimeWidget());

        QTRY_COMPARE(messageNotFitting(m_window), QString());
        savePicture(QStringLiteral("4b_long_messages"));
        m_window->resize(m_window->size() + QSize(300, 0));
        QTRY_COMPARE(messageNotFitting(m_window), QString());
        savePicture(QStringLiteral("4b_long_messages_window_grown"));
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
        QVERIFY(QTest::qWaitForWindowExposed(details, generousWaitMs));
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

    // 6. A file of 5 MB pasted into the editor goes to the visitor: the files
    // transfer window shows it sending, it finishes, and the room shows the
    // service's message with its link.
    void sendAFile()
    {
        click(widgetWithToolTip(m_window, QStringLiteral("Chats")));
        RoomTab* tab = roomTab(m_window, m_call.visitor.nickName);
        QVERIFY(tab);
        click(tab);
        QTextEdit* editor = messageEditor(m_window);
        QVERIFY(editor);
        const QString path = m_files.filePath(QStringLiteral("lamp-catalogue.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray block(1024 * 1024, 'q');
            for (int i = 0; i < 5; ++i)
                QCOMPARE(file.write(block), block.size());
        }
        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(path)});
        QApplication::clipboard()->setMimeData(files);
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

        QWidget* transfers = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((transfers = filesTransferWindow()), generousWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(transfers, generousWaitMs));
        // The service reads the upload at its demo rate: seconds to watch.
        QAbstractItemView* rows = visibleWidgets<QAbstractItemView>(transfers).value(0);
        QVERIFY(rows);
        QCOMPARE(rows->model()->rowCount(), 1);
        savePicture(QStringLiteral("6_file_sending"), transfers);
        // Done: the record leaves, and the window with it.
        QTRY_VERIFY_WITH_TIMEOUT(!filesTransferWindow(), generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(shownMessageTexts(m_window)
                                     .join(QLatin1Char('\n'))
                                     .contains(QLatin1String("lamp-catalogue.pdf")),
                                 generousWaitMs);
        savePicture(QStringLiteral("6_file_sent"));
    }

    // 7. The chat that was running at login: its visitor sent a picture,
    // which shows as a preview; a click opens it large.
    void seeTheVisitorsPicture()
    {
        const chat_service_sim::SimulatedVisitor chatting =
            chat_service_sim::SimulatedSiteDay(daySeed, 0).visitors().constFirst();
        RoomTab* tab = roomTab(m_window, chatting.nickName);
        QVERIFY(tab);
        click(tab);
        const QImage sent =
            QImage::fromData(chat_service_sim::SimulatedSiteDay::files().at(0).bytes);
        TextMessageWidget* picture = nullptr;
        std::optional<QPoint> at;
        // The preview is the picture itself once downloaded, not its placeholder.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (TextMessageWidget* message : shownMessages(m_window)) {
                    at = picturePoint(message);
                    if (at && message->contentWidget()->imageAt(*at).size() == sent.size()) {
                        picture = message;
                        return true;
                    }
                }
                return false;
            }(),
            generousWaitMs);
        savePicture(QStringLiteral("7_picture_preview"));

        // Where the preview is now that the layouts are done.
        at = picturePoint(picture);
        QVERIFY(at);
        QTest::mouseClick(picture->contentWidget(), Qt::LeftButton, {}, *at);
        QTRY_VERIFY(imageView(m_window));
        savePicture(QStringLiteral("7_picture_view"));
        // A click beside the picture closes the view.
        QTest::mouseClick(imageView(m_window)->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(!imageView(m_window));
    }

    // 8. That room offers automatic translation: the operator switches it on
    // in the side bar, the service confirms, the switch stays on.
    void turnOnTranslation()
    {
        const qint64 roomId = chat_service_sim::SimulatedSiteDay::runningRoomIdValue;
        QWidget* label = widgetShowing(m_window, QStringLiteral("Translation"));
        QVERIFY2(label, qPrintable(shownTexts(m_window)));
        MCheckBox* toggle = visibleWidgets<MCheckBox>(label->parentWidget()).value(0);
        QVERIFY(toggle);
        QVERIFY(!toggle->isChecked());
        click(toggle);
        QTRY_VERIFY_WITH_TIMEOUT(m_road.service()->lastRoomCommand(
                                     QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), roomId),
                                 generousWaitMs);
        const Args args =
            m_road.service()
                ->lastRoomCommand(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), roomId)
                ->args;
        QString languageCode;
        bool on = false;
        QVERIFY(args.getString(1, &languageCode) && args.getBool(2, &on));
        QCOMPARE(languageCode, chat_service_sim::SimulatedSiteDay::translationLanguageCode());
        QVERIFY(on);
        QTRY_VERIFY(toggle->isChecked());
        savePicture(QStringLiteral("8_translation_on"));
    }

    // 9. Leaving the room, then logging out from the File menu.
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
        savePicture(QStringLiteral("9_logged_out"));
    }

    void cleanupTestCase() { QVERIFY(exitThroughFileMenu(m_window)); }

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
    QTemporaryDir m_files;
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
