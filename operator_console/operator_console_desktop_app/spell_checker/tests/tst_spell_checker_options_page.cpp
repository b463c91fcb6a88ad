/*
 * Opens the Spelling options page and its language chooser on temporary folders and checks what
 * they show, what they save and how they are laid out. The page takes folder names as the
 * installed languages, so empty folders are enough to offer a choice. A typical test saves a
 * configuration to the shared profile, opens the page with openPage(), works its widgets, calls
 * save() and compares what the profile then holds. The configuration has to be saved before the
 * page is opened, as the page shows what it read at that time. The last test writes pictures to
 * the current folder.
 */
#include "impl/languages_widget.h"
#include "impl/spell_checker_config.h"
#include "impl/spell_checker_options_page.h"
#include "impl/spell_checker_texts.h"

#include "application_config.h"
#include "display_languages.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"
#include "options_widget/options_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "profile.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using spell_checker_impl::LanguagesListWidget;
using spell_checker_impl::LanguagesWidget;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerOptionsPage;
using spell_checker_impl::SpellCheckerTexts;

namespace {

// Already in the order of a QMap's keys. Seven names leave the last column short with three
// columns and with two, so the tests can see which way the chooser fills its grid.
const QStringList kSevenLanguages{"Danish",  "English (USA)", "French", "German (Germany)",
                                  "Italian", "Russian",       "Spanish"};

// The value tells whether the language is checked; only French is.
QMap<QString, bool> sevenLanguages()
{
    QMap<QString, bool> map;
    for (const QString& name : kSevenLanguages)
        map.insert(name, name == QLatin1String("French"));
    return map;
}

// The flags in store order, for rows that flip some of them.
const QList<bool SpellCheckerConfig::*> kFlags{&SpellCheckerConfig::m_bDisableSpellChecker,
                                               &SpellCheckerConfig::m_bCaseSensitive,
                                               &SpellCheckerConfig::m_bSplitHyphenatedWords,
                                               &SpellCheckerConfig::m_bStripPossessives,
                                               &SpellCheckerConfig::m_bCheckRepeatedWords,
                                               &SpellCheckerConfig::m_bIgnoreAllCapsWord,
                                               &SpellCheckerConfig::m_bIgnoreCappedWord,
                                               &SpellCheckerConfig::m_bIgnoreMixedCase,
                                               &SpellCheckerConfig::m_bIgnoreMixedDigits,
                                               &SpellCheckerConfig::m_bSuggestPhonetic,
                                               &SpellCheckerConfig::m_bSuggestSplitWords,
                                               &SpellCheckerConfig::m_bSplitContractedWords,
                                               &SpellCheckerConfig::m_bSplitWords};

// The grid cell of each box, in creation order.
QList<QPair<int, int>> cells(LanguagesListWidget* list)
{
    auto* grid = qobject_cast<QGridLayout*>(list->layout());
    QList<QPair<int, int>> result;
    // Direct children come in the order they were added to the list, which makes the result
    // independent of where the grid put them.
    for (MCheckBox* box : list->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly)) {
        // A box that is not in the grid leaves row and column at -1, so a comparison with expected
        // cells fails.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        result.append({row, column});
    }
    return result;
}

} // namespace

// One profile serves all the tests and the store is cleared only once, so a test saves each
// setting it depends on.
class TestSpellCheckerOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("spell_checker_options_page"));
        QSettings().clear();
        m_config = std::make_unique<ApplicationConfig>();
        // Comes after the ApplicationConfig exists and before the profile is created, as the
        // profile must know the section.
        spell_checker_impl::registerSpellCheckerConfig();
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
        QVERIFY(m_lex.isValid());
        // The two folders differ in whether they offer English (USA), which is what the reset test
        // needs.
        for (const QString& name : QStringList{"English (USA)", "French", "Russian"})
            QVERIFY(QDir(m_lex.path()).mkdir(name));
        QVERIFY(m_lexWithoutEnglish.isValid());
        QVERIFY(QDir(m_lexWithoutEnglish.path()).mkdir(QStringLiteral("French")));
    }

    // Deleting the widget takes the open page with it. The QPointer then turns null, so the delete
    // in openPage() and a cleanup after a test without a page do nothing.
    void cleanup() { delete m_widget; }
    // cleanup() has run by now, so no page outlives the profile it was opened for.
    void cleanupTestCase() { m_config.reset(); }

    void everyValueRoundTrips_data()
    {
        QTest::addColumn<int>("flippedFrom");
        QTest::addColumn<int>("maxSuggestCount");
        QTest::addColumn<QStringList>("dictionaries");
        // The first number is the index in kFlags where flipping starts: 0 flips all thirteen, 7
        // flips the last six (7 to 12) and 13 flips none. The counts 1 and 20 are the two ends of
        // the spin box's range.
        QTest::newRow("defaults flipped, first half") << 0 << 1 << QStringList{"French"};
        QTest::newRow("defaults flipped, second half")
            << 7 << 20 << QStringList{"English (USA)", "Russian"};
        QTest::newRow("none flipped, no language") << 13 << 9 << QStringList();
    }

    void everyValueRoundTrips()
    {
        QFETCH(int, flippedFrom);
        QFETCH(int, maxSuggestCount);
        QFETCH(QStringList, dictionaries);
        SpellCheckerConfig config;
        // The flags are reached through member pointers, so a new switch in the configuration is
        // covered only once it is added to kFlags.
        for (int i = flippedFrom; i < kFlags.size(); ++i)
            config.*kFlags.at(i) = !(config.*kFlags.at(i));
        config.m_maxSuggestCount = maxSuggestCount;
        // The page gives languages back in alphabetical order and equality looks at the order, so
        // the rows must list them that way.
        config.m_dictionaries = dictionaries;
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        // Filling the widgets from the stored values must not count as an edit.
        QVERIFY(!page->hasUnsavedChanges());

        // Puts the defaults into the profile behind the page's back. The comparison below then
        // holds only if save() writes every value from the page's own widgets.
        SpellCheckerConfig().saveTo(m_profile);
        page->save();
        QVERIFY(SpellCheckerConfig::getFrom(m_profile) == config);
    }

    void identity()
    {
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        QCOMPARE(page->saveMode(), 2);
        QCOMPARE(page->title(), QStringLiteral("Spelling"));
        QCOMPARE(page->configSectionClassName(),
                 QStringLiteral("spell_checker_impl::SpellCheckerConfig"));
        QVERIFY(!page->icon().isNull());
    }

    void enabledGroups_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QStringList>("dictionaries");
        QTest::addColumn<bool>("languagesEnabled");
        QTest::addColumn<bool>("optionsEnabled");
        QTest::newRow("on with a language") << false << QStringList{"French"} << true << true;
        QTest::newRow("on without a language") << false << QStringList() << true << false;
        // A stored language without a folder counts as none, so the option groups stay off, while
        // the language group stays on to let the user pick another.
        QTest::newRow("on with a missing language")
            << false << QStringList{"Klingon"} << true << false;
        QTest::newRow("off with a language") << true << QStringList{"French"} << false << false;
    }

    void enabledGroups()
    {
        QFETCH(bool, disabled);
        QFETCH(QStringList, dictionaries);
        QFETCH(bool, languagesEnabled);
        QFETCH(bool, optionsEnabled);
        SpellCheckerConfig config;
        config.m_bDisableSpellChecker = disabled;
        config.m_dictionaries = dictionaries;
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        QCOMPARE(page->languagesGroup()->isEnabled(), languagesEnabled);
        for (MGroupBox* group :
             {page->generalGroup(), page->suggestGroup(), page->languageDependentGroup()})
            QCOMPARE(group->isEnabled(), optionsEnabled);
        // These two must work in every state; with the switch greyed out the checker could not be
        // turned on again.
        QVERIFY(page->disableCheckBox()->isEnabled());
        QVERIFY(page->resetButton()->isEnabled());

        // Toggling the switch follows at once.
        page->disableCheckBox()->setCheckedWithNotify(!disabled, false);
        // The switch now holds the opposite of disabled, so the language group is on exactly when
        // the checker was off before.
        QCOMPARE(page->languagesGroup()->isEnabled(), disabled);
        QVERIFY(page->hasUnsavedChanges());
    }

    void uncheckingEveryLanguageSavesNotSelected()
    {
        SpellCheckerConfig config;
        config.m_dictionaries = QStringList{"French", "Russian"};
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        LanguagesListWidget* list = openChooser(page->languagesWidget());
        for (MCheckBox* box : list->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly)) {
            // Boxes that are not checked are skipped, so each call is a real change, as a user's
            // click would be.
            if (box->isChecked())
                box->setCheckedWithNotify(false, false);
        }
        // With nothing selected the label shows the prompt in place of the names.
        QCOMPARE(page->languagesWidget()->label()->text(), QStringLiteral("Choose Languages"));
        QVERIFY(!page->generalGroup()->isEnabled());
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        QVERIFY(SpellCheckerConfig::getFrom(m_profile).m_dictionaries.isEmpty());
        // An empty list needs this word in the store, because a blank line would load as English
        // (USA) again.
        QCOMPARE(QSettings().value("profile/Alpha/spellchecker/m_dictionaries").toString(),
                 QStringLiteral("NOTSELECTED"));
    }

    void eachToggleReachesThePageAtOnce()
    {
        SpellCheckerConfig config;
        config.m_dictionaries = QStringList{"Russian"};
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        QVERIFY(!page->hasUnsavedChanges());
        LanguagesListWidget* list = openChooser(page->languagesWidget());
        const QList<MCheckBox*> boxes = list->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(boxes.size(), 3);
        // Boxes follow the alphabet, so French lies between English (USA) and Russian.
        QCOMPARE(boxes.at(1)->text(), QStringLiteral("French"));
        boxes.at(1)->setCheckedWithNotify(true, false);
        // Russian was selected first, yet French leads: the list is sorted by name and not by the
        // time of the click.
        QCOMPARE(page->languagesWidget()->selectedLanguages(), (QStringList{"French", "Russian"}));
        QCOMPARE(page->languagesWidget()->label()->text(), QStringLiteral("French, Russian"));
        // The page already knows of the change while the chooser is still open; nothing has to be
        // confirmed or closed first.
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        QCOMPARE(SpellCheckerConfig::getFrom(m_profile).m_dictionaries,
                 (QStringList{"French", "Russian"}));
    }

    void resetSelectsEnglishOnlyWhenInstalled_data()
    {
        QTest::addColumn<bool>("englishInstalled");
        QTest::newRow("installed") << true;
        QTest::newRow("not installed") << false;
    }

    void resetSelectsEnglishOnlyWhenInstalled()
    {
        QFETCH(bool, englishInstalled);
        SpellCheckerConfig config;
        // Each value here differs from its default, so a field that the reset leaves out is
        // noticed below.
        config.m_bDisableSpellChecker = true;
        config.m_bIgnoreMixedCase = true;
        config.m_maxSuggestCount = 15;
        config.m_dictionaries = QStringList{"French"};
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page =
            openPage(englishInstalled ? m_lex.path() : m_lexWithoutEnglish.path());
        QVERIFY(!page->hasUnsavedChanges());
        page->resetButton()->click();
        QVERIFY(page->hasUnsavedChanges());
        // Without an English folder the reset leaves no language selected; it does not keep
        // French, the earlier choice.
        QCOMPARE(page->languagesWidget()->selectedLanguages(),
                 englishInstalled ? QStringList{"English (USA)"} : QStringList());
        QVERIFY(!page->disableCheckBox()->isChecked());
        QCOMPARE(page->maxSuggestCountSpinBox()->value(), 6);
        // Nothing is stored until the dialog saves.
        QCOMPARE(SpellCheckerConfig::getFrom(m_profile).m_maxSuggestCount, 15);
        page->save();
        SpellCheckerConfig expected;
        // The defaults name English (USA), so where it is not installed the expected result is the
        // defaults with an empty list.
        if (!englishInstalled)
            expected.m_dictionaries.clear();
        QVERIFY(SpellCheckerConfig::getFrom(m_profile) == expected);
    }

    void resetMarksThePageEvenWithoutADifference()
    {
        SpellCheckerConfig().saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        QVERIFY(!page->hasUnsavedChanges());
        // The page already shows the defaults. The click marks it as changed all the same, without
        // comparing values.
        page->resetButton()->click();
        QVERIFY(page->hasUnsavedChanges());
    }

    void outOfRangeCountIsBounded_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("saved");
        QTest::newRow("above") << 25 << 20;
        QTest::newRow("below") << 0 << 1;
    }

    void outOfRangeCountIsBounded()
    {
        QFETCH(int, stored);
        QFETCH(int, saved);
        SpellCheckerConfig config;
        config.m_maxSuggestCount = stored;
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        // A count outside 1 to 20 shows as the nearer end, 25 as 20 and 0 as 1, and save() then
        // writes the number shown even if the user touched nothing.
        QCOMPARE(page->maxSuggestCountSpinBox()->value(), saved);
        page->save();
        QCOMPARE(SpellCheckerConfig::getFrom(m_profile).m_maxSuggestCount, saved);
    }

    void languageWithoutFolderIsDroppedAtSave()
    {
        SpellCheckerConfig config;
        // Klingon has no folder. It is missing from the label at once and, after a save, from the
        // profile too, while the other two come back sorted.
        config.m_dictionaries = QStringList{"Klingon", "Russian", "French"};
        config.saveTo(m_profile);
        SpellCheckerOptionsPage* page = openPage(m_lex.path());
        QCOMPARE(page->languagesWidget()->label()->text(), QStringLiteral("French, Russian"));
        page->save();
        QCOMPARE(SpellCheckerConfig::getFrom(m_profile).m_dictionaries,
                 (QStringList{"French", "Russian"}));
    }

    void layout()
    {
        // Alone: the options widget gives the pages it holds margins of its own.
        OptionsWidget widget(m_profile);
        // The page belongs to this pointer and is declared after the widget, so it goes first and
        // leaves its parent before that could delete it a second time.
        std::unique_ptr<SpellCheckerOptionsPage> owned(
            new SpellCheckerOptionsPage(&widget, m_lex.path()));
        SpellCheckerOptionsPage* page = owned.get();
        // The qualified call asks for the widget's own layout, whatever the page's class may
        // declare under the same name.
        auto* pageLayout = qobject_cast<QVBoxLayout*>(page->QWidget::layout());
        QVERIFY(pageLayout);
        QCOMPARE(pageLayout->spacing(), 20);
        QCOMPARE(pageLayout->contentsMargins(), QMargins());
        QCOMPARE(pageLayout->count(), 5);
        for (MGroupBox* group : {page->languagesGroup(), page->generalGroup(), page->suggestGroup(),
                                 page->languageDependentGroup()})
            QCOMPARE(group->layout()->contentsMargins(), QMargins(0, 4, 0, 0));
        QCOMPARE(pageLayout->itemAt(1)->widget(), page->languagesGroup());
        QCOMPARE(pageLayout->itemAt(4)->widget(), page->languageDependentGroup());

        // The captions are collected in creation order, so the comparison covers their order as
        // well as their wording.
        QStringList general;
        for (MCheckBox* box :
             page->generalGroup()->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly))
            general << box->text();
        QCOMPARE(general,
                 (QStringList{"Case sensitive", "Split hyphenated words", "Strip possessives",
                              "Check repeated words", "Ignore upper case words (e.g. ASAP)",
                              "Ignore capitalized words (e.g. Ameli)",
                              "Ignore mixed case (e.g. PrintScreen)",
                              "Ignore mixed digits (e.g. Win98)"}));

        QStringList dependent;
        for (MCheckBox* box :
             page->languageDependentGroup()->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly))
            dependent << box->text();
        QCOMPARE(dependent, (QStringList{"Split contracted words (French, Italian)",
                                         "Split words (German, Finnish, Danish)",
                                         "Suggest phonetic (English)"}));
        // The phonetic option belongs with the language-dependent ones, although it concerns
        // suggestions.
        for (MCheckBox* box :
             page->suggestGroup()->findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly))
            QVERIFY(box->text() != QLatin1String("Suggest phonetic (English)"));
        QCOMPARE(page->maxSuggestCountSpinBox()->minimum(), 1);
        QCOMPARE(page->maxSuggestCountSpinBox()->maximum(), 20);
    }

    // Every display language gives the mixed-digits option the same example.
    void mixedDigitsExampleInEveryLanguage_data() { addDisplayLanguageRows(); }
    void mixedDigitsExampleInEveryLanguage()
    {
        QFETCH(int, language);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        const QString caption = SpellCheckerTexts::ignoreMixedDigits();
        // Goes back to English before the check, because a failing QVERIFY2 leaves the function at
        // once and later tests compare English captions.
        Tr::setCurrentLanguageId(Tr::English);
        QVERIFY2(caption.contains(QLatin1String("Win98")), qPrintable(caption));
    }

    void chooserColumnsFollowTheWidth()
    {
        // Has no parent, so it is a window of its own and the test can resize it freely.
        LanguagesListWidget list(sevenLanguages());
        QCOMPARE(list.windowTitle(), QStringLiteral("Choose Languages"));
        const QList<MCheckBox*> boxes = list.findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(boxes.size(), 7);
        for (const MCheckBox* box : boxes)
            QVERIFY(box->minimumWidth() >= 150);
        QCOMPARE(list.languages(), sevenLanguages());
        auto* grid = qobject_cast<QGridLayout*>(list.layout());
        QCOMPARE(grid->contentsMargins(), QMargins(6, 6, 6, 6));
        QCOMPARE(grid->spacing(), 6);

        list.resize(list.sizeHint());
        list.show();
        // The rows are the number of boxes divided by the columns, rounded up: seven boxes take 3
        // rows in three columns, 4 in two and 7 in one.
        QCOMPARE(list.columnCount(), 3);
        // Column by column: 3, 3 and 1 boxes.
        QCOMPARE(cells(&list),
                 (QList<QPair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}));
        // Three boxes of 150, two gaps of 6 and a margin of 6 on both sides: 450 + 12 + 12 = 474.
        QVERIFY(list.sizeHint().width() >= 3 * 150 + 2 * 6 + 2 * 6);
        // Every name whole at the preferred width.
        for (const MCheckBox* box : boxes)
            QVERIFY(box->width() >= box->sizeHint().width());

        // Just below the three columns' minimum width.
        list.resize(3 * 150 + 2 * 6 + 2 * 6 - 1, list.height());
        // The width is now 473, one short of 474. Two columns need only 2 * 150 + 6 + 12 = 318, so
        // the chooser drops to two, with 4 and 3 boxes.
        QCOMPARE(list.columnCount(), 2);
        QCOMPARE(cells(&list),
                 (QList<QPair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}}));

        // The minimum width has to be that of a single column and not of the columns in use, or
        // the chooser could not be narrowed this far. The last of seven boxes then lies in row 6.
        list.resize(list.minimumWidth(), list.height());
        QCOMPARE(list.columnCount(), 1);
        QCOMPARE(cells(&list).last(), (QPair<int, int>(6, 0)));
    }

    void labelIsElided()
    {
        LanguagesWidget widget(nullptr, m_lex.path());
        widget.setSelectedLanguages({"English (USA)", "French", "Russian"});
        // text() gives all the names in full; eliding must only affect what is painted.
        QCOMPARE(widget.label()->text(), QStringLiteral("English (USA), French, Russian"));
        QVERIFY(widget.label()->isClickable());
        widget.resize(60, 30);
        widget.show();
        // 60 pixels are too few for three names. Only a minimum hint below the preferred width
        // lets a layout make the label narrower than its text.
        QVERIFY(widget.label()->minimumSizeHint().width() < widget.label()->sizeHint().width());
    }

    void pictures()
    {
        // Nothing is compared with an earlier picture; the test only requires that each one can be
        // saved. One run writes eight of the page (two ratios, two palettes, on and off) and four
        // of the chooser, replacing files of the same names.
        const QString dir = QDir::currentPath();
        for (int ratio : {1, 2}) {
            for (bool dark : {false, true}) {
                for (bool disabled : {false, true}) {
                    SpellCheckerConfig config;
                    config.m_bDisableSpellChecker = disabled;
                    config.m_dictionaries = QStringList{"English (USA)", "Russian"};
                    config.saveTo(m_profile);
                    const QImage image = renderPage(dark, ratio);
                    // The first arg() fills %1 and %2 together and the second fills %3, for
                    // example spelling_page_disabled_dark_x2.png.
                    const QString name =
                        QStringLiteral("spelling_page_%1_%2_x%3.png")
                            .arg(disabled ? "disabled" : "enabled", dark ? "dark" : "light")
                            .arg(ratio);
                    QVERIFY(image.save(dir + QLatin1Char('/') + name));
                }
                // Outside the innermost loop, because the chooser is drawn from a fixed set of
                // languages and does not depend on the switch.
                const QImage chooser = renderChooser(dark, ratio);
                QVERIFY(chooser.save(dir + QStringLiteral("/spelling_chooser_%1_x%2.png")
                                               .arg(dark ? "dark" : "light")
                                               .arg(ratio)));
            }
        }
    }

private:
    // The widget owns the page, so the returned pointer is good only until the next openPage() or
    // cleanup(), and callers must not delete it. One pass of the event loop lets the shown widgets
    // settle before a test looks at them.
    SpellCheckerOptionsPage* openPage(const QString& lex)
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* page = new SpellCheckerOptionsPage(m_widget, lex);
        m_widget->addOptionsPage(page);
        m_widget->resize(900, 800);
        m_widget->show();
        QCoreApplication::processEvents();
        return page;
    }

    // The tool widget takes the chooser out of the page's tree: look everywhere.
    LanguagesListWidget* openChooser(LanguagesWidget* languages)
    {
        // Emits the label's signal directly in place of a mouse click, then lets the event loop
        // bring the chooser up.
        emit languages->label()->clicked();
        QCoreApplication::processEvents();
        LanguagesListWidget* found = nullptr;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* list = qobject_cast<LanguagesListWidget*>(widget))
                found = list;
        }
        // Null when no chooser is open; with more than one alive, the last in Qt's list is taken.
        return found;
    }

    static void applyPalette(MPalette& palette, QWidget* panel, bool dark)
    {
        if (dark)
            palette.setDarkPalette(QColor(0x0a73ff));
        else
            palette.setLightPalette(QColor(0x0a73ff));
        // The watcher is given the palette's address, so callers declare the palette before the
        // panel: locals are destroyed in reverse order and the panel has to go first.
        new MPaletteWatcher(&palette, panel);
        // Without this the panel would not paint its background, and the picture would stay
        // transparent between the widgets.
        panel->setAutoFillBackground(true);
    }

    static QImage render(QWidget* panel, int ratio)
    {
        // Sized in device pixels, while the ratio set below lets painting go on in logical ones: a
        // panel 560 wide gives an image of 1120 pixels at ratio 2.
        QImage image(panel->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so it is cleared before anything is drawn over it.
        image.fill(Qt::transparent);
        panel->render(&image);
        return image;
    }

    QImage renderPage(bool dark, int ratio)
    {
        // In this order, so the panel and its page go before what they use.
        OptionsWidget widget(m_profile);
        MPalette palette;
        QWidget panel;
        applyPalette(palette, &panel, dark);
        auto* page = new SpellCheckerOptionsPage(&widget, m_lex.path());
        // From here on the panel owns the page, which is then drawn without the frame of the
        // options widget.
        page->setParent(&panel);
        auto* layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(page);
        // The page is not added to an options widget here, so it has to be loaded by hand. This
        // comes before the resize, so the height is taken from the filled page.
        page->load();
        panel.resize(560, panel.sizeHint().height());
        panel.show();
        QCoreApplication::processEvents();
        return render(&panel, ratio);
    }

    QImage renderChooser(bool dark, int ratio)
    {
        MPalette palette;
        QWidget panel;
        applyPalette(palette, &panel, dark);
        // Built without a page or profile: the panel owns the list, and its languages are the same
        // in every picture.
        auto* list = new LanguagesListWidget(sevenLanguages(), &panel);
        auto* layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        panel.resize(list->sizeHint());
        panel.show();
        // Lets the list take its new width and regroup its columns, so that the size hint asked
        // for next is that of the wide arrangement.
        QCoreApplication::processEvents();
        // Built narrow, the chooser held one column; at full width it has three
        // and needs less height.
        panel.resize(list->sizeHint());
        QCoreApplication::processEvents();
        return render(&panel, ratio);
    }

    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
    // Both folders and what is in them are removed when the test object is destroyed, so every
    // page that reads them must be gone by then.
    QTemporaryDir m_lex;
    QTemporaryDir m_lexWithoutEnglish;
};

QTEST_MAIN(TestSpellCheckerOptionsPage)
#include "tst_spell_checker_options_page.moc"
