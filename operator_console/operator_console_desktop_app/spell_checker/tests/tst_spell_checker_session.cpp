/*
 * Tests how a spell checker session judges words, picks its language folders and merges
 * suggestions. The word-rule tests plug a tiny stub dictionary into a DictionaryPool through a
 * factory function, while the loading, merging and pool-clearing tests use the real Hunspell
 * factory with the word lists found beside the executable. Dictionaries load in the background,
 * and until one is ready a placeholder accepts words, so a test has to wait for loading before a
 * verdict means anything. The pool is declared before the sessions that use it, so it outlives
 * them. The stub's record of questions is static and shared by the tests, so a test that reads it
 * clears it first.
 */
#include "generous_wait.h"
#include "impl/create_dictionary_task.h"
#include "impl/dictionary.h"
#include "impl/dictionary_pool.h"
#include "impl/spell_checker_session.h"

#include "message_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

using spell_checker_impl::CreateDictionaryTask;
using spell_checker_impl::Dictionary;
using spell_checker_impl::DictionaryParams;
using spell_checker_impl::DictionaryPool;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerSession;

namespace {

// Knows a few words only, and records what it was asked.
class SessionTestDictionary : public Dictionary
{
public:
    explicit SessionTestDictionary(const DictionaryParams& params)
        : Dictionary(params)
    {}

    bool check(const QString& word) override
    {
        // Each question is recorded before it is answered, including those waitUntilLoaded asks
        // while polling.
        s_asked.append(word);
        // The entries are picked to tell whole words from parts: "x-y-z" is known though "y" is
        // not, "x-x-q" though "q" is not, and "a-b" though neither half is.
        return QStringList{"a-b", "x", "x-y-z", "x-x-q", "cat"}.contains(word);
    }
    QStringList suggest(const QString&) override { return {}; }

    static inline QStringList s_asked;
};

std::unique_ptr<Dictionary> makeSessionTestDictionary(const DictionaryParams& params)
{
    return std::make_unique<SessionTestDictionary>(params);
}

// Turns the option names of a test row into a config. Hyphen splitting works the other way round
// from the rest: it is on unless "no hyphen split" is listed, while the other rules are off unless
// named. A name that matches nothing here changes nothing.
SpellCheckerConfig sessionTestConfig(const QStringList& options)
{
    SpellCheckerConfig config;
    config.m_bSplitHyphenatedWords = !options.contains("no hyphen split");
    config.m_bIgnoreMixedDigits = options.contains("mixed digits");
    config.m_bIgnoreCappedWord = options.contains("capped");
    config.m_bIgnoreMixedCase = options.contains("mixed case");
    config.m_bIgnoreAllCapsWord = options.contains("all caps");
    config.m_bStripPossessives = options.contains("possessives");
    return config;
}

// Asks until a dictionary, no longer the placeholder, refuses a word no
// language has.
bool waitUntilLoaded(SpellCheckerSession& session)
{
    // Polls while running the event loop, up to the time limit. With several dictionaries the
    // answer stays true while one of them is still loading, and a session with no dictionary
    // refuses at once, so this suits sessions with at least one.
    return QTest::qWaitFor([&session] { return !session.isWordCorrect(QStringLiteral("qqqzzz")); },
                           generousWaitMs);
}

} // namespace

class TestSpellCheckerSession : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. Qt builds per-application settings and data locations from
    // these two names, so they must be set before a session is made.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("spell_checker_session"));
    }

    // Runs after every test row, so that work still running on the global thread pool cannot
    // overlap the next row.
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    void rules_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("correct");

        // None of the words in these first rows is in the stub's list, so a true verdict has to
        // come from the session's own rules.
        QTest::newRow("empty") << "" << QStringList() << true;
        QTest::newRow("a lone hyphen") << "-" << QStringList() << true;
        QTest::newRow("a lone apostrophe") << "'" << QStringList() << true;
        QTest::newRow("digits") << "123" << QStringList() << true;
        QTest::newRow("a plus sign") << "+7" << QStringList() << true;
        QTest::newRow("blanks around") << " 42 " << QStringList() << true;
        // Signs differ: "+7" passes as a number without any option, but "-5" goes on to the
        // dictionary and is refused unless mixed digits are ignored.
        QTest::newRow("a minus sign goes on") << "-5" << QStringList() << false;
        QTest::newRow("a minus sign, mixed digits") << "-5" << QStringList{"mixed digits"} << true;
        QTest::newRow("digits and letters") << "12ab" << QStringList() << false;
        QTest::newRow("digits and letters, mixed digits")
            << "12ab" << QStringList{"mixed digits"} << true;
        // Neither "a" nor "b" is known alone, so this passes only if a word with a single hyphen
        // is not split.
        QTest::newRow("one hyphen is judged whole") << "a-b" << QStringList() << true;
        // The stub knows "x-y-z" as a whole, so the refusal can only come from judging "y" by
        // itself. With splitting off, the next row accepts the same word.
        QTest::newRow("two hyphens, second part fails") << "x-y-z" << QStringList() << false;
        QTest::newRow("two hyphens, not split")
            << "x-y-z" << QStringList{"no hyphen split"} << true;
        // "q" alone is unknown, yet the word passes: the last part is not judged by itself, the
        // whole word is asked instead.
        QTest::newRow("two hyphens, first parts pass, whole known")
            << "x-x-q" << QStringList() << true;
        QTest::newRow("mixed case aBc") << "aBc" << QStringList{"mixed case"} << true;
        QTest::newRow("mixed case iPhone") << "iPhone" << QStringList{"mixed case"} << true;
        QTest::newRow("mixed case McDonald") << "McDonald" << QStringList{"mixed case"} << true;
        // A capital at the start alone does not count as mixed case, nor do capitals throughout; a
        // small letter followed by a capital does, as in "aBc" or "McDonald".
        QTest::newRow("mixed case, capitalised") << "Abc" << QStringList{"mixed case"} << false;
        QTest::newRow("mixed case, capitals") << "ABC" << QStringList{"mixed case"} << false;
        QTest::newRow("capped") << "Abc" << QStringList{"capped"} << true;
        QTest::newRow("capped, small first") << "abc" << QStringList{"capped"} << false;
        QTest::newRow("all caps") << "ABC" << QStringList{"all caps"} << true;
        QTest::newRow("all caps, Cyrillic") << "ПРИВЕТ" << QStringList{"all caps"} << true;
        // U+0628 has no upper or lower case. Comparing the word with its upper-case form would let
        // it pass, so this row requires each letter to be a real capital.
        QTest::newRow("all caps, an Arabic letter")
            << QString("AB\u0628C") << QStringList{"all caps"} << false;
        QTest::newRow("all caps off") << "ABC" << QStringList() << false;
        QTest::newRow("possessive 's") << "cat's" << QStringList{"possessives"} << true;
        QTest::newRow("possessive '") << "cat'" << QStringList{"possessives"} << true;
        // Only a small "s" is cut. The capital form reaches the dictionary as "cat'S", which the
        // stub does not know.
        QTest::newRow("possessive 'S is not cut") << "cat'S" << QStringList{"possessives"} << false;
        QTest::newRow("possessives off") << "cat's" << QStringList() << false;
    }

    void rules()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, options);
        QFETCH(bool, correct);
        // The session keeps using the pool up to its destructor, which clears it, so the pool must
        // be declared first and destroyed last.
        DictionaryPool pool(&makeSessionTestDictionary);
        SpellCheckerSession session(sessionTestConfig(options), nullptr, &pool);
        QCOMPARE(session.dictionaries().size(), 1);
        // Without this wait the placeholder would accept every word, and the rows that expect true
        // would prove nothing.
        QVERIFY(waitUntilLoaded(session));
        QCOMPARE(session.isWordCorrect(word), correct);
    }

    void possessiveAsksForTheStem()
    {
        DictionaryPool pool(&makeSessionTestDictionary);
        SpellCheckerSession session(sessionTestConfig({"possessives"}), nullptr, &pool);
        QVERIFY(waitUntilLoaded(session));
        // Drops the questions asked while waiting, so that the comparison below sees just the two
        // words.
        SessionTestDictionary::s_asked.clear();
        session.isWordCorrect("dog's");
        session.isWordCorrect("dog'S");
        // Compares the questions, not the verdicts: "dog's" arrives as "dog", "dog'S" arrives
        // uncut, and each word is asked once.
        QCOMPARE(SessionTestDictionary::s_asked, (QStringList{"dog", "dog'S"}));
    }

    void ignoredWordsCountExactlyUntilRebuilt()
    {
        DictionaryPool pool(&makeSessionTestDictionary);
        auto session = std::make_unique<SpellCheckerSession>(sessionTestConfig({}), nullptr, &pool);
        QVERIFY(waitUntilLoaded(*session));
        session->ignoreWord("qwerty");
        QVERIFY(session->isWordCorrect("qwerty"));
        QVERIFY(!session->isWordCorrect("Qwerty"));
        // The new session is built before the assignment destroys the old one, whose destructor
        // clears the shared pool. The wait must therefore come after this line.
        session = std::make_unique<SpellCheckerSession>(sessionTestConfig({}), nullptr, &pool);
        QVERIFY(waitUntilLoaded(*session));
        QVERIFY(!session->isWordCorrect("qwerty"));
    }

    void userDictionaryWordsAreCorrect()
    {
        DictionaryPool pool(&makeSessionTestDictionary);
        SpellCheckerSession session(sessionTestConfig({}), nullptr, &pool);
        QVERIFY(waitUntilLoaded(session));
        QVERIFY(!session.isWordCorrect("zorblat"));
        session.userDictionary().addWord("zorblat");
        QVERIFY(session.isWordCorrect("zorblat"));
        // Words added by the user match by exact letter case, as ignored words do.
        QVERIFY(!session.isWordCorrect("Zorblat"));
        // The path is static, not tied to a session, so a word saved there would otherwise be met
        // by later tests or the next run.
        QFile::remove(spell_checker_impl::UserDictionary::filePath());
    }

    void chosenNamesPickFoldersInScanOrder_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("dictionaries");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("no folder") << QStringList{"Klingon"} << QStringList();
        // The result follows the order in which folders are scanned, not the order chosen, and a
        // name without a folder is dropped silently: Russian, Klingon, French gives French,
        // Russian.
        QTest::newRow("scan order")
            << QStringList{"Russian", "Klingon", "French"} << QStringList{"French", "Russian"};
        QTest::newRow("other order")
            << QStringList{"French", "Russian"} << QStringList{"French", "Russian"};
        QTest::newRow("letter case counts") << QStringList{"french"} << QStringList();
    }

    void chosenNamesPickFoldersInScanOrder()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, dictionaries);
        SpellCheckerConfig config;
        config.m_dictionaries = chosen;
        DictionaryPool pool(&makeSessionTestDictionary);
        SpellCheckerSession session(config, nullptr, &pool);
        QStringList names;
        for (const DictionaryParams& params : session.dictionaries())
            names << params.name;
        QCOMPARE(names, dictionaries);
        // Having no dictionary differs from having one that is loading: words are refused
        // immediately, so no wait is needed here.
        if (dictionaries.isEmpty()) {
            QVERIFY(!session.isWordCorrect("colour"));
            QVERIFY(session.suggestions("colour").isEmpty());
        }
    }

    void hunspellJudgesOnceLoaded()
    {
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        SpellCheckerSession session(SpellCheckerConfig(), nullptr, &pool);
        QSignalSpy configured(&session, &SpellCheckerSession::configured);
        // Still loading: the placeholder accepts even a word the loaded dictionary will refuse,
        // and has no suggestions.
        QVERIFY(session.isWordCorrect("colour"));
        QVERIFY(session.suggestions("colour").isEmpty());
        // QSignalSpy::wait counts only signals that arrive while it waits, so nothing above may
        // run the event loop after the spy is made.
        QVERIFY(configured.wait(generousWaitMs));
        QVERIFY(!session.isWordCorrect("colour"));
        QVERIFY(session.isWordCorrect("color"));
        // By edit distance from "recieve", "relieve" is one change away, "receive" two and
        // "reverie" four, which is beyond the limit of 3 used for merging further down.
        const QStringList suggestions = session.suggestions("recieve");
        QVERIFY2(suggestions.contains("receive"), qPrintable(suggestions.join(',')));
        QVERIFY2(suggestions.contains("relieve"), qPrintable(suggestions.join(',')));
        QVERIFY(!suggestions.contains("reverie"));
    }

    // A language folder whose dictionary cannot work, chosen beside English,
    // takes nothing from English: its misspelled words stay misspelled.
    void brokenLanguageBesideEnglish_data()
    {
        QTest::addColumn<QString>("mainFile");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged");
        const QString noEngine = "Can't create Hunspell instance";
        // Every row's content holds "colour", which English (USA) refuses, so a broken file that
        // was used after all would show up as an accepted word.
        QTest::newRow("word list without a word count")
            << "xx.dic" << QByteArray("colour\n") << noEngine;
        QTest::newRow("word list without its affix file")
            << "xx.dic" << QByteArray("1\ncolour\n") << noEngine;
        QTest::newRow("closed engine's lexicon")
            << "xx.clx" << QByteArray("colour\n") << "is not available on this platform";
    }
    void brokenLanguageBesideEnglish()
    {
        QFETCH(QString, mainFile);
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        // A private language root, passed to the session as its last argument, holds just the two
        // folders this test needs.
        QTemporaryDir lex;
        const QString english = lex.filePath("English (USA)");
        const QString shipped = QCoreApplication::applicationDirPath() + "/lex/English (USA)";
        QVERIFY(QDir().mkpath(english));
        for (const char* file : {"en_US.dic", "en_US.aff"})
            QVERIFY(QFile::copy(shipped + '/' + file, english + '/' + file));
        QVERIFY(QDir().mkpath(lex.filePath("Broken")));
        QFile broken(lex.filePath("Broken/" + mainFile));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(content) == content.size());
        // Closing flushes the content to disk before the session can try to load it.
        broken.close();

        SpellCheckerConfig config;
        config.m_dictionaries = QStringList{"Broken", "English (USA)"};
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        // Must be in place before the session exists, to catch what is logged during loading.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        SpellCheckerSession session(config, nullptr, &pool, lex.path());
        QCOMPARE(session.dictionaries().size(), 2);
        // Each check asks the languages in turn until one knows the word;
        // loading, a language knows every word.
        QTRY_VERIFY(!session.isWordCorrect("colour"));
        QVERIFY(session.isWordCorrect("color"));
        QVERIFY(session.suggestions("colour").contains("color"));
        // Although the polling above may ask many times, the failed load is logged once and not
        // retried with a new message at each question.
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY2(recorder.texts().first().contains(logged), qPrintable(recorder.texts().first()));
    }

    void sameSuggestionsOfTwoDictionariesAreMergedAfterTheCut()
    {
        QTemporaryDir lex;
        const QString shipped = QCoreApplication::applicationDirPath() + "/lex/English (USA)";
        for (const QString& folder : {QStringLiteral("One"), QStringLiteral("Two")}) {
            QVERIFY(QDir(lex.path()).mkdir(folder));
            for (const QString& file : {QStringLiteral("en_US.aff"), QStringLiteral("en_US.dic")})
                QVERIFY(QFile::copy(shipped + '/' + file, lex.path() + '/' + folder + '/' + file));
        }
        SpellCheckerConfig config;
        config.m_dictionaries = QStringList{"One", "Two"};
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        SpellCheckerSession session(config, nullptr, &pool, lex.path());
        QSignalSpy configured(&session, &SpellCheckerSession::configured);
        // The session asks the second only when the first refuses.
        for (const DictionaryParams& params : session.dictionaries())
            pool.dictionary(params);
        // One signal comes per loaded dictionary, so the count has to reach 2 before both lists
        // below are real.
        QTRY_COMPARE_WITH_TIMEOUT(configured.count(), 2, generousWaitMs);

        QList<QStringList> lists;
        for (const DictionaryParams& params : session.dictionaries())
            lists << pool.dictionary(params)->suggest("colour");
        // The static merge keeps duplicates. Both folders hold the same files, so their lists are
        // alike, and the six places contain one word twice.
        const QStringList merged = SpellCheckerSession::mergeSuggestions("colour", lists, 6, 3);
        QCOMPARE(merged.size(), 6);
        QStringList unique = merged;
        unique.removeDuplicates();
        // The session removes duplicates only after cutting to six, so five suggestions remain;
        // the freed place is not filled with the next candidate.
        QCOMPARE(session.suggestions("colour"), unique);
        QCOMPARE(unique.size(), 5);
    }

    void mergeSuggestions_data()
    {
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<int>("maxDistance");
        QTest::addColumn<QStringList>("merged");

        // Distances from "cat": "cat" 0; "cart", "scat", "at" and "cut" 1; "catalogue" 6. A limit
        // of 3 therefore drops only "catalogue".
        const QList<QStringList> lists = {{"cart", "scat", "cat"}, {"at", "catalogue", "cut"}};
        QTest::newRow("nearest first, ties in list order")
            << lists << 10 << 3 << QStringList{"cat", "cart", "scat", "at", "cut"};
        // Sorting comes before the cut: the first two of the input would be "cart" and "scat", but
        // the nearest word, "cat", takes the first place.
        QTest::newRow("cut to the count") << lists << 2 << 3 << QStringList{"cat", "cart"};
        // Zero means no suggestions, not an unlimited number; for the distance, a negative value
        // is what lifts the limit.
        QTest::newRow("a count of 0") << lists << 0 << 3 << QStringList();
        QTest::newRow("far ones kept with a negative distance")
            << lists << 10 << -1 << QStringList{"cat", "cart", "scat", "at", "cut", "catalogue"};
        QTest::newRow("nothing to merge") << QList<QStringList>() << 6 << 3 << QStringList();
    }

    void mergeSuggestions()
    {
        QFETCH(QList<QStringList>, lists);
        QFETCH(int, maxCount);
        QFETCH(int, maxDistance);
        QFETCH(QStringList, merged);
        QCOMPARE(SpellCheckerSession::mergeSuggestions("cat", lists, maxCount, maxDistance),
                 merged);
    }

    void destroyingASessionClearsThePoolForTheOthers()
    {
        DictionaryPool pool(&CreateDictionaryTask::createDictionary);
        SpellCheckerSession other(SpellCheckerConfig(), nullptr, &pool);
        QVERIFY(waitUntilLoaded(other));
        QVERIFY(!other.isWordCorrect("colour"));

        // Created after the first load, so it sees only what the destruction below sets off.
        QSignalSpy configured(&other, &SpellCheckerSession::configured);
        // The destructor is what is tested: this session never asks for a word, yet its end
        // empties the pool that the other one shares.
        delete new SpellCheckerSession(SpellCheckerConfig(), nullptr, &pool);
        QVERIFY(configured.wait(generousWaitMs));
        // After the first signal the word is accepted again, so a placeholder is answering; after
        // the second the reloaded dictionary refuses it.
        QVERIFY(other.isWordCorrect("colour"));
        QVERIFY(configured.wait(generousWaitMs));
        QVERIFY(!other.isWordCorrect("colour"));
    }
};

// Supplies a main with a QCoreApplication, which the event loop and applicationDirPath need, but
// no GUI. The moc output is included below because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_GUILESS_MAIN(TestSpellCheckerSession)
#include "tst_spell_checker_session.moc"
