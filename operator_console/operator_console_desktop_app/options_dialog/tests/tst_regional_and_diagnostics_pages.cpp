/*
 * Drives the regional and the diagnostics options page through a live OptionsWidget and checks
 * what they show and what they store. A test puts known sections into the settings store, opens a
 * page with openPage, clicks or types, calls save and reads the sections back. One Config and two
 * profiles are shared by the whole run, so init resets the sections before each test and cleanup
 * deletes the widget after it. What depends on the command line or on the scale factor runs in a
 * child process, started from the test function itself, and main keeps the extra option away from
 * Qt Test.
 */
#include "impl/diagnostics_options_page.h"
#include "impl/regional_options_page.h"

#include "application_logger_config.h"
#include "application_logger_settings_widget.h"
#include "child_test_run.h"
#include "common_config.h"
#include "config.h"
#include "diagnostics_config.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "regional_config.h"
#include "select_display_language_widget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

#include <cstring>
#include <memory>
#include <vector>

using options_dialog_impl::DiagnosticsOptionsPage;
using options_dialog_impl::RegionalOptionsPage;

namespace {

// Both the child's command line and the filter in main use this one spelling; if they differed, Qt
// Test would receive the option.
const char* const diagnosticsOption = "--diagnostics";

// The section is read first and one field changed, so the other common settings keep their stored
// values.
void storeDisplayLanguage(Tr::LanguageId language)
{
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::instance());
    common.m_displayLanguage = language;
    common.saveTo(ApplicationConfig::instance());
}

// Finds the button by its "LanguageId" property and not by its text, so the lookup doesn't depend
// on how languages are labelled. Returns null when the page doesn't offer the language.
MCheckBox* languageButton(RegionalOptionsPage* page, Tr::LanguageId language)
{
    for (MCheckBox* button : page->languageSelector()->radioButtons()) {
        if (button->property("LanguageId").toInt() == language)
            return button;
    }
    return nullptr;
}

// A null box is recorded as a test failure here, but QVERIFY leaves only this helper: the calling
// test goes on with its next line.
void clickBox(MCheckBox* box)
{
    QVERIFY(box);
    // The click lands in the middle: a box of 300 by 20 is hit at (150, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
}

// Only direct children count, so a group box nested inside another widget of the page adds no
// title. The titles come in child order, which the callers rely on when they compare the whole
// list or take the last one.
QStringList groupTitles(QWidget* page)
{
    QStringList titles;
    for (const MGroupBox* group : page->findChildren<MGroupBox*>(Qt::FindDirectChildrenOnly))
        titles << group->titleWidget()->text();
    return titles;
}

// Runs the test function again in a child whose command line holds
// "--diagnostics"; the child sees isChildTestRun(). Empty when it passed.
QString runWithDiagnosticsOption(const QString& function)
{
    // The child's output becomes the failure text, so the parent's QVERIFY2 can show what went
    // wrong in the other process.
    const ChildTestRun run = runTestFunctionInChild(function, {}, QString(), {diagnosticsOption});
    return run.exitCode == 0 ? QString() : run.output;
}

} // namespace

// Qt Test runs the private slots by name: initTestCase and cleanupTestCase once, init and cleanup
// around each test. A child process goes through the same sequence for the one function it was
// asked to run.
class RegionalAndDiagnosticsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings picks its store by these two names, so they must be set
        // before the first one is made; otherwise the clear below would reach another store.
        QCoreApplication::setOrganizationName("QuillmereTest");
        QCoreApplication::setApplicationName("regional_and_diagnostics_pages");
        // A child shares the store; the parent emptied it already.
        if (!isChildTestRun())
            QSettings().clear();
        // Made after the store is emptied, so the parent starts without values from an earlier
        // run.
        m_config = std::make_unique<Config>(nullptr);
        m_profile = m_config->findProfile("default");
        QVERIFY(m_profile);
        // A second profile serves as the control: a setting saved for one profile must not turn up
        // in the other.
        m_otherProfile = ApplicationConfig::instance()->getOrCreateProfile("other");
        QVERIFY(m_otherProfile);
    }
    void init()
    {
        // The tests compare English texts, and a page keeps the texts it was built with, so the
        // language is reset before a page is opened.
        Tr::setCurrentLanguageId(Tr::English);
        storeDisplayLanguage(Tr::English);
        RegionalConfig().saveTo(m_profile);
        RegionalConfig().saveTo(m_otherProfile);
        DiagnosticsConfig().saveTo(ApplicationConfig::instance());
        // Lets notifications queued by these saves arrive now and not in the middle of the test,
        // where they could be taken for its own.
        QCoreApplication::processEvents();
    }
    // The QPointer turns null once the widget is gone, and deleting null does nothing, so a test
    // that opened no page needs no special case.
    void cleanup() { delete m_widget; }
    void cleanupTestCase()
    {
        Tr::setCurrentLanguageId(Tr::English);
        m_config.reset();
    }

    // Opens the page on default sections. Loading them must not count as an edit, hence the last
    // check.
    void regionalPageLooks()
    {
        RegionalOptionsPage* page = openPage<RegionalOptionsPage>();
        QCOMPARE(page->title(), "Regional");
        QCOMPARE(page->configSectionClassName(), "RegionalConfig");
        QVERIFY(!page->icon().isNull());
        // The blanks around the titles are part of the text and are compared too.
        QCOMPARE(groupTitles(page), QStringList({" Console Language ", " Text Layout "}));
        QCOMPARE(page->leftToRightRadioButton()->mode(), MCheckBox::RadioButtonMode);
        QCOMPARE(page->rightToLeftRadioButton()->text(),
                 "Right-to-Left layout (Middle Eastern languages)");
        QVERIFY(languageButton(page, Tr::English)->isChecked());
        QVERIFY(page->leftToRightRadioButton()->isChecked());
        QVERIFY(!page->hasUnsavedChanges());
    }

    void aChosenLanguageIsStoredAfterTheProfilesSection()
    {
        RegionalOptionsPage* page = openPage<RegionalOptionsPage>();
        clickBox(languageButton(page, Tr::German));
        QVERIFY(page->hasUnsavedChanges());
        // Both sections change, so both announce it.
        clickBox(page->rightToLeftRadioButton());
        QStringList stored;
        // The page is the context object, so both connections end when the page is deleted.
        connect(m_profile, &Profile::profileUpdated, page, [&stored] { stored << "profile"; });
        connect(ApplicationConfig::instance(), &ApplicationConfig::configUpdated, page,
                [&stored] { stored << "common"; });
        page->save();
        QCoreApplication::processEvents();
        // Each announcement adds one word, so this proves the order and also that neither section
        // is announced twice: a second save of the common section would give three entries.
        QCOMPARE(stored, QStringList({"profile", "common"}));
        QCOMPARE(CommonConfig::getFrom(ApplicationConfig::instance()).m_displayLanguage,
                 Tr::German);
        // Only stored: the open options speak the old language until rebuilt.
        QCOMPARE(Tr::currentLanguageId(), Tr::English);
        QCOMPARE(page->title(), "Regional");
        QCOMPARE(page->leftToRightRadioButton()->text(),
                 "Left-to-Right layout (European languages)");
    }

    // With Spanish in use and Ukrainian stored, no language button is checked. A save without any
    // click then replaces the stored Ukrainian by English.
    void noLanguageOfferedChecksNothingAndSavesEnglish()
    {
        Tr::setCurrentLanguageId(Tr::Spanish);
        storeDisplayLanguage(Tr::Ukrainian);
        RegionalOptionsPage* page = openPage<RegionalOptionsPage>();
        for (const MCheckBox* button : page->languageSelector()->radioButtons())
            QVERIFY(!button->isChecked());
        page->save();
        QCOMPARE(CommonConfig::getFrom(ApplicationConfig::instance()).m_displayLanguage,
                 Tr::English);
    }

    void rightToLeftIsStoredForThisProfileOnly()
    {
        RegionalOptionsPage* page = openPage<RegionalOptionsPage>();
        clickBox(page->rightToLeftRadioButton());
        // The two layout buttons exclude each other: checking one clears the other.
        QVERIFY(!page->leftToRightRadioButton()->isChecked());
        page->save();
        QCOMPARE(RegionalConfig::getFrom(m_profile).m_bUseRTL, true);
        QCOMPARE(RegionalConfig::getFrom(m_otherProfile).m_bUseRTL, false);

        // The first widget is deleted here, so the checked button below can only come from the
        // stored section.
        page = openPage<RegionalOptionsPage>();
        QVERIFY(page->rightToLeftRadioButton()->isChecked());
    }

    void diagnosticsWithoutTheOption()
    {
        // The test needs a process started without the option; with it, the visibility checks
        // below would turn round.
        QVERIFY(!DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
        DiagnosticsConfig stored;
        stored.m_isDiagnosticToolsEnabled = true;
        stored.m_applyTestCaseConfig = true;
        // The overrides differ from the defaults, so a save that dropped the hidden group's values
        // would show.
        stored.m_testCaseConfigData = "[dispatchers]\n127.0.0.1:1";
        stored.saveTo(ApplicationConfig::instance());
        DiagnosticsOptionsPage* page = openPage<DiagnosticsOptionsPage>();
        QCOMPARE(page->title(), "Diagnostics");
        QCOMPARE(page->configSectionClassName(), "DiagnosticsConfig");
        QVERIFY(page->loggerSettings()->isVisible());
        QVERIFY(page->diagnosticToolsCheckBox()->isVisible());
        QCOMPARE(page->diagnosticToolsCheckBox()->text(),
                 "Enable diagnostic tools (in main menu and toolbar)");
        QVERIFY(page->diagnosticToolsCheckBox()->isChecked());
        QVERIFY(!page->commandLineNote()->isVisible());
        QVERIFY(!page->testCaseGroup()->isVisible());

        // The hidden overrides survive a save of the page.
        clickBox(page->diagnosticToolsCheckBox());
        page->save();
        const DiagnosticsConfig saved = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
        QCOMPARE(saved.m_isDiagnosticToolsEnabled, false);
        QCOMPARE(saved.m_applyTestCaseConfig, true);
        QCOMPARE(saved.m_testCaseConfigData, stored.m_testCaseConfigData);
        // The stored text is decoded and encoded again, which gives both sides the same form: they
        // differ only when the logger settings differ.
        QCOMPARE(
            ApplicationLoggerConfig::fromHexEncoded(saved.m_applicationLoggerConfig).toHexEncoded(),
            page->loggerSettings()->config().toHexEncoded());
    }

    void diagnosticsWithTheOption()
    {
        // The parent only starts the child and reports its result. The option is a matter of the
        // process's command line, so the checks below make sense in the child alone. The name
        // passed on must stay equal to this slot's name.
        if (!isChildTestRun()) {
            const QString failure = runWithDiagnosticsOption("diagnosticsWithTheOption");
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            return;
        }
        QVERIFY(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
        DiagnosticsConfig stored;
        stored.m_isDiagnosticToolsEnabled = true;
        stored.m_applyTestCaseConfig = true;
        // A tag, an entity, a tab and two closing line breaks: text that would change if the
        // editor read it as rich text or if something trimmed it.
        stored.m_testCaseConfigData = "[a]\nkey=<b>&amp;\tx\n\n";
        stored.saveTo(ApplicationConfig::instance());
        DiagnosticsOptionsPage* page = openPage<DiagnosticsOptionsPage>();
        QVERIFY(page->testCaseGroup()->isVisible());
        QCOMPARE(groupTitles(page).last(), " Test case settings (for internal use only) ");
        QVERIFY(!page->diagnosticToolsCheckBox()->isVisible());
        QVERIFY(page->commandLineNote()->isVisible());
        QCOMPARE(page->testCaseConfigEditor()->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(page->testCaseConfigEditor()->toPlainText(), stored.m_testCaseConfigData);
        QVERIFY(page->testCaseConfigEditor()->isEnabled());

        // The stored flag is on, so this click turns the overrides off. That disables the editor
        // but must not clear it, and the text is still saved.
        clickBox(page->applyTestCaseConfigCheckBox());
        QVERIFY(!page->testCaseConfigEditor()->isEnabled());
        QCOMPARE(page->testCaseConfigEditor()->toPlainText(), stored.m_testCaseConfigData);
        page->save();
        const DiagnosticsConfig saved = DiagnosticsConfig::getFrom(ApplicationConfig::instance());
        QCOMPARE(saved.m_applyTestCaseConfig, false);
        QCOMPARE(saved.m_testCaseConfigData.toUtf8(), stored.m_testCaseConfigData.toUtf8());
        // The hidden switch keeps its stored value.
        QCOMPARE(saved.m_isDiagnosticToolsEnabled, true);

        // Typed markup is kept as typed.
        clickBox(page->applyTestCaseConfigCheckBox());
        // The second click switches the overrides on again; a disabled editor would take neither
        // focus nor typing.
        QVERIFY(page->testCaseConfigEditor()->isEnabled());
        page->testCaseConfigEditor()->clear();
        page->testCaseConfigEditor()->setFocus();
        QTest::keyClicks(page->testCaseConfigEditor(), "<b>&amp;");
        page->save();
        QCOMPARE(DiagnosticsConfig::getFrom(ApplicationConfig::instance()).m_testCaseConfigData,
                 "<b>&amp;");
    }

    // Regional beside Diagnostics, light beside dark; rows: ratio 1 without and
    // with "--diagnostics", then ratio 2 the same.
    void pictures()
    {
        // Set by the parent for its children; it names the file in which the child leaves its
        // picture.
        const QString part = qEnvironmentVariable("QM_PAGES_PICTURE_PART");
        DiagnosticsConfig stored;
        stored.m_applyTestCaseConfig = true;
        stored.m_testCaseConfigData = "[dispatchers]\n127.0.0.1:8080\n[live_update]\nhost=<b>&amp;";
        // Stored in the child as well, because the child's own init has just put the section back
        // to defaults.
        stored.saveTo(ApplicationConfig::instance());
        if (isChildTestRun()) {
            const QImage sheet = lightAndDarkSheet([this](MPalette* palette) {
                // A generic lambda, since the two page factories below have different types.
                const auto render = [this, palette](auto create) {
                    return renderOptionsPage(m_profile, create, palette, 560);
                };
                const QImage regional =
                    render([](OptionsWidget* widget) { return new RegionalOptionsPage(widget); });
                const QImage diagnostics = render(
                    [](OptionsWidget* widget) { return new DiagnosticsOptionsPage(widget); });
                return sideBySide(regional, diagnostics);
            });
            QVERIFY(!sheet.isNull());
            QVERIFY(sheet.save(part));
            return;
        }

        QList<QImage> rows;
        for (const char* ratio : {"1", "2"}) {
            for (bool withOption : {false, true}) {
                // The name is relative, so parent and child must work in the same directory to
                // meet at this file.
                const QString file = QStringLiteral("regional_and_diagnostics_part.png");
                // A file left by an earlier run must not pass for the child's picture.
                QFile::remove(file);
                // Qt reads the scale factor when the application starts, so each ratio needs a
                // process of its own.
                const QList<QPair<QString, QString>> environment = {
                    {"QT_SCALE_FACTOR", ratio}, {"QM_PAGES_PICTURE_PART", file}};
                const ChildTestRun run = runTestFunctionInChild(
                    "pictures", environment, QString(),
                    withOption ? QStringList{diagnosticsOption} : QStringList());
                QVERIFY2(run.exitCode == 0, qPrintable(run.output));
                const QImage row(file);
                QVERIFY(!row.isNull());
                rows << row;
                // The picture is already in memory, so the next child can write to the same name.
                QFile::remove(file);
            }
        }
        // rows[0] and rows[2] are the same view at ratio 1 and 2. If the first is 1000 pixels
        // wide, the limit is 1500: a row at double scale has about 2000 and passes, while a scale
        // factor without effect leaves 1000 and fails.
        QVERIFY(rows[2].width() > rows[0].width() * 3 / 2);
        QImage sheet = rows[0];
        for (int i = 1; i < rows.size(); ++i)
            sheet = oneAboveTheOther(sheet, rows[i]);
        QVERIFY(sheet.save("regional_and_diagnostics_pages.png"));
    }

private:
    // Builds a fresh widget holding just this page. Widgets report isVisible only when their
    // window is shown and their page is the current one, so the window is shown first and the page
    // then selected by its section name. The previous widget is deleted, so pages returned by
    // earlier calls must not be used any more.
    template <typename Page>
    Page* openPage()
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* page = new Page(m_widget);
        m_widget->addOptionsPage(page);
        m_widget->resize(900, 700);
        m_widget->show();
        QCoreApplication::processEvents();
        m_widget->showOptionsPage(page->configSectionClassName());
        QCoreApplication::processEvents();
        return page;
    }

    // Owns the configuration; the two profile pointers below are only borrowed and are not used
    // after cleanupTestCase.
    std::unique_ptr<Config> m_config;
    Profile* m_profile = nullptr;
    Profile* m_otherProfile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

// The application sees every argument; Qt Test would refuse the console's own option.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Holds pointers into argv, not copies. For example, a command line of program, "pictures" and
    // "--diagnostics" leaves two arguments for Qt Test.
    std::vector<char*> testArguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], diagnosticsOption) != 0)
            testArguments.push_back(argv[i]);
    }
    // Declared after the application, so it is destroyed before it.
    RegionalAndDiagnosticsPagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}

#include "tst_regional_and_diagnostics_pages.moc"
