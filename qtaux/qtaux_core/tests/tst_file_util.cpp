/*
 * Exercises the file helpers on real files, and the rule that finds the resources folder. init()
 * gives each test, and each data row, a new temporary folder, in which the file tests build what
 * they need before they call FileUtil. Hashes and contents come back through an output argument
 * beside a bool, so the tests also check that a failed call leaves the output as it was. Refused
 * hash and read calls log a critical message, which the tests announce beforehand.
 */
#include "misc/file_util.h"
#include "prime/standard_dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A failed check leaves this helper, not the calling test, which runs on although it is marked as
// failed.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker tells an unreadable file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class FileUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning the new folder destroys the old one, which removes its files.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_dir.setPath(m_temp->path());
    }

    void hashOfRange_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("expected");
        // The hash starts at 0 and takes each byte as hash * 31 + byte: 97 * 31 + 98 = 3105. The
        // next row goes on with 3105 * 31 + 99 = 96354.
        QTest::newRow("two letters") << QByteArray("ab") << 0LL << 2LL << 3105LL;
        QTest::newRow("abc, as the update service computes it")
            << QByteArray("abc") << 0LL << 3LL << 96354LL;
        // 0xff counts as -1, not as 255.
        QTest::newRow("bytes are signed") << QByteArray("\xff") << 0LL << 1LL << -1LL;
        QTest::newRow("empty file") << QByteArray() << 0LL << 0LL << 0LL;
        QTest::newRow("empty range") << QByteArray("abc") << 1LL << 1LL << 0LL;
        // The end is exclusive: 1 to 2 covers just the 'b', which is 98.
        QTest::newRow("range in the middle") << QByteArray("abc") << 1LL << 2LL << 98LL;
        QTest::newRow("range to the end") << QByteArray("abc") << 1LL << 3LL << 98LL * 31 + 99;
    }
    void hashOfRange()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, expected);
        const QString path = m_dir.filePath("data");
        writeFile(path, content);
        // A start value that no row expects, so even an empty range has to write its 0.
        qint64 hash = 12345;
        QVERIFY(FileUtil::int64HashCode(path, start, end, &hash));
        QCOMPARE(hash, expected);
        // The form without a range must agree when the range is the whole file.
        if (start == 0 && end == content.size()) {
            hash = 12345;
            QVERIFY(FileUtil::int64HashCode(path, &hash));
            QCOMPARE(hash, expected);
        }
    }

    // Across the read blocks and with wrapping: hash(a + b) = hash(a) * 31^|b| + hash(b).
    void hashOfLargeFileCombinesItsParts()
    {
        QByteArray content;
        for (int i = 0; i < 40000; ++i)
            content.append(char(i * 7));
        const QString path = m_dir.filePath("large");
        writeFile(path, content);
        // The head gets 16389 bytes and the tail 23611, so the cut falls on no round offset and
        // both parts are longer than 16384.
        const qint64 split = 16384 + 5;
        qint64 whole = 0, head = 0, tail = 0;
        QVERIFY(FileUtil::int64HashCode(path, &whole));
        QVERIFY(FileUtil::int64HashCode(path, 0, split, &head));
        QVERIFY(FileUtil::int64HashCode(path, split, content.size(), &tail));
        // Unsigned, because 31^23611 wraps and signed overflow would be undefined.
        quint64 power = 1;
        for (qint64 i = split; i < content.size(); ++i)
            power *= 31;
        QCOMPARE(whole, qint64(quint64(head) * power + quint64(tail)));
        // Zeros in all three hashes would satisfy the equation as well.
        QVERIFY(whole != 0);
    }

    void hashRefusesBadInput_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("message");
        const QString invalid = "Invalid startIndex or/and endIndex: startIndex= %1 , endIndex= %2 "
                                ". Must be: startIndex >= 0 && endIndex >= 0 && startIndex <= "
                                "endIndex.";
        QTest::newRow("negative start") << "ab" << -1LL << 1LL << invalid.arg(-1).arg(1);
        QTest::newRow("negative end") << "ab" << 0LL << -1LL << invalid.arg(0).arg(-1);
        QTest::newRow("start after end") << "ab" << 2LL << 1LL << invalid.arg(2).arg(1);
        // An end equal to the size, 2 here, is the last one allowed.
        QTest::newRow("end one past the file")
            << "ab" << 0LL << 3LL
            << "Value of endIndex is greated then file size. endIndex= 3 , file.GetLength()= 2";
        // The test fills in the path. 0 to 0 is a valid range, so the refusal comes from the file
        // itself.
        QTest::newRow("missing file") << "missing" << 0LL << 0LL << "File does not exist: \"%1\" .";
        QTest::newRow("folder") << "folder" << 0LL << 0LL << "Cannot open file: \"%1\" .";
    }
    void hashRefusesBadInput()
    {
        QFETCH(QString, file);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QString, message);
        writeFile(m_dir.filePath("ab"), "ab");
        QVERIFY(m_dir.mkpath("folder"));
        const QString path = m_dir.filePath(file);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message.arg(path)));
        // 777 has to survive: a refused call does not touch the output.
        qint64 hash = 777;
        QVERIFY(!FileUtil::int64HashCode(path, start, end, &hash));
        QCOMPARE(hash, 777);
    }

    void readAllReadsEveryBlock()
    {
        QByteArray content(40000, 'x');
        // The leading zero byte shows that the data is not taken for a C string. The last byte
        // differs from the others, so a lost end shows by its value too.
        content[0] = '\0';
        content[39999] = 'y';
        const QString path = m_dir.filePath("data");
        writeFile(path, content);
        QByteArray data;
        QVERIFY(FileUtil::readAll(path, &data));
        QCOMPARE(data, content);
    }

    void readAllOfMissingFileKeepsTheOutput()
    {
        const QString path = m_dir.filePath("missing");
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QString("File does not exist: \"%1\" .").arg(path)));
        QByteArray data("kept");
        QVERIFY(!FileUtil::readAll(path, &data));
        QCOMPARE(data, QByteArray("kept"));
    }

    void makePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("created");
        // $ stands for the test's temporary folder.
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("only separators") << "///" << false << "";
        QTest::newRow("only backslashes") << "\\\\" << false << "";
        QTest::newRow("new folders") << "$/a/b" << true << "$/a/b";
        QTest::newRow("mixed separators") << "$\\c/d\\e" << true << "$/c/d/e";
        QTest::newRow("trailing separator") << "$/f/" << true << "$/f";
        QTest::newRow("existing folder") << "$" << true << "$";
        // A relative path whose first part is missing is refused, and nothing may appear in the
        // working folder.
        QTest::newRow("relative, first part missing") << "no-such-folder/x" << false << "";
    }
    void makePath()
    {
        QFETCH(QString, path);
        QFETCH(bool, result);
        QFETCH(QString, created);
        // The expected folder is expanded in the same way below; an empty one means that there is
        // none to look for.
        path.replace("$", m_dir.path());
        QCOMPARE(FileUtil::makePath(path), result);
        if (!created.isEmpty())
            QVERIFY(QFileInfo(created.replace("$", m_dir.path())).isDir());
        QVERIFY(!QFileInfo::exists("no-such-folder"));
    }

    void copyDirRecursivelyKeepsExistingFiles()
    {
        const QString source = m_dir.filePath("source");
        const QString target = m_dir.filePath("target");
        QVERIFY(QDir().mkpath(source + "/sub/deeper"));
        writeFile(source + "/same.txt", "new");
        writeFile(source + "/sub/deeper/file.txt", "deep");
        writeFile(source + "/.hidden", "hidden");
        QVERIFY(QDir().mkpath(target));
        // The same name with other content, to show which of the two survives.
        writeFile(target + "/same.txt", "old");

        FileUtil::copyDirRecursively(source, target);

        QCOMPARE(readFile(target + "/same.txt"), QByteArray("old"));
        QCOMPARE(readFile(target + "/sub/deeper/file.txt"), QByteArray("deep"));
        // The file with a leading dot is left out of the copy.
        QVERIFY(!QFileInfo::exists(target + "/.hidden"));
    }

    void copyDirRecursivelyCreatesTheTarget()
    {
        const QString source = m_dir.filePath("source");
        QVERIFY(QDir().mkpath(source));
        writeFile(source + "/file", "data");
        FileUtil::copyDirRecursively(source, m_dir.filePath("target"));
        QCOMPARE(readFile(m_dir.filePath("target/file")), QByteArray("data"));

        // A source that does not exist must not leave an empty target behind.
        FileUtil::copyDirRecursively(m_dir.filePath("missing"), m_dir.filePath("other"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("other")));
    }

    void resourcesDir_data()
    {
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed") << "/opt/quillmere/bin"
                                   << "/opt/quillmere/bin";
        // The path is cut before its first "GeneratedFiles" part, so a program run from such a
        // build folder gets the folder that contains it.
        QTest::newRow("generated build folder") << "/src/tree/GeneratedFiles/Debug"
                                                << "/src/tree";
        QTest::newRow("first occurrence") << "/a/GeneratedFiles/b/GeneratedFiles/c"
                                          << "/a";
        QTest::newRow("case-sensitive") << "/a/generatedfiles/b"
                                        << "/a/generatedfiles/b";
    }
    void resourcesDir()
    {
        QFETCH(QString, applicationDir);
        QFETCH(QString, expected);
        QCOMPARE(StandardDirs::resourcesDirPath(applicationDir), expected);
        // Needs the QCoreApplication that QTEST_GUILESS_MAIN creates; without one there is no
        // application folder to ask for.
        QCOMPARE(StandardDirs::resourcesDir().path(), QCoreApplication::applicationDirPath());
    }

private:
    // Held by pointer so that init() can replace it; m_dir has to be pointed at the new folder
    // each time.
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir;
};

QTEST_GUILESS_MAIN(FileUtilTest)
#include "tst_file_util.moc"
