/*
 * Checks which links and folders are handed to the desktop, with a recording backend in place of
 * the real one. A test installs the backend, calls open or openFolder, then compares the result
 * and the URLs that got through.
 */
#include "links/link_opener.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class LinkOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row. The backends hold a reference to a list local to the
    // test, so they must not stay installed.
    void cleanup() { LinkOpener::setBackend({}); }

    void schemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://quillmere.example/a" << true;
        // QUrl turns the scheme into lower case while parsing, so this row matches like "https".
        QTest::newRow("https, upper case scheme") << "HTTPS://quillmere.example/" << true;
        QTest::newRow("ftp") << "ftp://quillmere.example/file" << true;
        QTest::newRow("mailto") << "mailto:someone@quillmere.example" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom handler") << "steam://run/1" << false;
        QTest::newRow("no scheme") << "quillmere.example" << false;
    }

    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> seen;
        LinkOpener::setBackend([&seen](const QUrl& u) {
            seen.append(u);
            return true;
        });
        if (!opened) {
            // Must come before the call that logs; an expected message that never arrives fails
            // the test.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "^Link not opened, scheme not allowed:")));
        }
        QCOMPARE(LinkOpener::open(QUrl(url)), opened);
        // A refused link must not reach the backend at all.
        QCOMPARE(seen.size(), opened ? 1 : 0);
    }

    void desktopFailureIsReported()
    {
        LinkOpener::setBackend([](const QUrl&) { return false; });
        QVERIFY(!LinkOpener::open(QUrl(QStringLiteral("https://quillmere.example/"))));
    }

    void onlyExistingFoldersOpen()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("run.sh"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QList<QUrl> seen;
        LinkOpener::setBackend([&seen](const QUrl& u) {
            seen << u;
            return true;
        });
        QVERIFY(LinkOpener::openFolder(dir.path()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Folder not opened"));
        QVERIFY(!LinkOpener::openFolder(file.fileName()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Folder not opened"));
        QVERIFY(!LinkOpener::openFolder(dir.filePath("missing")));
        // One entry only: the script file and the missing path were refused before the backend.
        QCOMPARE(seen, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    }
};

QTEST_MAIN(LinkOpenerTest)
#include "tst_link_opener.moc"
