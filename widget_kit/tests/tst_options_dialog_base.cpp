#include "options_widget_fakes.h"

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

const QString appName = QStringLiteral("Console");

// Wide enough for the wide layout, where changes wait for Apply or Ok.
class WidePage : public FakeOptionsPage
{
public:
    WidePage(OptionsWidget* optionsWidget, const QString& title)
        : FakeOptionsPage(optionsWidget, title, OptionsPage::DefaultSaveMode)
    {}
    QSize sizeHint() const override { return {600, 300}; }
};

class FakeOptionsDialog : public OptionsDialogBase
{
public:
    OptionsWidget* createOptionsWidget(Profile* profile) override
    {
        auto* widget = new OptionsWidget(profile, this);
        page = new WidePage(widget, QStringLiteral("Page"));
        widget->addOptionsPage(page);
        widget->addOptionsPage(
            new FakeOptionsPage(widget, QStringLiteral("Other"), OptionsPage::DefaultSaveMode));
        ++created;
        return widget;
    }

    QPointer<FakeOptionsPage> page;
    int created = 0;
};

} // namespace

class OptionsDialogBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("options_dialog"));
        QGuiApplication::setApplicationDisplayName(appName);
        m_config = std::make_unique<ApplicationConfig>();
        m_alpha = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
        m_beta = m_config->getOrCreateProfile(QStringLiteral("Beta"));
    }

    void init()
    {
        QSettings().remove(QStringLiteral("OptionsPageListWidget"));
        m_dialog = std::make_unique<FakeOptionsDialog>();
        m_dialog->popup(m_alpha, QStringLiteral("PageConfig"));
        QCoreApplication::processEvents();
    }

    void cleanup() { m_dialog.reset(); }
    void cleanupTestCase() { m_config.reset(); }

    void popupShowsThePageAndMirrorsTheTitle()
    {
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

    void popupReusesTheWidgetOfAnotherProfile()
    {
        OptionsWidget* widget = m_dialog->optionsWidget();
        m_dialog->popup(m_beta);
        QCOMPARE(m_dialog->optionsWidget(), widget);
        QCOMPARE(m_dialog->created, 1);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Page - Alpha - ") + appName);
    }

    void cancelClosesUnsavedUnasked()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        m_dialog->optionsWidget()->impl()->cancelButton()->click();
        QCOMPARE(m_dialog->page->saveCount, 0);
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!unsavedChangesBoxIn(m_dialog.get()));
    }

    void enterSavesAndCloses()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        QTest::keyClick(m_dialog->page->edit(), Qt::Key_Return);
        QCOMPARE(m_dialog->page->saveCount, 1);
        QCOMPARE(m_dialog->page->stored, QStringLiteral("changed"));
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!m_dialog->isVisible());
    }

    void closeWithoutChangesHidesAndEndsTheWidget()
    {
        QVERIFY(m_dialog->close());
        QVERIFY(!m_dialog->isVisible());
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        m_dialog->popup(m_beta);
        QCOMPARE(m_dialog->created, 2);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Options - Beta - ") + appName);
        // The remembered page comes back with the first load.
        QCoreApplication::processEvents();
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Page - Beta - ") + appName);
    }

    void closeWithWaitingChangesStaysShownUnderTheQuestion()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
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
        m_dialog->optionsWidget()->impl()->deleteLater();
        finishDeferredDeletes();
        QVERIFY(!m_dialog->optionsWidget());
        QVERIFY(!box);
        QVERIFY(!m_dialog->isVisible());
    }

    void dismissedQuestionLeavesAllOpen()
    {
        m_dialog->page->edit()->setText(QStringLiteral("changed"));
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(m_dialog->isVisible());
        UnsavedChangesBox* box = unsavedChangesBoxIn(m_dialog.get());
        QVERIFY(box);
        delete box;
        finishDeferredDeletes();
        QVERIFY(m_dialog->isVisible());
        QVERIFY(m_dialog->optionsWidget());
        QVERIFY(m_dialog->page->hasUnsavedChanges());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("* Page - Alpha - ") + appName);
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_alpha = nullptr;
    Profile* m_beta = nullptr;
    std::unique_ptr<FakeOptionsDialog> m_dialog;
};

QTEST_MAIN(OptionsDialogBaseTest)
#include "tst_options_dialog_base.moc"
