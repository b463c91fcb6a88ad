/*
 * Tries the Hunspell dictionary on the shipped word lists and on pairs made in temporary folders:
 * recoded, damaged or tiny ones. hunspellPairParams() makes the paths from a folder and a file
 * stem, and shipped() keeps each loaded list for later rows. A MessageRecorder is set up before a
 * dictionary is built where the log matters, because problems with the files are reported during
 * construction. The last parts cover threads and the table of encoding names.
 */
#include "impl/hunspell_dictionary.h"
#include "message_recorder.h"
#include "prime/standard_dirs.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryParams;
using spell_checker_impl::DictionaryType;
using spell_checker_impl::HunspellDictionary;

namespace {

// The name is given apart from the folder because it has an effect of its own: the cedilla rows
// below use the same files under two names.
DictionaryParams hunspellPairParams(const QString& name, const QString& folder, const QString& stem,
                                    bool caseSensitive = true)
{
    DictionaryParams params(DictionaryInfo(name, folder + QLatin1Char('/') + stem + ".dic",
                                           folder + QLatin1Char('/') + stem + ".aff",
                                           DictionaryType::Hunspell));
    params.caseSensitive = caseSensitive;
    return params;
}

// The dictionaries the build lays out beside the program.
QString shippedLanguageFolder(const QString& language)
{
    return StandardDirs::resourcesDir().filePath(QStringLiteral("lex/") + language);
}

// A file that cannot be read gives empty bytes; callers notice when the SET line they look for is
// missing.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A copy of a shipped UTF-8 pair in another encoding, its SET line changed.
bool writeRecodedPair(const QString& language, const QString& stem, const QByteArray& setName,
                      const QByteArray& codecName, const QString& folder)
{
    // Null when Qt does not know the encoding; the test then fails at its QVERIFY instead of
    // working with a wrong copy.
    QTextCodec* codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return false;
    const QString source = shippedLanguageFolder(language) + QLatin1Char('/') + stem;
    QString aff = QString::fromUtf8(readWhole(source + ".aff"));
    // Without this exact line the copy would still claim its old encoding, so the copying stops.
    const qsizetype set = aff.indexOf(QStringLiteral("SET UTF-8"));
    if (set < 0)
        return false;
    // 9 is the length of "SET UTF-8". The rest of the file stays as it is.
    aff.replace(set, 9, QStringLiteral("SET ") + QString::fromLatin1(setName));
    const QString dic = QString::fromUtf8(readWhole(source + ".dic"));
    const QString target = folder + QLatin1Char('/') + stem;
    // Both files must go through the same codec, as the SET line in the .aff also tells how the
    // .dic is to be read.
    return writeWhole(target + ".aff", codec->fromUnicode(aff)) &&
           writeWhole(target + ".dic", codec->fromUnicode(dic));
}

} // namespace

class TestHunspellDictionary : public QObject
{
    Q_OBJECT

    // Loading a word list takes a while: each is loaded once per run.
    HunspellDictionary& shipped(const QString& name, const QString& language, const QString& stem,
                                bool caseSensitive)
    {
        // Language and stem are not part of the key, so one name must stand for the same files
        // throughout. "Romanian|1" and "romanian|1" are two entries over the same word list.
        const QString key = name + QLatin1Char('|') + QString::number(caseSensitive);
        // A new key inserts a null pointer, which is then filled through this reference.
        std::unique_ptr<HunspellDictionary>& dictionary = m_shipped[key];
        if (!dictionary) {
            dictionary = std::make_unique<HunspellDictionary>(
                hunspellPairParams(name, shippedLanguageFolder(language), stem, caseSensitive));
        }
        return *dictionary;
    }

    // Lives as long as the test object, so lists loaded by one test function serve the following
    // ones too.
    std::map<QString, std::unique_ptr<HunspellDictionary>> m_shipped;

private slots:
    void shippedDictionariesJudgeWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");

        const QString en = QStringLiteral("English (USA)");
        const QString de = QStringLiteral("German (Germany)");
        const QString ro = QStringLiteral("Romanian");
        QTest::newRow("en_US takes color") << en << en << "en_US" << true << "color" << true;
        QTest::newRow("en_US refuses colour") << en << en << "en_US" << true << "colour" << false;
        QTest::newRow("case-sensitive en_US refuses paris")
            << en << en << "en_US" << true << "paris" << false;
        // With caseSensitive off the word is looked up in capitals, and PARIS is an accepted form
        // of the entry Paris. In the row above, paris is looked up as typed and fails.
        QTest::newRow("case-insensitive en_US asks for PARIS")
            << en << en << "en_US" << false << "paris" << true;
        QTest::newRow("case-insensitive en_US still refuses colour")
            << en << en << "en_US" << false << "colour" << false;
        QTest::newRow("de_DE takes Straße") << de << de << "de_DE" << true << "Straße" << true;
        // The capital form has SS for ß, which the word list must accept for the same entry.
        QTest::newRow("de_DE takes STRASSE") << de << de << "de_DE" << true << "STRASSE" << true;
        QTest::newRow("de_DE refuses Strase") << de << de << "de_DE" << true << "Strase" << false;
        QTest::newRow("fr takes garçon") << "French"
                                         << "French"
                                         << "fr" << true << "garçon" << true;
        QTest::newRow("fr refuses garcon") << "French"
                                           << "French"
                                           << "fr" << true << "garcon" << false;
        QTest::newRow("ru takes привет") << "Russian"
                                         << "Russian"
                                         << "ru_RU" << true << "привет" << true;
        QTest::newRow("ru refuses превет") << "Russian"
                                           << "Russian"
                                           << "ru_RU" << true << "превет" << false;
        QTest::newRow("es takes niño") << "Spanish"
                                       << "Spanish"
                                       << "es_ES" << true << "niño" << true;
        QTest::newRow("ro takes țară") << ro << ro << "ro_RO" << true << "țară" << true;
        // Looks like the word in the row above but begins with U+0163, t with cedilla, instead of
        // U+021B, t with comma below. check() has to replace it before the lookup.
        QTest::newRow("Romanian takes ţară with cedilla")
            << ro << ro << "ro_RO" << true << "ţară" << true;
        QTest::newRow("Romanian takes şi with cedilla")
            << ro << ro << "ro_RO" << true << "şi" << true;
        // Same files, name with a small r: the replacement depends on the exact name Romanian.
        QTest::newRow("romanian does not replace the cedilla")
            << "romanian" << ro << "ro_RO" << true << "ţară" << false;
        // The word is put in capitals before the replacement, which looks for small letters and so
        // finds nothing to replace.
        QTest::newRow("case-insensitive Romanian finds no small cedilla in ŢARĂ")
            << ro << ro << "ro_RO" << false << "ţară" << false;
        QTest::newRow("ro_RO refuses an English word")
            << ro << ro << "ro_RO" << true << "colour" << false;
    }

    void shippedDictionariesJudgeWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, stem);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, word);
        QFETCH(bool, correct);
        // The first row that uses a list pays for loading it; later rows with the same name and
        // case setting reuse it.
        QCOMPARE(shipped(name, language, stem, caseSensitive).check(word), correct);
    }

    void suggestPassesTheWordUnchanged()
    {
        const QString en = QStringLiteral("English (USA)");
        // The misspelled word is the one refused by check() above.
        QVERIFY(shipped(en, en, "en_US", true).suggest("colour").contains("color"));
        // Asked in capitals, Hunspell would offer COLOR.
        const QStringList insensitive = shipped(en, en, "en_US", false).suggest("colr");
        QVERIFY2(insensitive.contains("color"), qPrintable(insensitive.join(',')));
        // Shows that suggest() does not put the word in capitals, though check() does with this
        // setting.
        QVERIFY(!insensitive.contains("COLOR"));
        // The cedilla stays: the word is not correct as typed, so a correction is offered.
        const QString ro = QStringLiteral("Romanian");
        // check() accepts this same word after replacing the letter, while suggest() passes it on
        // as typed. That is why the spelling with the comma below appears among the answers.
        const QStringList romanian = shipped(ro, ro, "ro_RO", true).suggest("ţară");
        QVERIFY2(romanian.contains("țară"), qPrintable(romanian.join(',')));
    }

    void otherEncodingsAnswerAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QByteArray>("setName");
        QTest::addColumn<QByteArray>("codecName");
        QTest::addColumn<QStringList>("correct");
        QTest::addColumn<QString>("misspelled");
        QTest::addColumn<QString>("suggestion");

        // setName is the spelling written into the .aff, codecName the one Qt knows; for this
        // encoding they differ, so the dictionary has to translate between them.
        QTest::newRow("de_DE in ISO8859-1")
            << "German (Germany)"
            << "de_DE" << QByteArray("ISO8859-1") << QByteArray("ISO 8859-1")
            << QStringList{"Straße", "STRASSE", "Größe"} << "Strase"
            << "Straße";
        QTest::newRow("ru_RU in KOI8-R") << "Russian"
                                         << "ru_RU" << QByteArray("KOI8-R") << QByteArray("KOI8-R")
                                         << QStringList{"привет", "ПРИВЕТ"} << "превет"
                                         << "привет";
        // The bytes of the word list stay UTF-8; just the name on the SET line changes its case.
        QTest::newRow("en_US with the encoding in small letters")
            << "English (USA)"
            << "en_US" << QByteArray("utf-8") << QByteArray("UTF-8") << QStringList{"color"}
            << "colour"
            << "color";
    }

    void otherEncodingsAnswerAlike()
    {
        QFETCH(QString, language);
        QFETCH(QString, stem);
        QFETCH(QByteArray, setName);
        QFETCH(QByteArray, codecName);
        QFETCH(QStringList, correct);
        QFETCH(QString, misspelled);
        QFETCH(QString, suggestion);

        QTemporaryDir folder;
        // The language serves as folder of the source here and as name of the dictionary two lines
        // below.
        QVERIFY(writeRecodedPair(language, stem, setName, codecName, folder.path()));
        MessageRecorder recorder;
        HunspellDictionary dictionary(hunspellPairParams(language, folder.path(), stem));
        // A known encoding must load without any message, warnings included.
        QCOMPARE(recorder.texts(), QStringList());
        for (const QString& word : correct)
            QVERIFY2(dictionary.check(word), qPrintable(word));
        // The wrong word is needed too: a dictionary that accepted everything would pass the loop
        // above.
        QVERIFY(!dictionary.check(misspelled));
        QVERIFY(dictionary.suggest(misspelled).contains(suggestion));
        // A word the encoding cannot hold is not in the dictionary.
        QVERIFY(!dictionary.check(QStringLiteral("日本")));
        // Neither encoding nor lookup may produce something for a word without a form in the
        // dictionary's encoding.
        QVERIFY(dictionary.suggest(QStringLiteral("日本")).isEmpty());
    }

    void unknownEncodingIsLoggedOnceAndRefusesEveryWord()
    {
        QTemporaryDir folder;
        const QString en = shippedLanguageFolder(QStringLiteral("English (USA)"));
        QByteArray aff = readWhole(en + "/en_US.aff");
        QVERIFY(aff.contains("SET UTF-8"));
        // The SET line is the one change to a good pair, so the refusals below come from the
        // encoding alone.
        aff.replace("SET UTF-8", "SET X-UNKNOWN-9");
        QVERIFY(writeWhole(folder.filePath("en_US.aff"), aff));
        QVERIFY(QFile::copy(en + "/en_US.dic", folder.filePath("en_US.dic")));

        MessageRecorder recorder(MessageRecorder::PassOn::No);
        HunspellDictionary dictionary(hunspellPairParams("English (USA)", folder.path(), "en_US"));
        // color is in the copied word list, so false shows that the words are not looked up at
        // all.
        QVERIFY(!dictionary.check("color"));
        QVERIFY(!dictionary.check("colour"));
        QVERIFY(dictionary.suggest("colour").isEmpty());
        // Three calls have been made by now, but the message stands in the log once.
        QCOMPARE(recorder.texts(QtCriticalMsg),
                 QStringList{"Unsupported dictionary encoding: encoding - X-UNKNOWN-9"});
    }

    void brokenFilesLeaveADictionaryThatAnswers_data()
    {
        QTest::addColumn<QByteArray>("dic");
        QTest::addColumn<bool>("withDic");
        QTest::addColumn<bool>("withAff");
        QTest::addColumn<bool>("engine");

        // Left unfilled because the loop below writes all 4096 bytes.
        QByteArray noise(4096, Qt::Uninitialized);
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(61);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        // A line of digits first would make it a word list; the noise is meant not to be one.
        noise[0] = char(0xF3);

        // The columns are the word list, whether each file is written, and whether an engine is
        // expected. That last one is true for the final row alone, where a word count comes first.
        QTest::newRow("an .aff without its .dic") << QByteArray() << false << true << false;
        QTest::newRow("a .dic without its .aff")
            << QByteArray("1\ncolor\n") << true << false << false;
        QTest::newRow("an empty .dic") << QByteArray() << true << true << false;
        QTest::newRow("a .dic of random bytes") << noise << true << true << false;
        QTest::newRow("a .dic without a word count")
            << QByteArray("color\n") << true << true << false;
        // Hunspell would refuse it and stay empty, without a word.
        QTest::newRow("the word count Hunspell's table cannot hold")
            << QByteArray("268435330\ncolor\n") << true << true << false;
        // A count Hunspell's table could still hold, but the file has a single word. Taken at its
        // word, it would reserve room for 200 million entries.
        QTest::newRow("a word count far beyond the file")
            << QByteArray("200000000\ncolor\n") << true << true << false;
        // The count of 12 is believable for a file of this size, so the pair is loaded although
        // the lines after it are noise.
        QTest::newRow("a word count, then random bytes")
            << QByteArray("12\n") + noise << true << true << true;
    }

    void brokenFilesLeaveADictionaryThatAnswers()
    {
        QFETCH(QByteArray, dic);
        QFETCH(bool, withDic);
        QFETCH(bool, withAff);
        QFETCH(bool, engine);

        QTemporaryDir folder;
        if (withDic)
            QVERIFY(writeWhole(folder.filePath("xx.dic"), dic));
        // A good .aff from the program, so whatever goes wrong in these rows comes from the word
        // list.
        if (withAff) {
            QVERIFY(QFile::copy(shippedLanguageFolder("English (USA)") + "/en_US.aff",
                                folder.filePath("xx.aff")));
        }
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        HunspellDictionary dictionary(hunspellPairParams("Broken", folder.path(), "xx"));
        if (engine) {
            QCOMPARE(recorder.texts(), QStringList());
            QVERIFY(!dictionary.check("color"));
            // The result does not matter: on such a list the call merely has to come back.
            dictionary.suggest("colour");
        } else {
            // One message for each broken pair, whichever way it is broken, logged by the time the
            // constructor returns.
            QCOMPARE(recorder.texts(QtCriticalMsg), QStringList{"Can't create Hunspell instance"});
            // It knows no word: the other chosen languages alone decide.
            QVERIFY(!dictionary.check("color"));
            QVERIFY(!dictionary.check("colour"));
            QVERIFY(dictionary.suggest("colour").isEmpty());
        }
    }

    void hostileWordsAreRefused_data()
    {
        QTest::addColumn<QString>("word");
        // The whole word goes in as typed; the dictionary has to refuse it however long it is.
        QTest::newRow("a hundred thousand letters") << QString(100000, QLatin1Char('a'));
        // Joined from pieces to put the NUL in the middle. Read as a C string the word would end
        // there and be looked up as col.
        QTest::newRow("a NUL inside") << QStringLiteral("col") + QChar(0) + QStringLiteral("or");
        // Half of a surrogate pair is no character by itself and has no valid UTF-8 form.
        QTest::newRow("a lone surrogate") << QStringLiteral("col") + QChar(0xD800);
    }

    void hostileWordsAreRefused()
    {
        QFETCH(QString, word);
        const QString en = QStringLiteral("English (USA)");
        // The shared English list is used, so a word that damaged it would also disturb the tests
        // that follow.
        HunspellDictionary& dictionary = shipped(en, en, "en_US", true);
        QVERIFY(!dictionary.check(word));
        // Other suggestions are allowed, but color would mean that the stray character had been
        // dropped or skipped.
        QVERIFY(!dictionary.suggest(word).contains(QStringLiteral("color")));
    }

    // Hunspell keeps one case table for all its UTF-8 dictionaries, counted
    // without a lock: loads on pool threads and deletions on the GUI thread
    // must not race on it.
    void dictionariesBuiltAndDeletedOnManyThreadsKeepTheCaseTable()
    {
        QTemporaryDir folder;
        // The smallest pair that works, since it is loaded 4 x 300 = 1200 times. UTF-8 matters, as
        // the shared table serves those dictionaries.
        QVERIFY(writeWhole(folder.filePath("xx.aff"), "SET UTF-8\n"));
        QVERIFY(writeWhole(folder.filePath("xx.dic"), "1\nfoo\n"));
        const DictionaryParams params = hunspellPairParams("Tiny", folder.path(), "xx");
        std::atomic<int> refused = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The threads hold references to params and refused, which is sound because both
            // outlive the joins below. params is only read.
            threads.emplace_back([&params, &refused] {
                // Each turn builds a temporary, asks it once and deletes it at the end of the
                // condition, so loads and deletions of the four threads overlap.
                for (int i = 0; i < 300; ++i) {
                    // Capitals are folded through that table.
                    if (!HunspellDictionary(params).check("Foo"))
                        ++refused;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // Read after the joins, when no thread can add to it. A table lost in a race would leave
        // Foo unfolded and show up here as a refusal.
        QCOMPARE(refused.load(), 0);
        // Built when all the others are deleted, so the shared table must be usable again after
        // its count has gone down.
        HunspellDictionary later(params);
        QVERIFY(later.check("FOO"));
    }

    void codecNames_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("codec");
        // The spelling on the left is the one found in a SET line; the case of its letters does
        // not count.
        QTest::newRow("utf-8") << "utf-8" << QByteArray("UTF-8");
        QTest::newRow("ISO8859-1") << "ISO8859-1" << QByteArray("ISO 8859-1");
        QTest::newRow("microsoft-cp1251") << "microsoft-cp1251" << QByteArray("Windows-1251");
        QTest::newRow("TIS620-2533") << "TIS620-2533" << QByteArray("TIS-620");
        // With a hyphen after ISO the name is not in the table and gives an empty codec name, as
        // the empty string does.
        QTest::newRow("ISO-8859-1 is not Hunspell's name") << "ISO-8859-1" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }

    void codecNames()
    {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, codec);
        // An empty result is the answer for an unknown name; the dictionary then refuses all
        // words, as the test of the unknown encoding shows.
        QCOMPARE(HunspellDictionary::codecName(encoding), codec);
        // Every name of the table is one the text codecs know.
        if (!codec.isEmpty())
            QVERIFY(QTextCodec::codecForName(codec));
    }
};

QTEST_GUILESS_MAIN(TestHunspellDictionary)
#include "tst_hunspell_dictionary.moc"
