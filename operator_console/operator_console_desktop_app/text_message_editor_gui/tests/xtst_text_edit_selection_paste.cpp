/*
 * Checks that a middle click pastes only the text of an X11 selection that also offers a file URL
 * and, in one row, a picture. The text must arrive in the editor without a sendFiles or sendImage
 * signal. The same data then goes straight to insertFromMimeData, which must send the file and
 * leave the editor empty.
 */
#include "editor_fixture.h"
#include "generous_wait.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The X11 selection holds whatever another program has selected; a middle
// click pastes it.
class TstTextEditSelectionPaste : public QObject
{
    Q_OBJECT

private slots:
    void aMiddleClickPastesTextOnly_data()
    {
        QTest::addColumn<bool>("withImage");
        QTest::newRow("file URLs and their paths") << false;
        QTest::newRow("file URLs, their paths and a picture") << true;
    }

    void aMiddleClickPastesTextOnly()
    {
        QFETCH(bool, withImage);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // On a platform plugin without a selection clipboard the test fails here; it is not
        // skipped.
        QVERIFY(clipboard->supportsSelection());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("price list.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        EditorFixture f;
        f.editor->resize(300, 100);
        f.editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.editor.get(), generousWaitMs));
        QSignalSpy files(f.editor.get(), &TextMessageEditor::sendFiles);
        QSignalSpy images(f.editor.get(), &TextMessageEditor::sendImage);
        // Has no parent and is not deleted here: setMimeData hands it to the clipboard.
        auto* selection = new QMimeData;
        selection->setUrls({QUrl::fromLocalFile(path)});
        selection->setText(path);
        if (withImage) {
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(Qt::red);
            selection->setImageData(image);
        }
        clipboard->setMimeData(selection, QClipboard::Selection);

        // The click goes to the viewport, the child widget in which a scroll area receives its
        // mouse events.
        QTest::mouseClick(f.textEdit->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));

        QCOMPARE(f.editor->messageText(), path);
        QCOMPARE(files.size(), 0);
        QCOMPARE(images.size(), 0);

        // The same data pasted on purpose sends the file.
        f.editor->clear();
        f.textEdit->insertFromMimeData(clipboard->mimeData(QClipboard::Selection));
        // The spy counts from before the click, so one signal in total belongs to this second
        // paste.
        QCOMPARE(files.size(), 1);
        QVERIFY(f.editor->isEmpty());
    }
};

QTEST_MAIN(TstTextEditSelectionPaste)
#include "xtst_text_edit_selection_paste.moc"
