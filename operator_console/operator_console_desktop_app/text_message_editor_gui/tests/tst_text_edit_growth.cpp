/*
 * Measures how the editor's height follows its text, and checks that the scroll bar appearing past
 * eleven lines neither narrows nor covers the text. The editor sits in a pane with a layout,
 * because its size hints only become a height when a layout acts on them. After a change of text
 * the posted layout requests must therefore be delivered, by settle() or the event loop, before a
 * height is read. Expected heights are worked out from the editor's own font and document margin,
 * so they hold for any font. The pictures show the same editor in light and dark for checking by
 * eye.
 */
#include "editor_fixture.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// An editor at the top of a pane, as the input pane lays it out.
struct LaidOutEditor
{
    // The stretch below the editor takes up the rest of the 700 pixels. Without it the layout
    // would be free to give the editor more height than it asks for, and the height would not show
    // its wish.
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
    // Takes the editor back from the pane, which became its parent through the layout, so that the
    // fixture alone owns it when the members are destroyed.
    ~LaidOutEditor() { f.editor->setParent(nullptr); }

    static void settle()
    {
        // Applying one request can change the editor's height and so post the next. Only layout
        // requests are delivered here; other posted events stay in the queue.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The height the editor should have for this many visual lines, with the margin rounded up to
    // whole pixels above and below. With a font height of 17 and a margin of 4, three lines give
    // 17 * 3 + 2 * 4 = 59.
    int linesHigh(int lines) const
    {
        const int margin = qCeil(f.textEdit->document()->documentMargin());
        return QFontMetrics(f.textEdit->font()).height() * lines + 2 * margin;
    }

    // Declared before the fixture and so destroyed after it.
    QWidget pane;
    EditorFixture f;
};

QString numberedLines(int count, const QString& suffix = QString())
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1%2").arg(i).arg(suffix));
    // No break follows the last line, so the text has exactly as many paragraphs as were asked
    // for.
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
    // The margins of 8 above and below make up the 16; the pane is cut down to the editor instead
    // of keeping its 700 pixels.
    laidOut.pane.resize(300, laidOut.f.editor->height() + 16);
    LaidOutEditor::settle();
    QImage image = laidOut.pane.grab().toImage();
    QPainter painter(&image);
    // A width of 0 gives a pen that is one device pixel wide at any ratio.
    painter.setPen(QPen(palette->accent(), 0));
    // The image still has its device pixel ratio, so the editor's geometry can be used as it is.
    // Half a pixel outwards on each side puts the line around the editor and not over it.
    painter.drawRect(QRectF(laidOut.f.editor->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.end();
    // Only after painting, since the outline above relies on the old ratio.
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
        // The first row starts the sheet, as there is no image yet to put it under.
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
        // The hint asks for exactly one line, but the height checked below is larger: the minimum
        // height wins over the hint.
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
        // Twelve lines are one more than the editor grows to, so the height stops at eleven and
        // the rest has to be reached by scrolling.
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
        // Blocks count from 0, so block 3 is the fourth line. It starts at 3 * 7 = 21, and the
        // selection at 20 takes in the break before it. Without that break, an empty fourth
        // paragraph would remain.
        QTest::keyClick(f.textEdit, Qt::Key_Delete);
        LaidOutEditor::settle();
        QCOMPARE(f.textEdit->document()->blockCount(), 3);
        QCOMPARE(f.editor->height(), laidOut.linesHigh(3));
        QCOMPARE(f.textEdit->verticalScrollBar()->maximum(), 0);
    }

    void wrappedLinesCount()
    {
        LaidOutEditor laidOut(240);
        // This is a single paragraph, so its height can only come from counting wrapped lines. How
        // many there are depends on the font, which is why the test accepts a range.
        laidOut.f.editor->setText(QStringLiteral("word ").repeated(40).trimmed());
        LaidOutEditor::settle();
        QVERIFY(laidOut.f.editor->height() >= laidOut.linesHigh(3));
        QVERIFY(laidOut.f.editor->height() <= laidOut.linesHigh(11));
    }

    void newLineKeyKeepsTheCursorInView()
    {
        LaidOutEditor laidOut;
        auto& f = laidOut.f;
        // The test needs Return to start a new line instead of sending the message, and this
        // setting has to bring that about. Twenty of them give 21 lines, well past the eleven that
        // are shown.
        f.config.m_enterKeyBehavior = EnterKeyBehavior(3);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("x"));
            QTest::keyClick(f.textEdit, Qt::Key_Return);
            LaidOutEditor::settle();
        }
        QCOMPARE(f.editor->height(), laidOut.linesHigh(11));
        // The rectangle is given in viewport coordinates, so it can be compared with the
        // viewport's own rectangle without mapping.
        const QRect cursor = f.textEdit->cursorRect();
        QVERIFY(f.textEdit->viewport()->rect().contains(cursor));
    }

    // A long message typed into a narrow pane, in either direction: the
    // scroll bar lies over the viewport, which never changes its width (laid
    // out beside the bar and widened again, the whole text was laid out twice
    // whenever the bar came, went, or the range changed), also when the pane
    // is hidden and shown again.
    void growingPastElevenLinesNeverNarrowsTheText_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void growingPastElevenLinesNeverNarrowsTheText()
    {
        QFETCH(Qt::LayoutDirection, direction);
        LaidOutEditor laidOut(240);
        auto& f = laidOut.f;
        f.config.m_direction = direction;
        emit f.config.updated();
        QWidget* viewport = f.textEdit->viewport();
        // Counts the resizes that change the width. Changes in height are expected while the
        // editor grows and add 0. The filter returns false, so the viewport still handles the
        // event itself.
        struct WidthChanges : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Resize) {
                    const auto* resize = static_cast<QResizeEvent*>(event);
                    count += resize->size().width() != resize->oldSize().width();
                }
                return false;
            }
        } widthChanges;
        // Installed once the pane is laid out and the direction is set, so the resizes from that
        // stage are not counted.
        viewport->installEventFilter(&widthChanges);
        // The limit of 400 ends the loop even if the editor should never reach eleven lines.
        for (int i = 0; i < 400 && f.editor->height() < laidOut.linesHigh(11); ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("word "));
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 20; ++i) {
            QTest::keyClicks(f.textEdit, QStringLiteral("words "));
            QCoreApplication::processEvents();
        }
        QVERIFY(f.textEdit->verticalScrollBar()->isVisible());
        laidOut.pane.hide();
        QCoreApplication::processEvents();
        laidOut.pane.show();
        LaidOutEditor::settle();
        QCoreApplication::processEvents();
        QCOMPARE(widthChanges.count, 0);
        // The viewport fills the text edit completely, so the bar has to lie on top of it and not
        // beside it.
        QCOMPARE(viewport->geometry(), f.textEdit->rect());
    }

    // The bar takes the mouse over its whole width: no line of the text may
    // lie under it, in either direction, also after the editor was cleared.
    void textKeepsClearOfTheBar_data()
    {
        // Direction and script are tested apart: Latin letters in a right to left editor still run
        // left to right, while Hebrew ones run with it.
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("letter");
        QTest::newRow("left to right") << Qt::LeftToRight << QStringLiteral("i");
        QTest::newRow("right to left, Latin") << Qt::RightToLeft << QStringLiteral("i");
        QTest::newRow("right to left, Hebrew") << Qt::RightToLeft << QStringLiteral("\u05D5");
    }
    void textKeepsClearOfTheBar()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, letter);
        LaidOutEditor laidOut(240);
        auto& f = laidOut.f;
        f.config.m_direction = direction;
        emit f.config.updated();
        f.textEdit->setText(QStringLiteral("sent"));
        f.textEdit->clear();
        // Narrow letters without a space break anywhere, so lines can fill up to within a letter
        // of the limit. An overlap of even a few pixels with the bar would then show.
        f.textEdit->setText(letter.repeated(3000));
        LaidOutEditor::settle();
        QCoreApplication::processEvents();
        QScrollBar* bar = f.textEdit->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QWidget* viewport = f.textEdit->viewport();
        // The bar does not share the viewport's coordinates, so its corner is mapped through the
        // screen.
        const QRect barInViewport(viewport->mapFromGlobal(bar->mapToGlobal(QPoint(0, 0))),
                                  bar->size());
        const int scrolled = bar->value();
        QTextDocument* document = f.textEdit->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QPointF blockAt = document->documentLayout()->blockBoundingRect(block).topLeft() -
                                    QPointF(0, scrolled);
            QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                // The natural rectangle covers only the part of the line that holds text. The full
                // line rectangle could reach under the bar without any letter lying there.
                const QRectF line = layout->lineAt(i).naturalTextRect().translated(blockAt);
                QVERIFY2(!line.intersects(barInViewport),
                         qPrintable(QStringLiteral("line %1 at x %2 to %3, bar at %4 to %5")
                                        .arg(i)
                                        .arg(line.left())
                                        .arg(line.right())
                                        .arg(barInViewport.left())
                                        .arg(barInViewport.right())));
            }
        }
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
