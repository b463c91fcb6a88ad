/*
 * Runs the spell checker facade on two profiles that share one settings store and live until the
 * last test has ended, and checks the answers for words, the suggestions, the configured signal
 * and the options page. Tests that need a dictionary save the configuration first and then wait,
 * because loading finishes some time after the checker is built. Stored values carry over from one
 * test to the next, so a test sets whatever state it relies on; cleanup() only drains the thread
 * pool and removes the user dictionary file.
 */
#include "generous_wait.h"
#include "impl/spell_checker_config.h"
#include "impl/spell_checker_options_page.h"
#include "impl/user_dictionary.h"
#include "impl/word_iterator.h"
#include "spell_checker.h"

#include "application_config.h"
#include "mspinbox/m_spin_box.h"
#include "options_widget/options_widget.h"
#include "palette_settings/palette_config.h"
#include "profile.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerOptionsPage;
using spell_checker_impl::UserDictionary;

namespace {

// Works on a copy of the stored section, so fields other than the switch and the language keep
// what an earlier test left there.
void storeEnabled(Profile* profile, bool enabled)
{
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(profile);
    config.m_bDisableSpellChecker = !enabled;
    config.m_dictionaries = QStringList{QStringLiteral("English (USA)")};
    config.saveTo(profile);
}

// The profile's update arrives on the next pass of the event loop.
void deliverProfileUpdates()
{
    // The second pass handles events that the first one may leave queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Until a loaded English dictionary refuses "colour".
bool waitUntilEnglishLoaded(const SpellChecker& checker)
{
    // Every word passes while no dictionary is loaded, so the first refusal shows that loading is
    // done. With the checker off, or after "colour" was ignored, this runs into the timeout and
    // returns false.
    return QTest::qWaitFor([&checker] { return !checker.isWordCorrect(QStringLiteral("colour")); },
                           generousWaitMs);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and the first test depends on
// that.
class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The names come before the first QSettings, which picks its store by them; clear() then
        // empties this test's store and no other.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("spell_checker_facade"));
        QSettings().clear();
        m_config = std::make_unique<ApplicationConfig>();
        const PaletteConfig palette;
        // The palette section is registered for anotherSectionChangesNothing(), which needs a
        // section that is not the spelling one.
        m_config->registerProfileConfigSection(&palette);
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
        m_other = m_config->getOrCreateProfile(QStringLiteral("Beta"));
    }

    void cleanup()
    {
        // Waits for jobs still in the pool before the file goes, so that none runs on into the
        // next test.
        QThreadPool::globalInstance()->waitForDone();
        QFile::remove(UserDictionary::filePath());
    }

    void cleanupTestCase() { m_config.reset(); }

    // Runs first: no facade has registered the section yet.
    void createOptionsPageFirstReadsStoredValues()
    {
        QVERIFY(!m_profile->configSections().findByClassName(
            SpellCheckerConfig::staticConfigSectionClassName()));
        // Written straight to the store under profile, name, section and field. 11 is not the
        // default of 6, so the spin box can only have it from here.
        QSettings().setValue(QStringLiteral("profile/Alpha/spellchecker/m_maxSuggestCount"), 11);
        QSettings().setValue(QStringLiteral("profile/Alpha/spellchecker/m_bIgnoreMixedCase"), true);
        OptionsWidget widget(m_profile);
        // Declared after the widget, so the page is deleted while the widget it was created for
        // still exists.
        std::unique_ptr<OptionsPage> page(SpellChecker::createOptionsPage(&widget));
        auto* spellingPage = qobject_cast<SpellCheckerOptionsPage*>(page.get());
        QVERIFY(spellingPage);
        page->load();
        QCOMPARE(spellingPage->maxSuggestCountSpinBox()->value(), 11);
        QVERIFY(SpellCheckerConfig::getFrom(m_profile).m_bIgnoreMixedCase);
    }

    void offAcceptsEverythingAndWritesNothing()
    {
        storeEnabled(m_profile, false);
        SpellChecker checker(m_profile, nullptr);
        QVERIFY(!checker.isEnabled());
        QVERIFY(checker.isWordCorrect(QStringLiteral("colour")));
        QVERIFY(checker.isWordCorrect(QStringLiteral("qqqzzz")));
        QVERIFY(checker.suggestions(QStringLiteral("colour")).isEmpty());
        // The spy starts after construction and so counts only what the two calls below cause.
        QSignalSpy configured(&checker, &SpellChecker::configured);
        checker.addWordToUserDictionary(QStringLiteral("zorblat"));
        checker.ignoreWord(QStringLiteral("zorblat"));
        QVERIFY(!QFile::exists(UserDictionary::filePath()));
        QCOMPARE(configured.count(), 0);
    }

    void switchingOnConfiguresAndLoads()
    {
        storeEnabled(m_profile, false);
        SpellChecker checker(m_profile, nullptr);
        QSignalSpy configured(&checker, &SpellChecker::configured);
        storeEnabled(m_profile, true);
        deliverProfileUpdates();
        // This signal comes with the new configuration; by the time the dictionary refuses words
        // at least one more has followed, hence two or more below.
        QCOMPARE(configured.count(), 1);
        QVERIFY(checker.isEnabled());
        QVERIFY(waitUntilEnglishLoaded(checker));
        QVERIFY(configured.count() >= 2);
        QVERIFY(checker.suggestions(QStringLiteral("colour")).contains(QStringLiteral("color")));
        // A null word counts as correct and gets no suggestions, even with a dictionary loaded.
        QVERIFY(checker.isWordCorrect(QString()));
        QVERIFY(checker.suggestions(QString()).isEmpty());

        checker.addWordToUserDictionary(QStringLiteral("zorblat"));
        QVERIFY(checker.isWordCorrect(QStringLiteral("zorblat")));
        QVERIFY(QFile::exists(UserDictionary::filePath()));
        // Stays last: once "colour" is ignored, waitUntilEnglishLoaded() can no longer succeed
        // with this checker.
        checker.ignoreWord(QStringLiteral("colour"));
        QVERIFY(checker.isWordCorrect(QStringLiteral("colour")));
    }

    void anotherSectionChangesNothing()
    {
        storeEnabled(m_profile, true);
        deliverProfileUpdates();
        SpellChecker checker(m_profile, nullptr);
        QVERIFY(waitUntilEnglishLoaded(checker));
        checker.ignoreWord(QStringLiteral("qqqzzz"));
        QSignalSpy configured(&checker, &SpellChecker::configured);
        PaletteConfig palette = PaletteConfig::getFrom(m_profile);
        // Picks a value that differs from the stored one, 10 becoming 20 and anything else 10, so
        // the save is a real change.
        palette.m_lightnessLight = palette.m_lightnessLight == 10 ? 20 : 10;
        palette.saveTo(m_profile);
        deliverProfileUpdates();
        QCOMPARE(configured.count(), 0);
        // The same session: the ignored word is still correct.
        QVERIFY(checker.isWordCorrect(QStringLiteral("qqqzzz")));
    }

    void anotherProfilesChangeClearsTheSharedPool()
    {
        storeEnabled(m_profile, true);
        storeEnabled(m_other, true);
        deliverProfileUpdates();
        SpellChecker checker(m_profile, nullptr);
        SpellChecker otherChecker(m_other, nullptr);
        QVERIFY(waitUntilEnglishLoaded(checker));
        checker.ignoreWord(QStringLiteral("qqqzzz"));
        QSignalSpy configured(&checker, &SpellChecker::configured);

        SpellCheckerConfig changed = SpellCheckerConfig::getFrom(m_other);
        // Flipped rather than set, so the value changes whatever earlier tests stored.
        changed.m_bIgnoreMixedCase = !changed.m_bIgnoreMixedCase;
        changed.saveTo(m_other);
        deliverProfileUpdates();
        QVERIFY(QTest::qWaitFor([&configured] { return configured.count() >= 1; }, generousWaitMs));
        // Not rebuilt: the ignored word stays; the pool was emptied, so the
        // placeholder accepts every word until English loads again.
        QVERIFY(checker.isWordCorrect(QStringLiteral("qqqzzz")));
        QVERIFY(checker.isWordCorrect(QStringLiteral("colour")));
        QVERIFY(waitUntilEnglishLoaded(checker));
    }

    void foundAsTheProfilesChild()
    {
        auto* checker = new SpellChecker(m_profile, m_profile);
        QCOMPARE(m_profile->findChild<SpellChecker*>(QStringLiteral("SpellChecker"),
                                                     Qt::FindDirectChildrenOnly),
                 checker);
        // The profile is the parent and outlives this test, so without the delete the checker
        // would live on through the tests that follow.
        delete checker;
    }

    void wordIteratorHelpers()
    {
        // A pointer without an iterator is valid input: there is no next word, and asking for one
        // gives a null word.
        SpellChecker::WordIteratorPtr empty;
        QVERIFY(!SpellChecker::hasNextWord(empty));
        QVERIFY(SpellChecker::nextWord(empty).isNull());
        SpellChecker::WordIteratorPtr iterator =
            SpellChecker::createWordIterator(QStringLiteral("hi there"), 0);
        QVERIFY(SpellChecker::hasNextWord(iterator));
        QCOMPARE(SpellChecker::nextWord(iterator).text(), QStringLiteral("hi"));
        SpellChecker::deleteWordIterator(iterator);
        QVERIFY(!iterator);
        // A hyphen parts two words, while an apostrophe does not, so "don't" is not cut there.
        QVERIFY(SpellChecker::isWordSeparator(QChar(u'-')));
        QVERIFY(!SpellChecker::isWordSeparator(QChar(u'\'')));
    }

    void showOptionsWidgetNamesTheSpellingSection()
    {
        QSignalSpy requested(m_profile, &Profile::showOptionsWidgetRequested);
        SpellChecker::showOptionsWidget(m_profile);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(1).toString(),
                 QStringLiteral("spell_checker_impl::SpellCheckerConfig"));
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
    // Both profiles come from m_config and are not deleted here; they must not be used after
    // cleanupTestCase().
    Profile* m_profile = nullptr;
    Profile* m_other = nullptr;
};

QTEST_MAIN(TestSpellChecker)
#include "tst_spell_checker.moc"
