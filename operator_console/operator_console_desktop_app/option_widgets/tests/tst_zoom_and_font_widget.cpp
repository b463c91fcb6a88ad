/*
 * Drives the zoom and font controls through buttons, setters and the embedded picker, and counts
 * changed() for each step. A fresh widget starts at zoom 100 with the default font, and the
 * expected counts build on that. Where a test needs another starting value, it sets it before
 * creating the spy or counts its signal as well.
 */
#include "font_picker_widget.h"
#include "zoom_and_font_widget.h"

#include "mbutton/m_button.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestZoomAndFontWidget : public QObject
{
    Q_OBJECT

private slots:
    void zoomButtonsStepThroughTheList_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<int>("expected");
        // 95 is not a step itself, so these two rows show that a click moves to the nearest step
        // on either side.
        QTest::newRow("95 in") << 95 << true << 100;
        QTest::newRow("95 out") << 95 << false << 90;
        QTest::newRow("100 in") << 100 << true << 110;
        QTest::newRow("100 out") << 100 << false << 90;
        QTest::newRow("250 in") << 250 << true << 300;
        QTest::newRow("80 out") << 80 << false << 75;
        QTest::newRow("300 in does nothing") << 300 << true << 300;
        QTest::newRow("75 out does nothing") << 75 << false << 75;
    }

    void zoomButtonsStepThroughTheList()
    {
        QFETCH(int, start);
        QFETCH(bool, zoomIn);
        QFETCH(int, expected);
        ZoomAndFontWidget widget;
        widget.setZoom(start);
        // Created after setZoom(), so the signal for reaching the start value is not counted.
        QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
        (zoomIn ? widget.zoomInButton() : widget.zoomOutButton())->click();
        QCOMPARE(widget.zoom(), expected);
        // At either end of the list the click finds no further step, and an unchanged zoom must
        // stay silent.
        QCOMPARE(changed.size(), expected == start ? 0 : 1);
        QCOMPARE(widget.fontPicker()->zoom(), expected);
    }

    void setZoomIsBounded_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("emitted");
        QTest::newRow("below") << 50 << 75 << 1;
        QTest::newRow("above") << 400 << 300 << 1;
        // Bounding does not round to a step: 133 lies within 75 to 300 and is kept.
        QTest::newRow("not a step") << 133 << 133 << 1;
        QTest::newRow("the current value") << 100 << 100 << 0;
    }

    void setZoomIsBounded()
    {
        QFETCH(int, percent);
        QFETCH(int, expected);
        QFETCH(int, emitted);
        ZoomAndFontWidget widget;
        QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
        widget.setZoom(percent);
        QCOMPARE(widget.zoom(), expected);
        QCOMPARE(changed.size(), emitted);
    }

    void resetGoesBackTo100()
    {
        ZoomAndFontWidget widget;
        QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
        widget.resetButton()->click();
        // The zoom is already 100, so this reset announces nothing.
        QCOMPARE(changed.size(), 0);
        widget.setZoom(175);
        widget.resetButton()->click();
        QCOMPARE(widget.zoom(), 100);
        // One signal for going to 175 and one for coming back to 100.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(widget.resetButton()->text(), QStringLiteral("100%"));
    }

    void theDefaultFontButtonFollowsTheFamily()
    {
        ZoomAndFontWidget widget;
        const QString defaultFamily = widget.defaultFontFamily();
        QVERIFY(!defaultFamily.isEmpty());
        widget.setFontFamily(QStringLiteral("DejaVu Serif"));
        QVERIFY(widget.defaultFontButton()->isEnabled());
        // Setting the serif family above has already emitted once; starting the spy here counts
        // the button's click alone.
        QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
        widget.defaultFontButton()->click();
        QCOMPARE(widget.fontFamily(), defaultFamily);
        QVERIFY(!widget.defaultFontButton()->isEnabled());
        QCOMPARE(changed.size(), 1);
        // Chosen through the picker as well.
        widget.fontPicker()->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
        // The family was set behind the widget's own setter, so the button can only follow through
        // the picker's signal.
        QVERIFY(widget.defaultFontButton()->isEnabled());
        widget.fontPicker()->setFontFamily(defaultFamily);
        QVERIFY(!widget.defaultFontButton()->isEnabled());
    }

    void setFontFamilyEmitsOnlyForANewFamily()
    {
        ZoomAndFontWidget widget;
        QSignalSpy changed(&widget, &ZoomAndFontWidget::changed);
        widget.setFontFamily(QStringLiteral("DejaVu Serif"));
        QCOMPARE(changed.size(), 1);
        widget.setFontFamily(QStringLiteral("DejaVu Serif"));
        QCOMPARE(changed.size(), 1);
    }

    // An empty family is accepted as a value of its own: the label keeps the blank after the
    // percentage, and since the empty name differs from the default, the way back to the default
    // font stays open.
    void anEmptyFamilyShowsOnlyTheZoom()
    {
        ZoomAndFontWidget widget;
        widget.setFontFamily(QString());
        QCOMPARE(widget.fontFamily(), QString());
        QCOMPARE(widget.fontPicker()->label()->text(), QStringLiteral("100% "));
        QVERIFY(widget.defaultFontButton()->isEnabled());
    }
};

QTEST_MAIN(TestZoomAndFontWidget)
#include "tst_zoom_and_font_widget.moc"
