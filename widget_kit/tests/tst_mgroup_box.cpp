/*
 * Checks the group box, whose title row carries a label and a check box that switches the contents
 * on and off. The first tests follow that switch, the default title row and the sizes the title
 * imposes on the box. The others change or replace the palette above the box and read the title's
 * colour back from rendered pixels, as the label has to repaint in the new accent text colour
 * without being told directly.
 */
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "mlabel/m_label.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class MGroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // The children are added after the box is built, so the switch has to reach whatever children
    // exist when it is toggled.
    void switchOffDisablesEveryChildButTheTitle()
    {
        MGroupBox box(QStringLiteral("Log file"));
        auto* layout = new QVBoxLayout(&box);
        auto* first = new QLineEdit(&box);
        auto* second = new MCheckBox(QStringLiteral("Option"), &box);
        layout->addWidget(first);
        layout->addWidget(second);
        QVERIFY(first->isEnabled());
        QSignalSpy boxSpy(&box, &MGroupBox::toggled);
        QSignalSpy titleSpy(box.titleWidget(), &MGroupBoxTitleWidget::toggled);

        box.titleWidget()->checkBox()->setChecked(false);
        QVERIFY(!first->isEnabled());
        QVERIFY(!second->isEnabled());
        // The title row must stay enabled, or the user could not switch the box on again.
        QVERIFY(box.titleWidget()->isEnabled());
        // One change of the check box gives exactly one signal from the title widget and one from
        // the box.
        QCOMPARE(boxSpy.count(), 1);
        QCOMPARE(boxSpy.at(0).at(0).toBool(), false);
        QCOMPARE(titleSpy.count(), 1);

        box.titleWidget()->checkBox()->setChecked(true);
        QVERIFY(first->isEnabled());
    }

    // By default the check box is hidden but checked, so a box without a visible switch has its
    // contents enabled.
    void initialTitleRowIsPlainAndOn()
    {
        MGroupBox box(QStringLiteral("Events"));
        QVERIFY(box.titleWidget()->checkBox()->isHidden());
        QVERIFY(box.titleWidget()->checkBox()->isChecked());
        box.resize(300, 100);
        box.show();
        // The hidden check box takes no room, so the label starts at the left edge.
        QCOMPARE(box.titleWidget()->titleLabel()->x(), 0);
        QCOMPARE(box.titleWidget()->geometry(),
                 QRect(0, 0, 300, box.titleWidget()->sizeHint().height()));
        // The top margin reserves space for the title, so a layout set on the box starts below it.
        // A title 20 high would give a margin of 22.
        QCOMPARE(box.contentsMargins().top(), 2 + box.titleWidget()->sizeHint().height());
    }

    // The layout holds only the line edit and knows nothing of the title, so the box itself has to
    // add the title's width to its size hint.
    void isAtLeastAsWideAsItsTitle()
    {
        MGroupBox box(QStringLiteral("A rather long title for a group of very few controls"));
        auto* layout = new QVBoxLayout(&box);
        layout->addWidget(new QLineEdit(&box));
        QVERIFY(box.sizeHint().width() >= box.titleWidget()->sizeHint().width());
    }

    // The same palette object is changed in place after it was attached, and the title has to
    // follow.
    void paletteChangeRecoloursTheTitle()
    {
        QWidget window;
        MPalette palette;
        palette.setLightPalette(QColor(0x0a73ff));
        MPalettePointer::attach(&palette, &window);
        auto* box = new MGroupBox(QStringLiteral("Display mode"), &window);
        box->resize(300, 60);
        MLabel* title = box->titleWidget()->titleLabel();
        // Fixes the size once, so the two images have equal dimensions and differ only in their
        // pixels.
        title->resize(title->sizeHint());
        const auto textPixels = [title] {
            QImage image(title->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            title->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage light = textPixels();
        palette.setDarkPalette(QColor(0x0a73ff));
        QVERIFY(palette.accentText() != QColor());
        QVERIFY(textPixels() != light);
    }

    // Options pages are built without a parent, under the default light
    // palette, and only later put into their (dark) window.
    void titleBuiltWithoutParentTakesThePaletteOfItsWindow()
    {
        QWidget window;
        MPalette dark;
        dark.setDarkPalette(QColor(0x0a73ff));
        new MPaletteWatcher(&dark, &window);
        auto* page = new QWidget;
        auto* box = new MGroupBox(QStringLiteral("Display mode"), page);
        MLabel* title = box->titleWidget()->titleLabel();
        // If the two colours were equal, the title could keep its old colour and the test would
        // still pass.
        QVERIFY(MPalette::defaultPalette()->accentText() != dark.accentText());

        auto* layout = new QVBoxLayout(&window);
        // The layout gives the page its new parent, the window, and this is the moment when the
        // title can first find the dark palette.
        layout->addWidget(page);
        window.show();
        QCOMPARE(textColour(title).rgba(), dark.accentText().rgba());

        // Later switches of the window's palette reach it too.
        dark.setLightPalette(QColor(0x0a73ff));
        QCOMPARE(textColour(title).rgba(), dark.accentText().rgba());
    }

private:
    // The colour of the title's glyphs: the pixel most unlike the background.
    static QColor textColour(MLabel* title)
    {
        title->resize(title->sizeHint());
        QImage image(title->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        title->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QColor strongest;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = QColor::fromRgba(image.pixel(x, y));
                if (pixel.alpha() == 255)
                    return pixel;
                if (!strongest.isValid() || pixel.alpha() > strongest.alpha())
                    strongest = pixel;
            }
        }
        return strongest;
    }
};

QTEST_MAIN(MGroupBoxTest)
#include "tst_mgroup_box.moc"
