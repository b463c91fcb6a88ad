/*
 * Exercises the font picker together with its selection list, the grid that arranges the previews
 * and the task that draws them. Previews are drawn on the global thread pool and delivered through
 * the event loop, so tests that look at finished pictures call finishPreviews() first. Layout and
 * drawing are also tested directly, without a picker, to check exact pixel values. The last test
 * renders the widgets into a picture sheet.
 */
#include "font_picker_widget.h"
#include "impl/adaptive_layout_widget_list.h"
#include "impl/draw_font_family_preview_image_task.h"
#include "impl/font_family_preview_widget.h"
#include "impl/select_font_family_widget.h"

#include "fonts/typography.h"
#include "graphics/image_util.h"
#include "mbutton/m_button.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

#include <memory>

using option_widgets_impl::AdaptiveLayoutWidgetList;
using option_widgets_impl::DrawFontFamilyPreviewImageTask;
using option_widgets_impl::FontFamilyPreviewWidget;
using option_widgets_impl::SelectFontFamilyWidget;

namespace {

// Must be among the families that the picker offers when it opens its own selection, or choosing a
// preview fails at the lookup.
const QString kSerif = QStringLiteral("DejaVu Serif");
const QStringList kFamilies{QStringLiteral("DejaVu Sans"), kSerif,
                            QStringLiteral("DejaVu Sans Mono")};

// Returns null for a family that is not listed. The cast is unchecked and relies on the list
// holding nothing but preview widgets.
FontFamilyPreviewWidget* previewOf(SelectFontFamilyWidget* selection, const QString& family)
{
    for (QWidget* widget : selection->list()->widgets()) {
        auto* preview = static_cast<FontFamilyPreviewWidget*>(widget);
        if (preview->family() == family)
            return preview;
    }
    return nullptr;
}

// Every preview task has handed its picture back.
void finishPreviews()
{
    // The order matters: once the tasks have ended, processEvents() can deliver what they queued
    // for this thread.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

class TestFontPickerWidget : public QObject
{
    Q_OBJECT

private slots:
    void labelShowsZoomAndFamilyInTheFamily()
    {
        FontPickerWidget picker;
        QCOMPARE(picker.fontFamily(), QApplication::font().family());
        QCOMPARE(picker.label()->text(), QStringLiteral("100% ") + picker.fontFamily());
        const double base = Typography::pointSizeOf(Typography::instance().inputFont());
        QCOMPARE(Typography::pointSizeOf(picker.label()->font()), base);

        // The spy counts across the whole test: one signal for a new family, none for repeating it
        // and none for a zoom change.
        QSignalSpy changed(&picker, &FontPickerWidget::fontFamilyChanged);
        picker.setFontFamily(kSerif);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(picker.label()->font().family(), kSerif);
        picker.setFontFamily(kSerif);
        QCOMPARE(changed.size(), 1);

        picker.setZoom(150);
        QCOMPARE(picker.label()->text(), QStringLiteral("150% ") + kSerif);
        // Zoom 150 stands for 1.5 times the base size; the factor 1.4 leaves room for rounding.
        QVERIFY(Typography::pointSizeOf(picker.label()->font()) > base * 1.4);
        QCOMPARE(changed.size(), 1);

        // A family name is shown as it is, never as markup.
        const QString marked = QStringLiteral("<b>Bold</b> & <i>Co</i>");
        picker.setFontFamily(marked);
        QCOMPARE(picker.label()->text(), QStringLiteral("150% ") + marked);
        QCOMPARE(picker.label()->textFormat(), Qt::PlainText);
    }

    void columnsFollowTheWidth_data()
    {
        // With previews 160 wide and gaps of 8, n columns need 160 * n + 8 * (n - 1). Four need
        // 664, so 663 holds three and 700 still holds four, as five would need 832. At 2000 the
        // limit of five passed to the list applies, and at 100 one column remains although it does
        // not fit.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("four fit in 700") << 700 << 4;
        QTest::newRow("exactly four") << 664 << 4;
        QTest::newRow("one short of four") << 663 << 3;
        QTest::newRow("at most five") << 2000 << 5;
        QTest::newRow("narrower than one") << 100 << 1;
    }

    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        AdaptiveLayoutWidgetList list(5);
        QList<QWidget*> previews;
        for (int i = 0; i < 12; ++i)
            previews << new FontFamilyPreviewWidget(kFamilies.at(i % 3), &list);
        list.setWidgets(previews);
        // Held once each.
        list.setWidgets(previews.mid(0, 4));
        QCOMPARE(list.widgets().size(), 12);
        QCOMPARE(list.sizeHint().width(), 160 * 5 + 8 * 4);
        list.resize(width, 400);
        // Qt holds back the resize event of a widget that is not shown, so the new width is
        // applied by asking for the layout directly.
        list.relayout();
        QCOMPARE(list.columnCount(), columns);
        auto* grid = qobject_cast<QGridLayout*>(list.layout());
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), columns);
        // Division rounded up: 12 previews in 5 columns give (12 + 4) / 5 = 3 rows, the last one
        // partly filled.
        QCOMPARE(grid->rowCount(), (12 + columns - 1) / columns);
        QCOMPARE(grid->horizontalSpacing(), 8);
    }

    void thePreviewTaskDrawsAtDeviceResolution_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
    }

    // Calls run() in the test's own thread, so the callback has filled the image by the time run()
    // returns and no waiting is needed.
    void thePreviewTaskDrawsAtDeviceResolution()
    {
        QFETCH(int, ratio);
        const QSize size = QSize(160, 32) * ratio;
        QImage received;
        DrawFontFamilyPreviewImageTask task(kSerif, size, Qt::black,
                                            [&received](const QImage& image) { received = image; });
        // The task is a local variable, so it must not be left marked for deletion by a thread
        // pool.
        task.setAutoDelete(false);
        task.run();
        QCOMPARE(received.size(), size);
        QCOMPARE(received.format(), QImage::Format_ARGB32_Premultiplied);
        // The font is half the image height: 16 pixels for 32, and 32 pixels for 64.
        QCOMPARE(DrawFontFamilyPreviewImageTask::font(kSerif, size.height()).pixelSize(),
                 16 * ratio);
        // The name starts at the margin: 9 of 32, 18 of 64.
        const QRect drawn = ImageUtil::contentRect(received);
        QVERIFY(!drawn.isNull());
        // The first painted pixel depends on the glyph's shape and smoothing, so a range is
        // accepted that grows with the ratio: 8 to 11 at ratio 1, 16 to 22 at ratio 2.
        QVERIFY2(drawn.left() >= 9 * ratio - ratio && drawn.left() <= 9 * ratio + 2 * ratio,
                 qPrintable(QString::number(drawn.left())));
        QVERIFY(drawn.top() > 0);
    }

    void choosingAPreviewSetsTheFamilyAndCloses()
    {
        QWidget window;
        auto* picker = new FontPickerWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(picker);
        window.resize(900, 600);
        window.show();
        QSignalSpy changed(picker, &FontPickerWidget::fontFamilyChanged);

        picker->browseButton()->click();
        // A QPointer turns null when its object is destroyed, which lets the test watch the
        // selection go away without holding a dangling pointer.
        QPointer<SelectFontFamilyWidget> selection = picker->selectionWidget();
        QVERIFY(selection);
        QSignalSpy done(selection.data(), &SelectFontFamilyWidget::done);
        FontFamilyPreviewWidget* serif = previewOf(selection, kSerif);
        QVERIFY(serif);
        // Emitting the signal stands in for a mouse click, so the preview need not be scrolled
        // into view.
        emit serif->clicked();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toString(), kSerif);
        // The selection may be destroyed only after control is back in the event loop, so this
        // keeps processing events until the pointer clears.
        QTRY_VERIFY(selection.isNull());
        QCOMPARE(picker->fontFamily(), kSerif);
        QCOMPARE(changed.size(), 1);

        // The family already shown changes nothing.
        picker->browseButton()->click();
        selection = picker->selectionWidget();
        QVERIFY(selection);
        emit previewOf(selection, kSerif)->clicked();
        QTRY_VERIFY(selection.isNull());
        QCOMPARE(changed.size(), 1);
        // Keeps preview tasks started here from running on into the next test.
        finishPreviews();
    }

    // Previews still being drawn when the selection closes drop their pictures.
    void closingWhilePreviewsAreDrawn()
    {
        // Whether a task is still drawing at the moment of deletion is a matter of timing, so
        // several rounds raise the chance of hitting it. Waiting after each deletion gives late
        // pictures the chance to arrive for a widget that no longer exists.
        for (int round = 0; round < 5; ++round) {
            auto* selection = new SelectFontFamilyWidget(false);
            selection->resize(900, 600);
            selection->show();
            QCoreApplication::processEvents();
            delete selection;
            finishPreviews();
        }
        // A preview shown and left open gets its picture.
        SelectFontFamilyWidget selection(kFamilies);
        selection.resize(900, 600);
        selection.show();
        QCoreApplication::processEvents();
        finishPreviews();
        auto* preview = previewOf(&selection, kSerif);
        // The picture is 160 by 32 in logical pixels, scaled to the device: 320 by 64 at ratio 2.
        QCOMPARE(preview->image().size(), QSize(160, 32) * preview->devicePixelRatio());
    }

    // The picker above its selection, light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("font_picker.png"),
            [] { return lightAndDarkSheet([](MPalette* palette) { return render(palette); }); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    static QImage render(MPalette* palette)
    {
        QWidget panel;
        new MPaletteWatcher(palette, &panel);
        panel.setAutoFillBackground(true);
        auto* picker = new FontPickerWidget(&panel);
        picker->setFontFamily(kSerif);
        picker->setZoom(125);
        // A fixed list keeps the picture independent of the fonts installed on the machine.
        auto* selection = new SelectFontFamilyWidget(kFamilies, &panel);
        auto* layout = new QVBoxLayout(&panel);
        layout->addWidget(picker);
        layout->addWidget(selection);
        panel.resize(560, 200);
        panel.show();
        QCoreApplication::processEvents();
        // This grab is thrown away: it paints the panel once before the wait, and the second grab
        // shows the previews with their pictures.
        panel.grab();
        finishPreviews();
        QImage image = panel.grab().toImage();
        // With ratio 1 the logical size equals the pixel size, so a panel rendered at ratio 2
        // counts as twice as large.
        image.setDevicePixelRatio(1);
        return image;
    }
};

QTEST_MAIN(TestFontPickerWidget)
#include "tst_font_picker_widget.moc"
