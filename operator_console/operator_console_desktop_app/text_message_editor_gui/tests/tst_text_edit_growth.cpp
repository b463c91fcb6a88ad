#include "editor_fixture.h"
#include "event_counter.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// An editor at the top of a pane, as the input pane lays it out.
struct LaidOutEditor
{
    explicit LaidOutEditor(int width = 320)
    {
        auto* layout = new QVBoxLayout(&pane);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->addWidget(f.editor.get());
        layout->addStretch();
        pane.resize(width, 700);
        pane.show();
        settle();
    }
    ~LaidOutEditor() { f.editor->setParent(nullptr); }

    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    int linesHigh(int lines) const
    {
        const int margin = qCeil(f.textEdit->document()->documentMargin());
        return QFontMetrics(f.textEdit->font()).height() * lines + 2 * margin;
    }

    QWidget pane;
    EditorFixture f;
};

QString numberedLines(int count, const QString& suffix = QString())
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1%2").arg(i).arg(suffix));
    return lines.join(u'\n');
}

// The editor's bounds are outlined, so its height can be checked by eye.
QImage editorPicture(int lines, MPalette* palette)
{
    LaidOutEditor laidOut(300);
    new MPaletteWatcher(palette, &laidOut.pane);
    laidOut.pane.setAutoFillBackground(true);
    if (lines == 1)
        laidOut.f.editor->setText(QStringLiteral("Hello :) the lamp ships today ;)"));
    else
        laidOut.f.editor->setText(numberedLines(lines, QStringLiteral(" thanks :D")));
    LaidOutEditor::settle();
    laidOut.pane.resize(300, laidOut.f.editor->height() + 16);
    LaidOutEditor::settle();
    QImage image = laidOut.pane.grab().toImage();
    QPainter painter(&image);
    painter.setPen(QPen(palette->accent(), 0));
    painter.drawRect(QRectF(laidOut.f.editor->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

// One line, eleven lines, and fourteen scrolled to the end.
QImage editorSheet()
{
    QImage result;
    for (int lines : {1, 11, 14}) {
        const QImage row =
            lightAndDarkSheet([lines](MPalette* palette) { return editorPicture(lines, palette); });
        result = result.isNull() ? row : oneAboveTheOther(result, row);
    }
    return result;
}

} // namespace

class TstTextEditGrowth : public QObject
{
    Q_OBJECT

private slots:
    void oneLineToStartWith()
    {
        LaidOutEditor laidOut;
        QCOMPARE(laidOut.f.editor->minimumSizeHint().width(), 200);
        QCOMPARE(laidOut.f.editor->sizeHint().height(), laidOut.linesHigh(1));
        // The minimum is a little more than one line.
        QVERIFY(laidOut.f.editor->height() > laidOut.linesHigh(1));
        QVERIFY(laidOut.f.editor->height() < laidOut.linesHigh(2));
    }

    void growsToElevenLinesThenScrolls()
    {
        LaidOutEditor laidOut;
        auto& f = laidOut.f;
        f.editor->setText(numberedLines(5));
        LaidOutEditor::settle();
        QCOMPARE(f.editor->height(), laidOut.linesHigh(5));
        QCOMPARE(f.textEdit->verticalScrollBar()->maximum(), 0);

        f.editor->setText(numberedLines(12));
        LaidOutEditor::settle();
        QCOMPARE(f.editor->height(), laidOut.linesHigh(11));
        QCOMPARE(f.textEdit->height(), f.editor->height());
        QVERIFY(f.textEdit->verticalScrollBar()->maximum() > 0);
        QVERIFY(f.textEdit->verticalScrollBar()->isVisible());
        // The cursor's line, the last, is in view.
        QCOMPARE(f.textEdit->verticalScrollBar()->value(),
                 f.textEdit->verticalScrollBar()->maximum());

        // Deleting lines shrinks it again.
        f.select(f.textEdit->document()->findBlockByNumber(3).position() - 1,
                 f.textEdit->document()->characterCount() - 1);
        QTest::keyClick(f.textEdit, Qt::Key_Delete);
        LaidOutEditor::settle();
        QCOMPARE(f.textEdit->document()->blockCount(), 3);
        QCOMPARE(f.editor->height(), laidOut.linesHigh(3));
        QCOMPARE(f.textEdit->verticalScrollBar()->maximum(), 0);
    }

    void wrappedLinesCount()
    {
        LaidOutEditor laidOut(240);
        laidOut.f.editor->setText(QStringLiteral("word ").repeated(40).trimmed());
        LaidOutEditor::settle();
        QVERIFY(laidOut.f.editor->height() >= laidOut.linesHigh(3));
        QVERIFY(laidOut.f.editor->height() <= laidOut.linesHigh(11));
    }

    void newLineKeyKeepsTheCursorInView()
    {
        LaidOutEditor laidOut;
        auto& f = laidOut.f;
        f.config.m_enterKeyBehavior = EnterKeyBehavior(3);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("x"));
            QTest::keyClick(f.textEdit, Qt::Key_Return);
            LaidOutEditor::settle();
        }
        QCOMPARE(f.editor->height(), laidOut.linesHigh(11));
        const QRect cursor = f.textEdit->cursorRect();
        QVERIFY(f.textEdit->viewport()->rect().contains(cursor));
    }

    // A long message typed past the editor's eleven lines: the scroll bar
    // lies over the text, and the text keeps its width (laid out beside the
    // bar and widened again, the whole text was laid out twice whenever a
    // line came or went).
    void typingPastTheBottomKeepsTheViewportWidth()
    {
        LaidOutEditor laidOut(240);
        auto& f = laidOut.f;
        QScrollBar* bar = f.textEdit->verticalScrollBar();
        // The bar comes and goes while the editor grows, and stays from the
        // twelfth line on.
        for (int i = 0; i < 400 && f.editor->height() < laidOut.linesHigh(11); ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("word "));
            QCoreApplication::processEvents();
        }
        QTest::keyClicks(f.textEdit, QStringLiteral("word ").repeated(20));
        QCoreApplication::processEvents();
        QVERIFY(bar->isVisible());
        QWidget* viewport = f.textEdit->viewport();
        QCOMPARE(viewport->width(), f.textEdit->width());
        EventCounter counter(QEvent::Resize);
        viewport->installEventFilter(&counter);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("words "));
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.count, 0);
        QCOMPARE(viewport->width(), f.textEdit->width());
    }

    void pictures()
    {
        const QString problem = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("text_message_editor.png"), &editorSheet);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TstTextEditGrowth)
#include "tst_text_edit_growth.moc"
