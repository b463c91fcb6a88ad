/*
 * Checks the panel in which canned responses are written and changed: which form is open, what its
 * fields and buttons say, when saving is allowed, and how the process box ends. EditFixture puts
 * view and panel in one window over a model of its own; tests drive it by selecting tree items,
 * emitting the context's request signals and replacing the pool's list. Most process tests end a
 * fake job by hand, while the last one sends real requests to EditWebApi. Forms, boxes and
 * overlays are deleted later, so flushEditDeletes has to run before a test looks at what is gone.
 */
#include "canned_response_pool.h"
#include "canned_responses_view.h"
#include "controller_async_job.h"
#include "fake_controller_async_job.h"
#include "fake_https_server.h"
#include "fake_network.h"
#include "generous_wait.h"
#include "impl/canned_response_create_widget.h"
#include "impl/canned_response_edit_base_widget.h"
#include "impl/canned_response_edit_process_widget.h"
#include "impl/canned_response_process_box.h"
#include "impl/canned_response_update_widget.h"
#include "impl/canned_responses_tree_view.h"
#include "impl/canned_responses_view_impl.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "model_fixtures.h"
#include "mstyle/m_style.h"
#include "operator_pool.h"
#include "overlay/overlay_widget.h"
#include "overlay/overlay_widget_close_button.h"
#include "test_case/test_case_config.h"
#include "test_certificates.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace canned_responses_view_impl;

namespace {

// The account web API: answers every request with one scripted reply and
// keeps what was posted.
class EditWebApi : public FakeHttpsServer
{
public:
    using FakeHttpsServer::FakeHttpsServer;

    // Returned for each request until a test assigns another one, so a test can let one request
    // succeed and the next fail. A new answer has to be in place before the request is sent.
    FakeHttpReply answer =
        FakeHttpReply().withBody("{}").withHeader("Content-Type", "application/json");

    // Title and text of the last request's parameters.
    std::pair<QString, QString> lastTitleAndText() const
    {
        // Needs at least one request. The body is a form whose "params" field holds JSON, so
        // percent escapes have to be decoded before the JSON is parsed. QUrlQuery leaves "+" as it
        // is; a space in the text compares equal only when it travelled as %20.
        const QUrlQuery form(QString::fromUtf8(requests().last().body));
        const QJsonObject params =
            QJsonDocument::fromJson(
                form.queryItemValue(QStringLiteral("params"), QUrl::FullyDecoded).toUtf8())
                .object();
        return {params.value("cannedResponseTitle").toString(),
                params.value("cannedResponseText").toString()};
    }

protected:
    FakeHttpReply replyTo(const FakeHttpRequest&) override { return answer; }
};

CannedResponse editResponse(const char* id, int owner, const QString& titleAndText,
                            const QString& path)
{
    return CannedResponse(id, CannedResponseOwnerType(owner), titleAndText, path);
}

// The shape of the tree that many tests count on: "Hi" belongs to the company, in Greetings;
// "Hello" to the operator, in Greetings/Morning; "Bye" to the operator without a folder. The ids 4
// and 404 are free, for a response added later and for one that does not exist.
QList<CannedResponse> editTestPool()
{
    return {editResponse("1", 1, "[Hi]Good morning", "Greetings"),
            editResponse("2", 3, "[Hello]Hello there", "Greetings/Morning"),
            editResponse("3", 3, "[Bye]See you", "")};
}

void flushEditDeletes()
{
    // The box, then its overlay; a form, then what its end puts in.
    for (int pass = 0; pass < 4; ++pass) {
        // Called outside an event loop, processEvents would leave the deferred deletes waiting, so
        // they are sent by their type first. processEvents then handles what the deletions have
        // posted, and the next pass takes the deletes that came of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The view and the editing panel under it in one window, as the dialog has them.
struct EditFixture
{
    // The view comes before the panel, which is given it. The pool is filled last, when both
    // exist, so the list reaches them as a change, as it would in a running program.
    EditFixture()
    {
        window.resize(420, 640);
        auto* layout = new QVBoxLayout(&window);
        view = static_cast<CannedResponsesViewImpl*>(
            CannedResponsesView::create(views.context(), &window));
        panel = new CannedResponseEditBaseWidget(views.context(), view, &window);
        layout->addWidget(view);
        layout->addWidget(panel);
        pool()->setCannedResponses(editTestPool());
    }

    Model* model() const { return views.context()->model(); }
    CannedResponsePool* pool() const { return model()->cannedResponsePool(); }
    // Null while an update form is open, just as updateForm is null while a create form is. Tests
    // use this to tell which of the two the panel shows.
    CannedResponseCreateWidget* createForm() const
    {
        return qobject_cast<CannedResponseCreateWidget*>(panel->currentForm());
    }
    CannedResponseUpdateWidget* updateForm() const
    {
        return qobject_cast<CannedResponseUpdateWidget*>(panel->currentForm());
    }

    void logInAs(const QString& nickName)
    {
        views.network()->setState(NetworkState::LoggedIn);
        // The identity clears the model, so the list comes again after it.
        model()->setOperatorConsoleIdentity(1, 11, nickName, QString(), false);
        // The operator carries the same ids, 1 and 11, as the identity above, so the nickname
        // belongs to the one who is logged in.
        model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, 11, nickName, OperatorPresenceStatus::Online)});
        model()->onEndOperatorConsoleStateLoading();
        pool()->setCannedResponses(editTestPool());
    }

    // "Operator/Greetings" walks down the folders; a single word finds a title.
    QTreeWidgetItem* item(const QString& path) const
    {
        // A single word is searched for in the whole tree and must match exactly, leading spaces
        // included; the first match wins and none gives null. Words that begin with "Operator" or
        // "Company" are taken as top items instead.
        const QStringList segments = path.split('/');
        if (segments.size() == 1 && !path.startsWith("Operator") && !path.startsWith("Company")) {
            return view->tree()->findItems(path, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        }
        // Null stands for the level above the top items, so the first segment is looked up among
        // those and later ones among the children of the last hit. A segment that is missing ends
        // the walk with null.
        QTreeWidgetItem* found = nullptr;
        for (const QString& segment : segments) {
            QTreeWidgetItem* next = nullptr;
            const int count = found ? found->childCount() : view->tree()->topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* candidate =
                    found ? found->child(i) : view->tree()->topLevelItem(i);
                if (candidate->text(0) == segment)
                    next = candidate;
            }
            found = next;
            if (!found)
                return nullptr;
        }
        return found;
    }

    void select(const QString& path)
    {
        if (path.isEmpty()) {
            // This drops the selection but not the current item, so code under test that asks for
            // the current item may still get the former one.
            view->tree()->clearSelection();
            return;
        }
        QTreeWidgetItem* target = item(path);
        // A failure here is recorded and leaves select alone; the calling test runs on with the
        // old selection.
        QVERIFY2(target, qPrintable(path));
        view->tree()->setCurrentItem(target);
    }

    // Declared before the window so that it is destroyed after it: the widgets in the window were
    // given its context.
    ViewContextFixture views;
    QWidget window;
    CannedResponsesViewImpl* view;
    CannedResponseEditBaseWidget* panel;
};

// The body of the box's document, as set.
QString editBoxBody(const MMessageBox* box)
{
    const QString& html = box->html();
    // 6 is the length of "<body>". For "<body>Hi</body>" start is 6 and the closing tag is at 8,
    // so 2 characters are taken. The box's document must have both tags.
    const qsizetype start = html.indexOf("<body>") + 6;
    return html.mid(start, html.lastIndexOf("</body>") - start);
}

QStringList editBoxButtonTexts(const MMessageBox* box)
{
    QStringList texts;
    // The cast is unchecked, so this is for boxes whose buttons are MButtons throughout.
    for (QWidget* button : box->buttons())
        texts << static_cast<MButton*>(button)->text();
    return texts;
}

} // namespace

class CannedResponseEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void titleInGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // A title without a leading bracket gets the group in brackets and one space before it.
        QTest::newRow("plain title") << "Greetings"
                                     << "Hello"
                                     << "[Greetings] Hello";
        // The sub-folder joins the group with a slash and its brackets go. One space is added
        // after the new bracket and the typed title keeps its own, hence the two spaces before
        // "Hello".
        QTest::newRow("bracketed sub-folder") << "Greetings"
                                              << "[Morning] Hello"
                                              << "[Greetings/Morning]  Hello";
        QTest::newRow("no closing bracket") << "Greetings"
                                            << "[Morning"
                                            << "[Greetings] [Morning";
        // Empty brackets name no sub-folder and are dropped, whereas an opening bracket without
        // its partner, as in the row above, stays part of the title.
        QTest::newRow("empty brackets") << "Greetings"
                                        << "[]Hello"
                                        << "[Greetings] Hello";
        QTest::newRow("bracket later in the title") << "Greetings/Morning"
                                                    << "Hi [there]"
                                                    << "[Greetings/Morning] Hi [there]";
        QTest::newRow("no group: as typed") << ""
                                            << "[Morning] Hello"
                                            << "[Morning] Hello";
    }
    void titleInGroup()
    {
        QFETCH(QString, group);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(CannedResponseCreateWidget::titleInGroup(group, typed), sent);
    }

    void createButtonNamesTheTarget_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("group");
        const QString forAnna = "Create new canned response for Anna";
        // The button names a group only for a selection inside one of the operator's folders; the
        // company's items and the top item fall back to the nickname. The button shows the last
        // folder, "Morning", while groupPath must have the whole "Greetings/Morning".
        QTest::newRow("nothing selected") << "" << forAnna << "";
        QTest::newRow("operator title in a sub-folder")
            << "Hello"
            << "Create new canned response in Morning group"
            << "Greetings/Morning";
        QTest::newRow("operator folder") << "Operator/Greetings"
                                         << "Create new canned response in Greetings group"
                                         << "Greetings";
        QTest::newRow("operator top item") << "Operator" << forAnna << "";
        QTest::newRow("operator title without a folder") << "Bye" << forAnna << "";
        QTest::newRow("company title") << "Hi" << forAnna << "";
        QTest::newRow("company folder") << "Company/Greetings" << forAnna << "";
    }
    void createButtonNamesTheTarget()
    {
        QFETCH(QString, selected);
        QFETCH(QString, button);
        QFETCH(QString, group);
        EditFixture f;
        f.logInAs("Anna");
        // A folder is selected first, so that a group is already set. Rows that expect no group
        // thus prove that the new selection clears it, not merely that none was ever there.
        f.select("Operator/Greetings/Morning");
        f.select(selected);
        QCOMPARE(f.createForm()->createButton()->text(), button);
        QCOMPARE(f.createForm()->groupPath(), group);
    }

    void ampersandsOnTheCreateButtonShowAsTheyAre_data()
    {
        QTest::addColumn<QString>("nickName");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in the group") << "Anna"
                                      << "Operator/R&D"
                                      << "Create new canned response in R&D group";
        QTest::newRow("in the nickname") << "Anna & Bob"
                                         << ""
                                         << "Create new canned response for Anna & Bob";
    }
    void ampersandsOnTheCreateButtonShowAsTheyAre()
    {
        QFETCH(QString, nickName);
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        EditFixture f;
        f.logInAs(nickName);
        // logInAs has filled the pool with the usual list, so the response in the folder "R&D" has
        // to be added afterwards.
        f.pool()->setCannedResponses(editTestPool() << editResponse("4", 3, "[Plan]Q3", "R&D"));
        f.select(selected);
        MButton* button = f.createForm()->createButton();
        // shownText is what the user reads, while text still has the markup for shortcuts. A bare
        // "R&D" in it would give the button Alt+D, so the mnemonic of text must be empty.
        QCOMPARE(button->shownText(), shown);
        // No letter after an "&" of a name becomes an Alt shortcut of the button.
        QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
        // For a person to look at: one "&", no underline.
        f.window.show();
        // The row's name goes into the file name, with underscores for spaces: "in the group" is
        // saved as create_button_in_the_group.png, so the rows do not overwrite each other.
        QVERIFY(button->grab().save(QStringLiteral("create_button_%1.png")
                                        .arg(QString(QTest::currentDataTag()).replace(' ', '_'))));
    }

    void createButtonNamesTheOperatorOnceKnown()
    {
        EditFixture f;
        // Before the login there is no nickname to show. The form is the same kind before and
        // after, so the button has to follow the model.
        QCOMPARE(f.createForm()->createButton()->text(), "Create new canned response for unknown");
        f.logInAs("Anna");
        QCOMPARE(f.createForm()->createButton()->text(), "Create new canned response for Anna");
    }

    void saveNeedsAConnectionAndBothFields_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Saving is open while logged in and while reconnecting, and closed while connecting or
        // offline. Both fields must have content, but blanks count: a title of one space or a text
        // of one line feed is enough, an empty string is not.
        QTest::newRow("logged in") << int(NetworkState::LoggedIn) << "Hi"
                                   << "Text" << true;
        QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << "Hi"
                                      << "Text" << true;
        QTest::newRow("connecting") << int(NetworkState::Connecting) << "Hi"
                                    << "Text" << false;
        QTest::newRow("offline") << int(NetworkState::SteadyOffline) << "Hi"
                                 << "Text" << false;
        QTest::newRow("blank title") << int(NetworkState::LoggedIn) << " "
                                     << "Text" << true;
        QTest::newRow("blank text") << int(NetworkState::LoggedIn) << "Hi"
                                    << "\n"
                                    << true;
        QTest::newRow("empty title") << int(NetworkState::LoggedIn) << ""
                                     << "Text" << false;
        QTest::newRow("empty text") << int(NetworkState::LoggedIn) << "Hi"
                                    << "" << false;
    }
    void saveNeedsAConnectionAndBothFields()
    {
        QFETCH(int, state);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        EditFixture f;
        // The data column holds the state as an int, which is turned back here. It is set before
        // the fields are filled, so the button has to take the current state into account when a
        // field changes.
        f.views.network()->setState(NetworkState::fromInt(state));
        f.createForm()->titleField()->setText(title);
        f.createForm()->textField()->setPlainText(text);
        QCOMPARE(f.createForm()->createButton()->isEnabled(), enabled);

        // The update form is built directly, outside the panel and without a parent, so it lives
        // on the stack and must obey the same table. Its Cancel button stays enabled in every row.
        CannedResponseUpdateWidget update(f.views.context(), f.view, "2", nullptr);
        update.titleField()->setText(title);
        update.textField()->setPlainText(text);
        QCOMPARE(update.saveButton()->isEnabled(), enabled);
        QVERIFY(update.cancelButton()->isEnabled());
    }

    void saveFollowsTheConnectionAtOnce()
    {
        EditFixture f;
        f.logInAs("Anna");
        f.createForm()->titleField()->setText("Hi");
        f.createForm()->textField()->setPlainText("Text");
        CannedResponseUpdateWidget update(f.views.context(), f.view, "2", nullptr);
        MButton* create = f.createForm()->createButton();
        QVERIFY(create->isEnabled());
        QVERIFY(update.saveButton()->isEnabled());
        // From here on only the connection changes and the fields stay filled, so the buttons have
        // to react to the state itself. Reconnecting must enable them again without another key
        // press.
        f.views.network()->setState(NetworkState::Connecting);
        QVERIFY(!create->isEnabled());
        QVERIFY(!update.saveButton()->isEnabled());
        f.views.network()->setState(NetworkState::Reconnecting);
        QVERIFY(create->isEnabled());
        QVERIFY(update.saveButton()->isEnabled());
    }

    void updateFormShowsTheStoredResponse()
    {
        EditFixture f;
        CannedResponseUpdateWidget withPath(f.views.context(), f.view, "2", nullptr);
        // Folder and title are joined again in the one field, the folder in brackets; a response
        // without a folder shows its bare title and no empty brackets.
        QCOMPARE(withPath.titleField()->text(), "[Greetings/Morning]Hello");
        QCOMPARE(withPath.textField()->toPlainText(), "Hello there");
        QCOMPARE(withPath.saveButton()->text(), "Save");
        QCOMPARE(withPath.cancelButton()->text(), "Cancel");
        CannedResponseUpdateWidget withoutPath(f.views.context(), f.view, "3", nullptr);
        QCOMPARE(withoutPath.titleField()->text(), "Bye");

        // Announced before the form is built, because the message comes during construction. The
        // test also fails when the message does not appear.
        QTest::ignoreMessage(QtCriticalMsg, "Tried to update CR with id=404 , but CR is null.");
        CannedResponseUpdateWidget unknown(f.views.context(), f.view, "404", nullptr);
        QVERIFY(unknown.titleField()->text().isEmpty());
        QVERIFY(unknown.textField()->toPlainText().isEmpty());
    }

    void createRequestWhileUpdatingGivesAFreshCreateForm()
    {
        EditFixture f;
        f.window.show();
        // focusWidget, compared at the end, needs an active window, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&f.window, generousWaitMs));
        emit f.views.context()->updateCannedResponseRequested("2");
        QPointer<CannedResponseUpdateWidget> update = f.updateForm();
        QVERIFY(update);

        // As the chat pane's "save as canned response" asks.
        emit f.views.context()->createCannedResponseRequested(QString(), "See <you>\nsoon");
        flushEditDeletes();
        QVERIFY(!update);
        QVERIFY(f.createForm());
        // A form that was replaced but not removed would be a second direct child of the panel.
        QCOMPARE(f.panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(f.createForm()->titleField()->text().isEmpty());
        // The text must arrive as plain text: read as markup, "<you>" would vanish and the line
        // feed would become a space.
        QCOMPARE(f.createForm()->textField()->toPlainText(), "See <you>\nsoon");
        QCOMPARE(QApplication::focusWidget(), f.createForm()->titleField());
    }

    void updateRequestReplacesTheOpenUpdateForm()
    {
        EditFixture f;
        f.window.show();
        emit f.views.context()->updateCannedResponseRequested("2");
        QPointer<CannedResponseUpdateWidget> first = f.updateForm();
        // The second request comes before any deferred delete has run, so the first form has to be
        // replaced while its removal is still to come.
        emit f.views.context()->updateCannedResponseRequested("3");
        flushEditDeletes();
        QVERIFY(!first);
        QVERIFY(f.updateForm());
        QCOMPARE(f.updateForm()->cannedResponseId(), "3");
        QCOMPARE(f.updateForm()->titleField()->text(), "Bye");
        // The request also moves the tree to the response being changed.
        QCOMPARE(f.view->tree()->currentItem(), f.item("Bye"));
        // Only B's form: the replaced one's end put no create form in.
        QCOMPARE(f.panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

        // Ending the last update form, unlike replacing it, does bring back a create form, visible
        // and empty.
        f.updateForm()->cancelButton()->click();
        flushEditDeletes();
        QVERIFY(f.createForm());
        QVERIFY(f.createForm()->isVisible());
        QVERIFY(f.createForm()->titleField()->text().isEmpty());
    }

    void processBoxRunningThenFailed_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("running");
        QTest::newRow("create") << false << "Creating new canned response...";
        QTest::newRow("update") << true << "Updating canned response...";
    }
    void processBoxRunningThenFailed()
    {
        QFETCH(bool, update);
        QFETCH(QString, running);
        EditFixture f;
        f.window.show();
        auto* job = new FakeControllerAsyncJob(nullptr);
        // The job is made without a parent and never deleted here. That this pointer is null at
        // the end shows that the job went with the box.
        QPointer<FakeControllerAsyncJob> jobAlive = job;
        CannedResponseEditProcessWidget* box =
            update ? static_cast<CannedResponseEditProcessWidget*>(
                         new CannedResponseUpdateProcessWidget(f.views.context(), f.view, "2", job,
                                                               &f.window))
                   : new CannedResponseCreateProcessWidget(f.views.context(), f.view, "Hi", job,
                                                           &f.window);
        QPointer<CannedResponseEditProcessWidget> alive = box;
        QSignalSpy success(box, &CannedResponseEditProcessWidget::success);
        CannedResponseProcessBox::showOver(box, &f.window);
        // The box goes by its own Close button, not by the overlay's.
        QVERIFY(!f.window.findChild<OverlayWidgetCloseButton*>()->isVisible());
        QCOMPARE(editBoxBody(box), running);
        QVERIFY(box->buttons().isEmpty());

        // The message has to be escaped on its way into the box's document, since the box would
        // otherwise show "yours" in bold.
        job->end(ControllerAsyncJob::Failed, "Not <b>yours</b> & gone");
        QCOMPARE(editBoxBody(box), "Error: Not &lt;b&gt;yours&lt;/b&gt; &amp; gone");
        QCOMPARE(editBoxButtonTexts(box), QStringList{"Close"});
        QCOMPARE(success.count(), 0);
        // A failure stays on the screen until the user clicks Close; the timer is for successes.
        QVERIFY(!box->closeTimer()->isActive());
        static_cast<MButton*>(box->buttons().first())->click();
        flushEditDeletes();
        QVERIFY(!alive);
        QVERIFY(!jobAlive);
        QVERIFY(!f.window.findChild<OverlayWidget*>());
    }

    void processBoxSucceeds_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("selected");
        // The box closes when its timer runs out or when the wanted list arrives, whichever is
        // first. "then" picks the event and "gone" says whether the box should be closed by it; an
        // empty "selected" leaves the tree's selection unchecked.
        QTest::newRow("create, 10 s later") << false << "timer" << true << "";
        QTest::newRow("update, 10 s later") << true << "timer" << true << "";
        // A new response has no id yet, so create has to recognise it by what was sent.
        // "[Greetings/Evening] Hi" splits into the folder and the title " Hi", with its space. A
        // list without it keeps the box open.
        QTest::newRow("create, its response arrives") << false << "pool with it" << true << " Hi";
        QTest::newRow("create, other responses arrive")
            << false << "pool without it" << false << "";
        // An update is content with any new list and then selects its response by the id it
        // already has: "3" is "Bye".
        QTest::newRow("update, any new list") << true << "pool without it" << true << "Bye";
    }
    void processBoxSucceeds()
    {
        QFETCH(bool, update);
        QFETCH(QString, then);
        QFETCH(bool, gone);
        QFETCH(QString, selected);
        EditFixture f;
        f.window.show();
        auto* job = new FakeControllerAsyncJob(nullptr);
        CannedResponseEditProcessWidget* box =
            update ? static_cast<CannedResponseEditProcessWidget*>(
                         new CannedResponseUpdateProcessWidget(f.views.context(), f.view, "3", job,
                                                               &f.window))
                   : new CannedResponseCreateProcessWidget(
                         f.views.context(), f.view, "[Greetings/Evening] Hi", job, &f.window);
        QPointer<CannedResponseEditProcessWidget> alive = box;
        QSignalSpy success(box, &CannedResponseEditProcessWidget::success);
        OverlayWidget::showWidget(box, &f.window);
        // Kept for comparison: a success must not change the text, so the running message stays
        // until the box closes.
        const QString runningHtml = box->html();
        job->end(ControllerAsyncJob::Succeeded);
        QCOMPARE(success.count(), 1);
        QCOMPARE(box->html(), runningHtml);
        QVERIFY(box->closeTimer()->isActive());
        QCOMPARE(box->closeTimer()->interval(), 10000);
        QVERIFY(box->closeTimer()->isSingleShot());

        if (then == "timer") {
            // The signal is emitted by hand, which spares the test the 10 seconds.
            QMetaObject::invokeMethod(box->closeTimer(), "timeout");
        } else {
            QList<CannedResponse> responses = editTestPool();
            if (then == "pool with it")
                responses.append(editResponse("4", 3, "[ Hi]Good evening", "Greetings/Evening"));
            f.pool()->setCannedResponses(responses);
        }
        flushEditDeletes();
        QCOMPARE(!alive, gone);
        if (!selected.isEmpty()) {
            QVERIFY(f.view->tree()->currentItem());
            QCOMPARE(f.view->tree()->currentItem()->text(0), selected);
        }
    }

    // The whole way, over a real connection to a fake account web API: the
    // group goes into the title, the text travels as typed, the new response
    // is selected when it arrives, and it comes back unchanged for updating.
    void createAndUpdateOverTheWire()
    {
        TestCertificates certificates;
        QVERIFY(certificates.generate());
        // This is the default for the whole process. It has to be set before the first request, so
        // that connections made with it accept the fake server's certificate.
        QSslConfiguration::setDefaultConfiguration(certificates.clientConfiguration());
        EditWebApi webApi(certificates);
        QVERIFY(webApi.listen());
        // The port belongs to the running server, so the address can be written only after listen
        // and must be there before a form sends anything.
        TestCaseConfig::instance()->setData("[account_web_api]\nhost = 127.0.0.1:" +
                                            QString::number(webApi.port()));
        // The angle brackets and the line feed would be lost or changed if any step took the text
        // for markup.
        const QString text = "a<b and c>d\nline";

        EditFixture f;
        f.window.show();
        f.logInAs("Anna");
        f.select("Hello");
        CannedResponseCreateWidget* create = f.createForm();
        // "Hello" is selected, so the group is Greetings/Morning and "[Early]" becomes a folder
        // below it. The title sent is "[Greetings/Morning/Early]  Hi", with one space added and
        // one typed.
        create->titleField()->setText("[Early] Hi");
        create->textField()->setPlainText(text);
        create->createButton()->click();
        auto* box = f.window.findChild<CannedResponseCreateProcessWidget*>();
        QVERIFY(box);
        QPointer<CannedResponseCreateProcessWidget> alive = box;
        QVERIFY(!f.window.findChild<OverlayWidgetCloseButton*>()->isVisible());
        // The request leaves through the event loop, so the check is repeated until the server has
        // it; after the bare click there is nothing to compare.
        QTRY_COMPARE(webApi.requests().size(), 1);
        QCOMPARE(webApi.lastTitleAndText(),
                 std::make_pair(QString("[Greetings/Morning/Early]  Hi"), text));

        // Done: the form starts again for the operator; the box waits for the list.
        QTRY_VERIFY(create->titleField()->text().isEmpty());
        QVERIFY(create->textField()->toPlainText().isEmpty());
        // The form has let go of the group too: "Hello" was selected for the first response, yet
        // the button now names the operator.
        QCOMPARE(create->createButton()->text(), "Create new canned response for Anna");
        QVERIFY(alive);
        QList<CannedResponse> responses = editTestPool();
        // The list as it would come back: the folder as the path, and "  Hi" with both spaces as
        // the title. Without those spaces the box would not find its response and would stay open,
        // and the search for the item below would fail as well.
        responses.append(editResponse("4", 3, "[  Hi]" + text, "Greetings/Morning/Early"));
        f.pool()->setCannedResponses(responses);
        flushEditDeletes();
        QVERIFY(!alive);
        QCOMPARE(f.view->tree()->currentItem(), f.item("  Hi"));

        emit f.views.context()->updateCannedResponseRequested("4");
        CannedResponseUpdateWidget* update = f.updateForm();
        QVERIFY(update);
        // The stored parts give exactly the title that was sent, so opening a response and saving
        // it again does not move or rename it.
        QCOMPARE(update->titleField()->text(), "[Greetings/Morning/Early]  Hi");
        QCOMPARE(update->textField()->toPlainText(), text);
        // Put in place before the click, so the first request has succeeded and this second one is
        // refused.
        webApi.answer = FakeHttpReply()
                            .withStatus(403)
                            .withBody("{\"errorDescription\":\"<i>Locked</i>\"}")
                            .withHeader("Content-Type", "application/json");
        update->saveButton()->click();
        QTRY_COMPARE(webApi.requests().size(), 2);
        // Nothing was edited, so the second request must equal the first: the update form sends
        // the title as it stands and adds no group.
        QCOMPARE(webApi.lastTitleAndText(),
                 std::make_pair(QString("[Greetings/Morning/Early]  Hi"), text));
        auto* updateBox = f.window.findChild<CannedResponseUpdateProcessWidget*>();
        QVERIFY(updateBox);
        // Close appears when the refusal has come in. Waiting for it makes sure that the body read
        // next is the error and not the running message.
        QTRY_COMPARE(editBoxButtonTexts(updateBox), QStringList{"Close"});
        QCOMPARE(editBoxBody(updateBox), "Error: &lt;i&gt;Locked&lt;/i&gt;");
        // The form keeps what was typed, to save again.
        QCOMPARE(f.updateForm(), update);
        // The configuration is shared by the whole process, so the server's address is taken out
        // again at the end.
        TestCaseConfig::instance()->setData(QString());
    }
};

QTEST_MAIN(CannedResponseEditingTest)
#include "tst_canned_response_editing.moc"
