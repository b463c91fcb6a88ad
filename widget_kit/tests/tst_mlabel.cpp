/*
 * Checks the text label: its change signal, eliding, word wrapping with cached heights, colours,
 * clicking and font changes. Expected sizes are computed from QFontMetrics of the label's own
 * font, so they hold for whatever font the machine supplies. Colours and the ellipsis are judged
 * from the label rendered on a transparent image, where alpha tells ink from background.
 */
#include "render_util.h"

#include "mlabel/m_label.h"

#include "palette/m_palette.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The threshold of 40 out of 255 leaves out the faint pixels that antialiasing puts around a
// glyph.
bool inked(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha() > 40;
}

} // namespace

class MLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // Only a real change emits. Clearing counts as a change when there was text, but not on a
    // label already cleared or one that never had any.
    void unchangedTextIsSilent()
    {
        MLabel label(QStringLiteral("Hello"));
        QSignalSpy changed(&label, &MLabel::textChanged);
        label.setText(QStringLiteral("Hello"));
        QCOMPARE(changed.count(), 0);
        label.setText(QStringLiteral("World"));
        QCOMPARE(changed.count(), 1);
        label.clear();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(label.text(), QString());
        label.clear();
        QCOMPARE(changed.count(), 2);
        MLabel empty;
        QSignalSpy emptyChanged(&empty, &MLabel::textChanged);
        empty.clear();
        QCOMPARE(emptyChanged.count(), 0);
    }

    // Finds the ellipsis by its shape: letters leave ink at half their height, dots only near the
    // baseline.
    void elidedLabelEndsInAnEllipsis()
    {
        // Capitals only: the dots are the only ink near the baseline alone.
        const QString text = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
        MLabel label(text);
        label.setElided(true);
        const QFontMetrics metrics(label.font());
        // Makes sure that the text cannot fit into the 120 pixels given below, whatever the font.
        QVERIFY(metrics.horizontalAdvance(text) > 150);
        label.resize(120, metrics.height());
        const QImage image = renderOnTransparent(&label);
        // The row through the middle of the capitals, counted from the top. An ascent of 12 and a
        // cap height of 9 give 12 - 4 = 8.
        const int capRow = metrics.ascent() - metrics.capHeight() / 2;

        // After the scan, lastLetter is the rightmost column with ink in that row and lastInk the
        // rightmost with ink in any row. The gap between them is the ellipsis.
        int lastLetter = -1;
        int lastInk = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (inked(image, x, capRow))
                lastLetter = x;
            for (int y = 0; y < image.height(); ++y) {
                if (inked(image, x, y))
                    lastInk = x;
            }
        }
        QVERIFY(lastLetter > 60);
        // The dots follow the letters and end within the ellipsis width.
        QVERIFY(lastInk > lastLetter + 2);
        QVERIFY(lastInk - lastLetter <= metrics.horizontalAdvance(QStringLiteral("...")) + 2);
        QVERIFY(lastInk < 120);
        for (int x = lastLetter + 2; x <= lastInk; ++x)
            QVERIFY2(!inked(image, x, capRow), qPrintable(QString::number(x)));

        // An elided label may shrink until only the ellipsis is left.
        QCOMPARE(label.minimumSizeHint().width(), metrics.horizontalAdvance(QStringLiteral("...")));
    }

    // A line may also break after the hyphen, so "well-known" counts as two words and the minimum
    // width is smaller than the whole of it.
    void wrappedMinimumWidthIsTheLongestWord()
    {
        MLabel label(QStringLiteral("a well-known word"));
        label.setWordWrap(true);
        const QFontMetrics metrics(label.font());
        QCOMPARE(label.minimumSizeHint().width(),
                 std::max(metrics.horizontalAdvance(QStringLiteral("known")),
                          metrics.horizontalAdvance(QStringLiteral("well"))));
        QVERIFY(label.minimumSizeHint().width() <
                metrics.horizontalAdvance(QStringLiteral("well-known")));
        QVERIFY(label.hasHeightForWidth());
        // The size hint, unlike the minimum, is that of the unwrapped text: one line high and as
        // wide as the full string.
        QCOMPARE(label.sizeHint().height(), metrics.height());
        QCOMPARE(label.sizeHint().width(),
                 int(std::ceil(metrics.horizontalAdvance(QStringLiteral("a well-known word")))));
    }

    // Follows the cache through heightForWidthLayoutCount, which grows only when the text is
    // really laid out. Three different widths cost three layouts, and asking for them again costs
    // none.
    void heightForWidthIsCachedForThreeWidths()
    {
        MLabel label(QStringLiteral("Some words that wrap over a few lines when narrow"));
        label.setWordWrap(true);
        const int lineHeight = QFontMetrics(label.font()).height();
        const int narrow = label.heightForWidth(60);
        QVERIFY(narrow > 2 * lineHeight);
        QCOMPARE(label.heightForWidth(10000), lineHeight);
        label.heightForWidth(150);
        QCOMPARE(label.heightForWidthLayoutCount(), 3);
        for (int round = 0; round < 3; ++round) {
            for (int width : {60, 10000, 150})
                label.heightForWidth(width);
        }
        QCOMPARE(label.heightForWidthLayoutCount(), 3);
        // A fourth width evicts the least recently asked, 60.
        label.heightForWidth(200);
        // Width 200 replaced 60, so 150 and 10000 are still answered from the cache below. Asking
        // for 60 again costs the fifth layout and must give the same height as before.
        QCOMPARE(label.heightForWidthLayoutCount(), 4);
        label.heightForWidth(150);
        label.heightForWidth(10000);
        QCOMPARE(label.heightForWidthLayoutCount(), 4);
        QCOMPARE(label.heightForWidth(60), narrow);
        QCOMPARE(label.heightForWidthLayoutCount(), 5);
        // A new text forgets every answer.
        label.setText(QStringLiteral("Other words"));
        // 150 was cached for the old text, so a sixth layout proves that setText emptied the
        // cache.
        label.heightForWidth(150);
        QCOMPARE(label.heightForWidthLayoutCount(), 6);
    }

    // The grey replaces even a text colour that was set explicitly. Red is checked first, to show
    // that it was in use while the label was enabled.
    void disabledLabelIsGreyAtAlpha96()
    {
        MLabel label(QStringLiteral("Disabled text"));
        label.setTextColor(Qt::red);
        label.resize(label.sizeHint());
        const QColor enabled = strongestPixel(renderOnTransparent(&label));
        QCOMPARE(enabled.rgb(), QColor(Qt::red).rgb());
        label.setEnabled(false);
        const QColor disabled = strongestPixel(renderOnTransparent(&label));
        // One step of tolerance allows for rounding when the colour is blended into the image.
        QVERIFY2(qAbs(disabled.alpha() - 96) <= 1, qPrintable(disabled.name(QColor::HexArgb)));
        QCOMPARE(disabled.red(), disabled.green());
        QCOMPARE(disabled.green(), disabled.blue());
    }

    // Compares only the alpha of the strongest pixel with the palette's level 3 text colour, with
    // a tolerance of 2.
    void colourFollowsTheContrastLevel()
    {
        MLabel label(QStringLiteral("Faint"));
        label.resize(label.sizeHint());
        label.setContrastLevel(3);
        const QColor expected = MPalette::forObject(&label)->text(3);
        QVERIFY(qAbs(strongestPixel(renderOnTransparent(&label)).alpha() - expected.alpha()) <= 2);
    }

    // Being clickable brings three things together: the hand cursor, the palette's link colour and
    // the clicked signal. Switching it off must restore the arrow and silence the signal, so the
    // count stays at 1 after the second click.
    void clickableLabel()
    {
        MLabel label(QStringLiteral("Open"));
        label.resize(label.sizeHint());
        label.setClickable(true);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        const QColor link = MPalette::forObject(&label)->link();
        QCOMPARE(strongestPixel(renderOnTransparent(&label)).rgb(), link.rgb());
        QSignalSpy clicked(&label, &MLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(clicked.count(), 1);
        label.setClickable(false);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(clicked.count(), 1);
    }

    // The minimum height has to follow setFont by itself, with no new text or resize. Doubling the
    // size makes the expected height clearly different from that of the starting font.
    void fontChangeSetsTheMinimumHeight()
    {
        MLabel label(QStringLiteral("Text"));
        QFont big = label.font();
        big.setPointSizeF(big.pointSizeF() * 2);
        label.setFont(big);
        QCOMPARE(label.minimumHeight(), QFontMetrics(big).height());
        QCOMPARE(label.sizeHint().height(), QFontMetrics(big).height());
    }
};

QTEST_MAIN(MLabelTest)
#include "tst_mlabel.moc"
