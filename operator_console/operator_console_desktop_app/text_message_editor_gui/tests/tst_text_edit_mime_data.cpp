/*
 * Hands MIME data to the text field of a message editor and checks where it goes: local files and
 * images leave as signals without touching the text, while text, markup and web links are inserted
 * as plain text. Many tests call canInsertFromMimeData() and insertFromMimeData() directly, others
 * go through the paste key or a drop, and two call LocalFiles::collectFiles() alone. init() makes
 * a new temporary folder before each run, and the tests that need files fill it first. Expected
 * log entries such as "image(40)" depend on the data built by the helpers at the top.
 */
#include "editor_fixture.h"
#include "impl/local_files.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using text_message_editor_gui_impl::LocalFiles;

namespace {

// Creates missing parent folders too, so callers can name a nested path at once. A failing QVERIFY
// returns from this helper alone: the test is marked as failed, but the caller runs on.
void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// 60 files, 20 at the top and 20 in each of two sub-folders.
void writeSixtyFiles(const QString& folder)
{
    for (int i = 0; i < 20; ++i) {
        writeFile(QStringLiteral("%1/top%2.txt").arg(folder).arg(i));
        writeFile(QStringLiteral("%1/a/a%2.txt").arg(folder).arg(i));
        writeFile(QStringLiteral("%1/a/b/b%2.txt").arg(folder).arg(i));
    }
}

// The caller owns the result. Tests keep it in a unique_ptr, except where the clipboard takes it
// over in setMimeData().
QMimeData* urlData(const QStringList& paths, const QString& text = QString())
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    // The check is for null, not for empty, so an empty string that is not null would still be set
    // as text.
    if (!text.isNull())
        data->setText(text);
    return data;
}

QImage screenshot()
{
    // The width of 40 is the number in the expected log entry "image(40)", so the two have to
    // change together.
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

class TstTextEditMimeData : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and each data row. Replacing the pointer destroys the previous
        // QTemporaryDir, which deletes its folder with the files in it.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_root = m_folder->path();
    }

    void pastedFilesAreSentNotInserted_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<int>("files");

        QTest::newRow("a copied file") << QStringList{"one/file.txt"} << 1;
        // The folder holds 60 files but may contribute at most 50.
        QTest::newRow("a folder of 60 files in sub-folders") << QStringList{"sixty"} << 50;
        // The limit counts for each dropped folder, not for the whole drop: 50 + 50 = 100.
        QTest::newRow("two such folders") << QStringList{"sixty", "sixty2"} << 100;
        QTest::newRow("a file and a vanished one") << QStringList{"one/file.txt", "gone.txt"} << 1;
        // A count of 0 means that no signal is sent at all, not one with an empty list.
        QTest::newRow("an empty folder") << QStringList{"empty"} << 0;
        QTest::newRow("a folder of hidden files") << QStringList{"hidden"} << 0;
        // Counts a.txt and inner/b.txt once each; the link inside must add nothing.
        QTest::newRow("a folder linking to itself") << QStringList{"loop"} << 2;
    }

    void pastedFilesAreSentNotInserted()
    {
        QFETCH(QStringList, dropped);
        QFETCH(int, files);
        // The whole tree is built for each row, whichever part the row drops. "gone.txt" is left
        // out, which makes it the vanished file.
        writeFile(m_root + "/one/file.txt");
        writeSixtyFiles(m_root + "/sixty");
        writeSixtyFiles(m_root + "/sixty2");
        QDir(m_root).mkpath("empty");
        writeFile(m_root + "/hidden/.secret");
        writeFile(m_root + "/hidden/.cache/data");
        writeFile(m_root + "/loop/a.txt");
        writeFile(m_root + "/loop/inner/b.txt");
        // The link "back" lies inside the folder it points to. Following it would find the same
        // files again under ever longer paths.
        QVERIFY(QFile::link(m_root + "/loop", m_root + "/loop/inner/back"));
        QStringList paths;
        for (const QString& name : dropped)
            paths.append(m_root + "/" + name);

        EditorFixture f;
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendFiles);
        // The text beside the URLs must not slip into the editor when the files are sent, which
        // the isEmpty() check below would show.
        const std::unique_ptr<QMimeData> data(urlData(paths, QStringLiteral("as text")));
        QVERIFY(f.textEdit->canInsertFromMimeData(data.get()));
        f.textEdit->insertFromMimeData(data.get());

        QVERIFY(f.editor->isEmpty());
        QVERIFY(!f.editor->isUndoAvailable());
        // All dropped items share one signal, so two folders also give a size of 1.
        QCOMPARE(sent.size(), files > 0 ? 1 : 0);
        // Without a signal there is no sent.at(0) to read below.
        if (files == 0)
            return;
        const QStringList sentPaths = sent.at(0).at(0).toStringList();
        QCOMPARE(sentPaths.size(), files);
        // A set drops duplicates, so equal sizes prove that no path was sent twice.
        QCOMPARE(QSet<QString>(sentPaths.begin(), sentPaths.end()).size(), files);
        for (const QString& path : sentPaths) {
            QVERIFY2(QFileInfo(path).isAbsolute() && QFileInfo(path).isFile(), qPrintable(path));
            // A file reached through the link in the "loop" folder would have this part in its
            // path.
            QVERIFY2(!path.contains("/back/"), qPrintable(path));
        }
        if (dropped.first() == "one/file.txt")
            QCOMPARE(sentPaths.first(), QFileInfo(m_root + "/one/file.txt").absoluteFilePath());
    }

    void theLimitHoldsPerFolder()
    {
        writeSixtyFiles(m_root + "/sixty");
        // A limit far above 60 shows that the search reaches both sub-folders, so smaller results
        // come from the limit and not from files being missed.
        const QFileInfoList all = LocalFiles::collectFiles(QFileInfo(m_root + "/sixty"), 1000);
        QCOMPARE(all.size(), 60);
        // Each of the three levels has 20 files, so a limit applied level by level would let all
        // 60 through. Getting 30 shows that it runs on across sub-folders.
        QCOMPARE(LocalFiles::collectFiles(QFileInfo(m_root + "/sixty"), 30).size(), 30);
        // Zero means no files, not "without limit".
        QVERIFY(LocalFiles::collectFiles(QFileInfo(m_root + "/sixty"), 0).isEmpty());
    }

    void deepFoldersEnd()
    {
        QString path = m_root + "/deep";
        // Puts one f.txt on each level and goes deeper than the search may: MaxFolderDepth + 5
        // levels in all.
        for (int i = 0; i < LocalFiles::MaxFolderDepth + 5; ++i) {
            writeFile(path + "/f.txt");
            path += "/d";
        }
        const QFileInfoList found = LocalFiles::collectFiles(QFileInfo(m_root + "/deep"), 1000);
        // The starting folder is depth 0, so the files from depth 0 to MaxFolderDepth are found
        // and the four deepest are not. The limit of 1000 must stay above this number, or it would
        // end the search first.
        QCOMPARE(found.size(), LocalFiles::MaxFolderDepth + 1);
    }

    void filesRefusedBlockTheirText()
    {
        writeFile(m_root + "/file.txt");
        EditorFixture f;
        f.config.m_filesAndImagesAccepted = false;
        EditorSignalLog log(f.editor.get());
        // The data offers text as well. Refusing the files must not turn into inserting that text
        // instead.
        const std::unique_ptr<QMimeData> data(urlData({m_root + "/file.txt"}, "text"));
        QVERIFY(!f.textEdit->canInsertFromMimeData(data.get()));
        // Called despite the refusal above, because insertFromMimeData() has to apply the rule by
        // itself too.
        f.textEdit->insertFromMimeData(data.get());
        QVERIFY(f.editor->isEmpty());
        QVERIFY(log.entries.isEmpty());
    }

    void aPastedScreenshotIsSentOnce()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QMimeData data;
        data.setImageData(screenshot());
        QVERIFY(f.textEdit->canInsertFromMimeData(&data));
        f.textEdit->insertFromMimeData(&data);
        // Comparing the whole log shows that the image was reported once and that no other entry
        // came with it.
        QCOMPARE(log.entries, QStringList{"image(40)"});
        QVERIFY(f.editor->isEmpty());

        // The setting changes on a living editor and must count for the next call. The log then
        // stays at its one entry.
        f.config.m_filesAndImagesAccepted = false;
        QVERIFY(!f.textEdit->canInsertFromMimeData(&data));
        f.textEdit->insertFromMimeData(&data);
        QCOMPARE(log.entries.size(), 1);
    }

    void textWinsOverAnImage()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QMimeData data;
        data.setImageData(screenshot());
        data.setText(QStringLiteral("caption"));
        // With both kinds present the text is inserted and the image is dropped, not sent
        // alongside.
        f.textEdit->insertFromMimeData(&data);
        QCOMPARE(f.editor->messageText(), QStringLiteral("caption"));
        QVERIFY(log.only({"image(40)"}).isEmpty());
    }

    void markupArrivesAsPlainText_data()
    {
        QTest::addColumn<bool>("withPlainText");
        QTest::newRow("markup and its text") << true;
        QTest::newRow("markup only") << false;
    }

    void markupArrivesAsPlainText()
    {
        QFETCH(bool, withPlainText);
        EditorFixture f;
        QMimeData data;
        // Bold, italics, an entity and an emoticon code in one piece. Both rows expect the same
        // message, whether the plain text is supplied or has to be taken from the markup.
        data.setHtml(QStringLiteral("<p><b>Lamp</b> &amp; <i>shade</i> :)</p>"));
        if (withPlainText)
            data.setText(QStringLiteral("Lamp & shade :)"));
        QVERIFY(f.textEdit->canInsertFromMimeData(&data));
        f.textEdit->insertFromMimeData(&data);
        QCOMPARE(f.editor->messageText(), QStringLiteral("Lamp & shade :)"));
        // The code became an emoticon, and every character has the plain format.
        QCOMPARE(f.textEdit->document()->toRawText().count(QChar::ObjectReplacementCharacter), 1);
        QTextCursor probe(f.textEdit->document());
        // charFormat() describes the character before the cursor, here the "a" of "Lamp", which is
        // bold in the markup.
        probe.setPosition(2);
        QVERIFY(!probe.charFormat().font().bold());
    }

    void markupBringsNoPictureOrLink()
    {
        EditorFixture f;
        QMimeData data;
        // Reading /dev/zero never ends, so a stylesheet that was really loaded would hang the test
        // instead of going unnoticed.
        data.setHtml(QStringLiteral(
            "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"file:///dev/zero\">"
            "</head><body><p>Lamp<img src=\"file:///etc/hostname\">shade "
            "<a href=\"javascript:run()\">here</a></p></body></html>"));
        f.textEdit->insertFromMimeData(&data);
        // The picture vanishes without leaving a gap, which joins "Lamp" and "shade".
        QCOMPARE(f.editor->messageText(), QStringLiteral("Lampshade here"));
        // An inserted picture would show up as one of these characters.
        QCOMPARE(f.textEdit->document()->toRawText().count(QChar::ObjectReplacementCharacter), 0);
        QTextCursor probe(f.textEdit->document());
        // The link text "here" starts at 10, so position 12 looks at its second letter.
        probe.setPosition(12);
        QVERIFY(!probe.charFormat().isAnchor());
    }

    void textOverASelectionIsOneUndoStep()
    {
        EditorFixture f;
        f.editor->setText(QStringLiteral("the old lamp"));
        // Selects "old", the characters 4 to 6.
        f.select(4, 7);
        QMimeData data;
        data.setText(QStringLiteral("new brass"));
        f.textEdit->insertFromMimeData(&data);
        QCOMPARE(f.editor->messageText(), QStringLiteral("the new brass lamp"));
        // Removing "old" and inserting "new brass" must be undone together, otherwise the first
        // undo would stop at a text with neither.
        f.editor->undo();
        QCOMPARE(f.editor->messageText(), QStringLiteral("the old lamp"));
        QVERIFY(!f.editor->isUndoAvailable());
    }

    void nothingUsableIsIgnored()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QMimeData data;
        data.setData(QStringLiteral("application/octet-stream"), "bytes");
        QVERIFY(!f.textEdit->canInsertFromMimeData(&data));
        f.textEdit->insertFromMimeData(&data);
        QVERIFY(log.entries.isEmpty());
    }

    void aWebLinkArrivesAsText()
    {
        EditorFixture f;
        EditorSignalLog log(f.editor.get());
        QMimeData data;
        // The URL is not a local file, so it is inserted as text even though its name ends like a
        // picture's.
        data.setUrls({QUrl(QStringLiteral("https://lamps.example/a.png"))});
        QVERIFY(f.textEdit->canInsertFromMimeData(&data));
        f.textEdit->insertFromMimeData(&data);
        QCOMPARE(f.editor->messageText(), QStringLiteral("https://lamps.example/a.png"));
        QVERIFY(log.only({"files(1)"}).isEmpty());
    }

    void thePasteKeyGoesThroughTheSameRules()
    {
        writeFile(m_root + "/file.txt");
        EditorFixture f;
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendFiles);
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(urlData({m_root + "/file.txt"}, "as text"));
        QTest::keySequence(f.textEdit, QKeySequence(QKeySequence::Paste));
        QCOMPARE(sent.size(), 1);
        QVERIFY(f.editor->isEmpty());

        QGuiApplication::clipboard()->setText(QStringLiteral("plain :)"));
        QTest::keySequence(f.textEdit, QKeySequence(QKeySequence::Paste));
        QCOMPARE(f.editor->messageText(), QStringLiteral("plain :)"));
        // The second paste holds text alone, so the count stays at the one signal from the first.
        QCOMPARE(sent.size(), 1);
    }

    void aDroppedFolderIsSent()
    {
        writeSixtyFiles(m_root + "/sixty");
        EditorFixture f;
        // The editor needs a size and has to be shown so that the drop point (20, 10) lies inside
        // the viewport.
        f.editor->resize(300, 100);
        f.editor->show();
        QSignalSpy sent(f.editor.get(), &TextMessageEditor::sendFiles);
        const std::unique_ptr<QMimeData> data(urlData({m_root + "/sixty"}));
        const QPoint point(20, 10);
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // A scroll area gets its drag and drop events through the viewport, so they are sent there
        // and not to the text field. In a real drag Qt delivers the drop only after the enter
        // event was accepted. The events do not own the data, which has to outlive both.
        QCoreApplication::sendEvent(f.textEdit->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.textEdit->viewport(), &drop);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(0).toStringList().size(), 50);
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Path of m_folder without a slash at the end, so tests add "/" themselves. It holds until
    // init() replaces the folder.
    QString m_root;
};

QTEST_MAIN(TstTextEditMimeData)
#include "tst_text_edit_mime_data.moc"
