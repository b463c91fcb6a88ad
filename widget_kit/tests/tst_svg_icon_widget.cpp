/*
 * Checks the size and the tint of SvgIconWidget by rendering it on transparency and looking at its
 * strongest pixel. The colour comes from the text levels of the palette found through the widget's
 * parents, and is read again at each paint checked here. Disabling the widget replaces it with a
 * pale grey.
 */
#include "render_util.h"

#include "small_widgets/svg_icon_widget.h"

#include "icons/glyphs.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QTest>

class SvgIconWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutIconPaintsNothing()
    {
        SvgIconWidget widget;
        // An empty widget still claims the room of a 16 px icon.
        QCOMPARE(widget.sizeHint(), QSize(16, 16));
        QCOMPARE(widget.minimumSizeHint(), QSize(16, 16));
        widget.resize(24, 24);
        QCOMPARE(strongestPixel(renderOnTransparent(&widget)).alpha(), 0);
    }

    void iconTakesTheTextLevel()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QWidget owner;
        // Attached to the owner and not to the widget, so the icon has to find the palette through
        // its parent.
        MPalettePointer::attach(&dark, &owner);
        auto* widget = new SvgIconWidget(&owner);
        widget->setIcon(Glyphs::settings());
        widget->resize(24, 24);
        widget->setContrastLevel(2);
        const QColor expected = dark.text(2);
        QColor strongest = strongestPixel(renderOnTransparent(widget));
        QCOMPARE(strongest.rgb(), expected.rgb());
        QVERIFY(qAbs(strongest.alpha() - expected.alpha()) <= 2);

        // A palette switch re-tints at the next paint.
        dark.setLightPalette(QColor(0x808080));
        strongest = strongestPixel(renderOnTransparent(widget));
        QCOMPARE(strongest.rgb(), dark.text(2).rgb());
    }

    void disabledIsPaleGrey()
    {
        SvgIconWidget widget;
        widget.setIcon(Glyphs::settings());
        widget.resize(24, 24);
        widget.setEnabled(false);
        // The expected values follow from black ink: halfway from 0 to 255 is about 128, and 40 %
        // of 255 is 102.
        const QColor disabled = strongestPixel(renderOnTransparent(&widget));
        // Black ink halfway to white, at 40 % of its opacity.
        QVERIFY2(qAbs(disabled.red() - 128) <= 2, qPrintable(disabled.name(QColor::HexArgb)));
        QCOMPARE(disabled.red(), disabled.green());
        QCOMPARE(disabled.green(), disabled.blue());
        QVERIFY2(qAbs(disabled.alpha() - 102) <= 2, qPrintable(disabled.name(QColor::HexArgb)));

        widget.setEnabled(true);
        const QColor enabled = strongestPixel(renderOnTransparent(&widget));
        // Enabling must bring back the text colour in full. Level 0 applies because no contrast
        // level was set.
        QCOMPARE(enabled.rgb(), MPalette::forObject(&widget)->text(0).rgb());
    }
};

QTEST_MAIN(SvgIconWidgetTest)
#include "tst_svg_icon_widget.moc"
