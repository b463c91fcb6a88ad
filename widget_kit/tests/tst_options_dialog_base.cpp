/*
 * Checks a dialog that shows the options widget of one profile at a time and replaces it when
 * another profile is asked for. Each test starts with a fresh dialog open on Alpha, changes a
 * page's line edit or leaves it clean, and then triggers a popup, a close or a button. With
 * unsaved changes the dialog asks in a box that does not block, so tests look at the state while
 * it is open and then answer or dismiss it. Widgets end through deferred deletion: what a page
 * saved is read before finishDeferredDeletes(), and what has gone or been replaced is mostly
 * checked after it.
 */
#include "options_widget_fakes.h"

#include "carousel/carousel_widget.h"
#include "maction/m_action.h"
#include "mbutton/m_button.h"
#include "options_widget/impl/options_widget_impl.h"
#include "options_widget/impl/unsaved_changes_box.h"
#include "options_widget/options_dialog_base.h"
#include "options_widget/options_widget.h"

#include "application_config.h"
#include "profile.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

using options_widget_impl::UnsavedChangesBox;

namespace {

// Ends the window titles the tests compare with; initTestCase() sets it as the application's
// display name.
const QString appName = QStringLiteral("Console");

// Wide enough for the wide layout, where changes wait for Apply or Ok.
class WidePage : public FakeOptionsPage
{
public:
    WidePage(OptionsWidget* optionsWidget, const QString& title)
        : FakeOptionsPage(optionsWidget, title, OptionsPage::DefaultSaveMode)
    {}
    // The layout goes by the space a page needs. At 600 wide this page gets the wide layout in a
    // normal dialog, and shrinking the dialog to 300 brings the compact one.
    QSize sizeHint() const override { return {600, 300}; }
};

// Supplies the options widgets the dialog asks for and keeps hold of their pages. The tests
// request pages by names such as PageConfig or OtherConfig, while the titles are just Page and
// Other.
class FakeOptionsDialog : public OptionsDialogBase
{
public:
    // Called anew for each widget the dialog needs, so page and deferred move on to the newest
    // widget. A test that wants to watch an old page must copy the pointer before the next popup.
    OptionsWidget* createOptionsWidget(Profile* profile) override
    {
        auto* widget = new OptionsWidget(profile, this);
        page = new WidePage(widget, QStringLiteral("Page"));
        widget->addOptionsPage(page);
        widget->addOptionsPage(
            new FakeOptionsPage(widget, QStringLiteral("Other"), OptionsPage::DefaultSaveMode));
        deferred =
            new FakeOptionsPage(widget, QStringLiteral("Deferred"), OptionsPage::DeferredSaveMode);
        widget->addOptionsPage(deferred);
        ++created;
        return widget;
    }

    // QPointer turns null when the page is destroyed, so a page that ended with its widget cannot
    // be mistaken for a live one.
    QPointer<FakeOptionsPage> page;
    QPointer<FakeOptionsPage> deferred;
    // The popup in init() already brings this to 1. A reused widget leaves it there, a replaced
    // one makes it 2.
    int created = 0;
};

} // namespace

class OptionsDialogBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These names decide where QSettings stores its data, so they are set before the
        // configuration is created and before init() touches the settings.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("options_dialog"));
        QGuiApplication::setApplicationDisplayName(appName);
        m_config = std::make_unique<ApplicationConfig>();
        // Both profiles serve the whole run. Tests that need further ones create them and delete
        // them again.
        m_alpha = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
        m_beta = m_config->getOrCreateProfile(QStringLiteral("Beta"));
    }

    void init()
    {
        // Forgets the page remembered by the test before, so the order of the tests does not
        // influence which page a widget opens with.
        QSettings().remove(QStringLiteral("OptionsPageListWidget"));
        m_dialog = std::make_unique<FakeOptionsDialog>();
        m_dialog->popup(m_alpha, QStringLiteral("PageConfig"));
        // Lets events posted by the popup run, so a test begins with a settled dialog.
        QCoreApplication::processEvents();
    }

    // The dialog goes after every test and the configuration after the last, so no options widget
    // outlives the profiles it shows.
    void cleanup() { m_dialog.reset(); }
    void cleanupTestCase() { m_config.reset(); }

    void popupShowsThePageAndMirrorsTheTitle()
    {
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // The star must appear at once, without a turn of the event loop.
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

    void popupOfTheSameProfileReusesItsWidget()
    {
        OptionsWidget* widget = m_dialog->optionsWidget();
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // Asking for the profile already shown is no reason to ask about changes: the widget, its
        // unsaved text and the star in the title all stay.
        m_dialog->popup(m_alpha);
        QCOMPARE(m_dialog->optionsWidget(), widget);
        QCOMPARE(m_dialog->created, 1);
        QVERIFY(!unsavedChangesBoxIn(m_dialog.get()));
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

    void popupOfAnotherProfileReplacesACleanWidget()
    {
        QPointer<OptionsWidget> alphaWidget = m_dialog->optionsWidget();
        m_dialog->popup(m_beta, QStringLiteral("OtherConfig"));
        // With nothing to save, the new widget is created within the popup call itself, while the
        // old one still waits for its deletion.
        QCOMPARE(m_dialog->created, 2);
        QCOMPARE(m_dialog->optionsWidget()->profile(), m_beta);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Other - Beta - ") + appName);
        // The old widget's end must not take the dialog along.
        finishDeferredDeletes();
        QVERIFY(!alphaWidget);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->optionsWidget()->profile(), m_beta);
        // Shows that the title now follows the new widget, not only that it was set once during
        // the switch.
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Other - Beta - ") + appName);
    }

    void popupOfAnotherProfileAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("saves");
        QTest::newRow("Save") << QStringLiteral("Save") << 1;
        QTest::newRow("Don't Save") << QStringLiteral("Don't Save") << 0;
    }
    void popupOfAnotherProfileAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, saves);
        // Keeps Alpha's page in view, because m_dialog->page points to Beta's page once the switch
        // is made.
        QPointer<FakeOptionsPage> alphaPage = m_dialog->page;
        alphaPage->edit()->setText(QStringLiteral("changed"));
        m_dialog->popup(m_beta, QStringLiteral("OtherConfig"));
        // Asked over the dialog, without blocking; Alpha's widget stays meanwhile.
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->window(), m_dialog.get());
        QCOMPARE(m_dialog->optionsWidget()->profile(), m_alpha);
        QCOMPARE(m_dialog->created, 1);

        QVERIFY(answerUnsavedChangesBox(box, answer));
        // Has to be read before the deferred deletes run, since they destroy the page.
        QCOMPARE(alphaPage->saveCount, saves);
        finishDeferredDeletes();
        QVERIFY(!alphaPage);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->created, 2);
        QCOMPARE(m_dialog->optionsWidget()->profile(), m_beta);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Other - Beta - ") + appName);
    }

    // Cancel on the question: Alpha stays with its change, and the request
    // for Beta is dropped, so ending Alpha later closes the dialog.
    void dismissedQuestionKeepsTheWidgetAndDropsTheRequest()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        m_dialog->popup(m_beta);
        QPointer<UnsavedChangesBox> box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        // Escape goes to the box, not to the dialog, and so means Cancel for the question alone.
        QTest::keyClick(box, Qt::Key_Escape);
        finishDeferredDeletes();
        QVERIFY(!box);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->optionsWidget()->profile(), m_alpha);
        QCOMPARE(m_dialog->page->edit()->text(), QStringLiteral("changed"));
        QVERIFY(m_dialog->page->hasUnsavedChanges());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);

        // Ok saves and ends the widget. Had the request for Beta survived the dismissed question,
        // it would be served now: the dialog would stay visible and created would become 2.
        m_dialog->optionsWidget()->impl()->okButton()->click();
        QCOMPARE(m_dialog->page->stored, QStringLiteral("changed"));
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->created, 1);
    }

    // While the question is open, the last request is served; a close of the
    // dialog, or a profile deleted meanwhile, leaves only the close.
    void whatHappensWhileTheQuestionIsOpen_data()
    {
        // An empty profile name means that no widget is left and the dialog is hidden at the end.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("shownProfile");
        QTest::newRow("another popup") << QStringLiteral("popup Gamma") << QStringLiteral("Gamma");
        QTest::newRow("popup of the same profile")
            << QStringLiteral("popup Alpha") << QStringLiteral("Alpha");
        QTest::newRow("the dialog closed") << QStringLiteral("close") << QString();
        QTest::newRow("the profile asked for deleted")
            << QStringLiteral("delete Doomed") << QString();
    }
    void whatHappensWhileTheQuestionIsOpen()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, shownProfile);
        Profile* gamma = m_config->getOrCreateProfile(QStringLiteral("Gamma"));
        Profile* doomed = m_config->getOrCreateProfile(QStringLiteral("Doomed"));
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // In the deletion row the pending request is for Doomed, so that deleting this profile
        // hits the request itself. The other rows start with a request for Beta.
        m_dialog->popup(meanwhile == QLatin1String("delete Doomed") ? doomed : m_beta);
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        // Performs the row's action while the question is still unanswered. The close is expected
        // to be refused, as the changes still wait for an answer.
        if (meanwhile == QLatin1String("popup Gamma"))
            m_dialog->popup(gamma);
        else if (meanwhile == QLatin1String("popup Alpha"))
            m_dialog->popup(m_alpha);
        else if (meanwhile == QLatin1String("close"))
            QVERIFY(!m_dialog->close());
        else
            m_config->deleteProfile(QStringLiteral("Doomed"));
        finishDeferredDeletes();
        // Whatever came in between, the first box must still be the one open, with no second
        // question in its place.
        QCOMPARE(unsavedChangesBoxIn(m_dialog.get()), box);

        QVERIFY(answerUnsavedChangesBox(box, QStringLiteral("Don't Save")));
        finishDeferredDeletes();
        const OptionsWidget* shown = m_dialog->optionsWidget();
        // In the rows that end in a close there is no widget, and the empty name matches the row's
        // empty expectation.
        const QString shownName = shown ? shown->profile()->profileName() : QString();
        const bool visible = m_dialog->isVisible();
        // The results were copied into locals so that the dialog and the extra profiles can go
        // before the comparisons. A failing QCOMPARE returns at once and would otherwise leave
        // them behind for the next row.
        m_dialog.reset();
        m_config->deleteProfile(QStringLiteral("Gamma"));
        m_config->deleteProfile(QStringLiteral("Doomed"));
        finishDeferredDeletes();
        QCOMPARE(shownName, shownProfile);
        QCOMPARE(visible, !shownProfile.isEmpty());
    }

    void cancelClosesUnsavedUnasked()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        m_dialog->optionsWidget()->impl()->cancelButton()->click();
        // The click ends the widget only by deferred deletion, so its page can still be asked here
        // whether anything was saved.
        QCOMPARE(m_dialog->page->saveCount, 0);
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!unsavedChangesBoxIn(m_dialog.get()));
    }

    void enterSavesAndCloses()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // Return is pressed in the line edit itself, so the key has to travel from the page to the
        // dialog's saving and closing. One save is expected, not one for the edit and another for
        // the close.
        QTest::keyClick(m_dialog->page->edit(), Qt::Key_Return);
        QCOMPARE(m_dialog->page->saveCount, 1);
        QCOMPARE(m_dialog->page->stored, QStringLiteral("changed"));
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
    }

    void closeWithoutChangesHidesAndEndsTheWidget()
    {
        // close() returns true when the dialog accepts it. The dialog hides at once, but the
        // widget is gone only after the deferred deletes.
        QVERIFY(m_dialog->close());
        QVERIFY(!m_dialog->isVisible());
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        m_dialog->popup(m_beta);
        QCOMPARE(m_dialog->created, 2);
        // No page was named and none is loaded yet, so the title starts with the general word. It
        // changes to Page when the events below are processed.
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Options - Beta - ") + appName);
        // The remembered page comes back with the first load.
        QCoreApplication::processEvents();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Page - Beta - ") + appName);
    }

    void closeWithWaitingChangesStaysShownUnderTheQuestion()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // A false result means the close was refused for now. The answer Save further down carries
        // it through without a second call to close().
        QVERIFY(!m_dialog->close());
        QVERIFY(m_dialog->isVisible());
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        QVERIFY(box->isVisible());

        QVERIFY(answerUnsavedChangesBox(box, QStringLiteral("Save")));
        QCOMPARE(m_dialog->page->saveCount, 1);
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
    }

    void theQuestionGoesWithTheOptionsWidget()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        QVERIFY(!m_dialog->close());
        QPointer<UnsavedChangesBox> box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        // Ends the widget from within while the question is open. The box must not be left behind
        // asking about pages that no longer exist, and the dialog has nothing more to show.
        m_dialog->optionsWidget()->impl()->deleteLater();
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!box);
        QVERIFY(!m_dialog->isVisible());
    }

    void dismissedQuestionLeavesAllOpen()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        // Escape on the dialog is treated like a close: with changes waiting it brings up the
        // question instead of hiding the dialog.
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(m_dialog->isVisible());
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        // Deleting the box outright gives no answer at all. That must count as a dismissal,
        // neither saving nor closing anything.
        delete box;
        finishDeferredDeletes();
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->optionsWidget());
        QVERIFY(m_dialog->page->hasUnsavedChanges());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

    // A question about a page left in the compact layout ends without closing
    // the widget: a popup asked for meanwhile is dropped with it, so ending
    // the widget later closes the dialog.
    void popupDuringAPageQuestionIsDropped()
    {
        // Lowers the minimum size first, as resize() would otherwise be held to it and might not
        // get down to 300, half of what WidePage asks for.
        m_dialog->setMinimumSize(1, 1);
        m_dialog->resize(300, 400);
        OptionsWidget* widget = m_dialog->optionsWidget();
        // The carousel exists in the compact layout, so this confirms that the resize had its
        // effect before the test relies on it.
        QVERIFY(widget->impl()->carouselWidget());
        widget->showOptionsPage(QStringLiteral("DeferredConfig"));
        m_dialog->deferred->edit()->setText(QStringLiteral("changed"));
        // Sliding back leaves the deferred page with its text unsaved, which raises a question
        // about that page alone and not about the whole widget.
        widget->impl()->carouselWidget()->slideBackward();
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);

        m_dialog->popup(m_beta);
        // The popup must not open a second question; the page's box stays the one to answer.
        QCOMPARE(unsavedChangesBoxIn(m_dialog.get()), box);
        QVERIFY(answerUnsavedChangesBox(box, QStringLiteral("Save")));
        QCOMPARE(m_dialog->deferred->stored, QStringLiteral("changed"));
        finishDeferredDeletes();
        // Saving the page settles the question but does not end the widget, so Alpha is still
        // shown and Beta was not opened.
        QCOMPARE(m_dialog->optionsWidget(), widget);
        QCOMPARE(widget->profile(), m_alpha);

        // Nothing is unsaved any more, so the widget closes without asking. The dialog follows it,
        // and created stays at 1 because the request for Beta is not brought back.
        QVERIFY(widget->close());
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->created, 1);
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_alpha = nullptr;
    Profile* m_beta = nullptr;
    // Declared after m_config, so even without cleanup() the dialog would be destroyed before the
    // configuration.
    std::unique_ptr<FakeOptionsDialog> m_dialog;
};

QTEST_MAIN(OptionsDialogBaseTest)
#include "tst_options_dialog_base.moc"
