/*
 * Checks, on real files, how language folders are found and how the user dictionary is read,
 * written and taken over from its old place. The application names are set once before any test,
 * because the data folder's path depends on them. Before each test init() removes that folder and
 * the old home file, so a test begins with neither and makes what it needs through makeFile().
 */
#include "impl/dictionary_files.h"
#include "impl/user_dictionary.h"
#include "message_recorder.h"
#include "unwritable_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryType;
using spell_checker_impl::UserDictionary;

namespace {

// Makes the missing parent folders first. With no bytes given it leaves an empty file, enough for
// the folder scan, which goes by names here.
bool makeFile(const QString& path, const QByteArray& bytes = QByteArray())
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file is there.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString homeUserDictionary()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
        .filePath(QStringLiteral("user-dict.dic"));
}

} // namespace

class TestDictionaryFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("dictionary_files"));
    }

    void init()
    {
        // Removes the whole data folder, not just the file, so that the tests also see the folder
        // being made.
        QDir(QFileInfo(UserDictionary::filePath()).path()).removeRecursively();
        QFile::remove(homeUserDictionary());
    }

    void scanListsLanguageFolders()
    {
        QTemporaryDir lex;
        const QString root = lex.path();
        // The suffixes in capitals must be recognised like small ones.
        QVERIFY(makeFile(root + "/b-hunspell/b.DIC"));
        QVERIFY(makeFile(root + "/b-hunspell/b.AFF"));
        // Neither the text file nor the dictionary in the subfolder may turn up in the result.
        QVERIFY(makeFile(root + "/b-hunspell/readme.txt"));
        QVERIFY(makeFile(root + "/b-hunspell/sub/c.dic"));
        QVERIFY(makeFile(root + "/A-closed/x.clx"));
        QVERIFY(makeFile(root + "/A-closed/x.tlx"));
        // In both mixed folders the file named b is expected, a .dic here and a .clx below, so the
        // type alone does not decide which one wins.
        QVERIFY(makeFile(root + "/c-dic-wins/a.clx"));
        QVERIFY(makeFile(root + "/c-dic-wins/b.dic"));
        QVERIFY(makeFile(root + "/D-clx-wins/a.dic"));
        QVERIFY(makeFile(root + "/D-clx-wins/b.clx"));
        QVERIFY(QDir(root).mkdir("e-empty"));

        // The order ignores letter case; by character code D-clx-wins would come before
        // b-hunspell. A missing companion file leaves its path empty, and the empty folder is
        // still listed, as Hunspell.
        const QList<DictionaryInfo> expected = {
            {"A-closed", root + "/A-closed/x.clx", root + "/A-closed/x.tlx",
             DictionaryType::ClosedEngine},
            {"b-hunspell", root + "/b-hunspell/b.DIC", root + "/b-hunspell/b.AFF",
             DictionaryType::Hunspell},
            {"c-dic-wins", root + "/c-dic-wins/b.dic", QString(), DictionaryType::Hunspell},
            {"D-clx-wins", root + "/D-clx-wins/b.clx", QString(), DictionaryType::ClosedEngine},
            {"e-empty", QString(), QString(), DictionaryType::Hunspell},
        };
        QCOMPARE(spell_checker_impl::findDictionaries(root), expected);
    }

    void missingFolderIsLogged()
    {
        QTemporaryDir parent;
        const QString missing = parent.filePath("lex");
        // Must be announced before the call. The test fails if the message does not come, and the
        // text has to match letter for letter.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Dictionary directory not exsists: dir path: " + missing));
        QVERIFY(spell_checker_impl::findDictionaries(missing).isEmpty());
    }

    void shippedLanguagesLieBesideTheProgram()
    {
        QCOMPARE(spell_checker_impl::dictionariesDirPath(),
                 QCoreApplication::applicationDirPath() + "/lex");
        QStringList names;
        for (const DictionaryInfo& info : spell_checker_impl::findDictionaries()) {
            names << info.name;
            QVERIFY(QFileInfo(info.dictionaryFilePath).isFile());
            QVERIFY(QFileInfo(info.auxiliaryFilePath).isFile());
            QCOMPARE(info.type, DictionaryType::Hunspell);
        }
        // Compares the order as well as the names, so a language added to the program has to be
        // put in its sorted place here.
        QCOMPARE(names, (QStringList{"English (USA)", "French", "German (Germany)", "Romanian",
                                     "Russian", "Spanish"}));
    }

    void wordsAreWrittenWithCrLfAndReadWithEither()
    {
        UserDictionary dictionary;
        // Cat and cat are two words, as letter case counts.
        dictionary.addWord("Cat");
        dictionary.addWord("cat");
        dictionary.addWord("Straße");
        const QString path = UserDictionary::filePath();
        // The literal is split after \x9f because the e that follows would otherwise be read as
        // one more hex digit.
        QCOMPARE(fileBytes(path), QByteArray("Cat\r\ncat\r\nStra\xc3\x9f"
                                             "e\r\n"));
        // Owner, group and other bits: 0600 and 0700.
        QCOMPARE(int(QFileInfo(path).permissions() & 0x7077), 0x6000);
        // The mask leaves out the 0x0700 bits, in which Qt reports the rights of the current user.
        // 0x7000 is read, write and enter for the owner, with nothing for group and others.
        QCOMPARE(int(QFileInfo(QFileInfo(path).path()).permissions() & 0x7077), 0x7000);

        // Bare line feeds, an empty line in the middle and no line end after the last word.
        QVERIFY(makeFile(path, "Cat\ncat\n\nStra\xc3\x9f"
                               "e"));
        // The empty line is kept as an empty word, so the list has four entries.
        QCOMPARE(UserDictionary().words(), (QStringList{"Cat", "cat", "", "Straße"}));
        QVERIFY(UserDictionary().contains("cat"));
        QVERIFY(!UserDictionary().contains("CAT"));
    }

    void duplicateIsLoggedAndNotAdded()
    {
        UserDictionary dictionary;
        dictionary.addWord("cat");
        QTest::ignoreMessage(QtCriticalMsg, "Word cat alredy is in user dictionary.");
        dictionary.addWord("cat");
        // One line in the file shows that the second call added nothing.
        QCOMPARE(fileBytes(UserDictionary::filePath()), QByteArray("cat\r\n"));
    }

    void homeFileIsCopiedOnce()
    {
        QVERIFY(makeFile(homeUserDictionary(), "old\r\n"));
        // Building the object is enough to bring the old file over; no word has to be added first.
        QCOMPARE(UserDictionary().words(), QStringList{"old"});
        // The home file now differs from the copy. Reading "old" again below shows that an
        // existing file in the data folder is not overwritten.
        QVERIFY(makeFile(homeUserDictionary(), "older\r\n"));
        UserDictionary dictionary;
        QCOMPARE(dictionary.words(), QStringList{"old"});
        QVERIFY(QFile::exists(homeUserDictionary()));
        QVERIFY(QFile::exists(UserDictionary::filePath()));
    }

    void twoDictionariesKeepEachOthersWords()
    {
        // Both are built while no file exists, so neither list knows the other's word at first.
        UserDictionary first;
        UserDictionary second;
        first.addWord("alpha");
        // This call reads alpha from the file before it writes; writing its own list alone would
        // lose that word.
        second.addWord("beta");
        QCOMPARE(UserDictionary().words(), (QStringList{"alpha", "beta"}));
        QVERIFY(second.contains("alpha"));
    }

    void brokenBytesKeepTheOtherWords()
    {
        const QString path = UserDictionary::filePath();
        // The length is given because the data holds a NUL, at which a plain C string would end: 5
        // + 7 + 3 + 5 = 20 bytes.
        QVERIFY(makeFile(path, QByteArray("one\r\nbad\xff\xfe\r\n\0\r\ntwo\r\n", 20)));
        UserDictionary dictionary;
        // The line with broken bytes and the line with the NUL both count as words, beside one and
        // two.
        QCOMPARE(dictionary.words().size(), 4);
        QVERIFY(dictionary.contains("one"));
        QVERIFY(dictionary.contains("two"));
        dictionary.addWord("three");
        const QStringList words = UserDictionary().words();
        QCOMPARE(words.size(), 5);
        QCOMPARE(words.first(), QStringLiteral("one"));
        // Starting at index 3 leaves the two damaged lines out of the comparison: they must keep
        // their places, but their content is not fixed here.
        QCOMPARE(words.mid(3), (QStringList{"two", "three"}));
    }

    void failedWriteKeepsTheOldFile()
    {
        const QString path = UserDictionary::filePath();
        QVERIFY(makeFile(path, "kept\r\n"));
        UserDictionary dictionary;
        {
            // The block ends before newer is added, since the folder has to be writable again by
            // then.
            UnwritableFolder unwritable(QFileInfo(path).path());
            if (!unwritable.isDone())
                QSKIP("This file system cannot make a folder unwritable.");
            MessageRecorder recorder(MessageRecorder::PassOn::No);
            dictionary.addWord("new");
            const QStringList critical = recorder.texts(QtCriticalMsg);
            QCOMPARE(critical.size(), 1);
            QVERIFY(critical.first().startsWith("Cannot create user dictionary file: " + path));
        }
        // The failed attempt must not have truncated the old file.
        QCOMPARE(fileBytes(path), QByteArray("kept\r\n"));
        // The word counts for this session, and reaches the file with the next word.
        QVERIFY(dictionary.contains("new"));
        // Reading the file again at this point yields kept alone, so new has to come from the
        // session's own list.
        dictionary.addWord("newer");
        QCOMPARE(fileBytes(path), QByteArray("kept\r\nnew\r\nnewer\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestDictionaryFiles)
#include "tst_dictionary_files.moc"
