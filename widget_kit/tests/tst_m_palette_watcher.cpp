/*
 * Checks that a watcher carries an MPalette's colours into a window and repaints the widgets below
 * it when the palette changes. The palette to follow is either handed to the watcher or found
 * through the window's parents. In both cases a lookup from the window afterwards meets a pointer
 * attached to that window itself. Palettes are declared before their windows, so they outlive
 * them.
 */
#include "generous_wait.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QTest>
#include <QWidget>

namespace {

// Counts its paint events, which shows a repaint without comparing pixels.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class MPaletteWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void paletteChangeReachesTheWidget()
    {
        MPalette palette;
        QWidget window;
        new MPaletteWatcher(&palette, &window);
        QCOMPARE(MPalette::forObject(&window), &palette);
        QCOMPARE(window.palette(), palette.palette());
        palette.setDarkPalette(QColor(0x336699));
        QCOMPARE(window.palette(), palette.palette());
        QCOMPARE(window.palette().color(QPalette::Window),
                 palette.palette().color(QPalette::Window));
    }

    void paletteChangeRepaintsEveryDescendant()
    {
        MPalette palette;
        QWidget window;
        new MPaletteWatcher(&palette, &window);
        auto* child = new PaintCounter(&window);
        child->setGeometry(0, 0, 50, 50);
        auto* grandChild = new PaintCounter(child);
        grandChild->setGeometry(5, 5, 20, 20);
        // Own palettes: a palette change of the window does not reach them by
        // itself, only the watcher's repaint does.
        for (QWidget* w : {static_cast<QWidget*>(child), static_cast<QWidget*>(grandChild)}) {
            QPalette own;
            own.setColor(QPalette::Window, Qt::red);
            // Marks all roles as set explicitly, so that nothing is inherited from the window.
            own.setResolveMask(~0ull);
            w->setPalette(own);
        }
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));
        // The first paint must be over before the counters are zeroed, or it would pass for the
        // watcher's repaint. Parents paint before their children, so the grandchild's paint covers
        // both.
        QTRY_VERIFY(grandChild->paints > 0);
        child->paints = 0;
        grandChild->paints = 0;

        palette.setDarkPalette(QColor(0x336699));
        QTRY_VERIFY(child->paints > 0);
        QTRY_VERIFY(grandChild->paints > 0);
    }

    void watcherOfTheGoverningPalette()
    {
        MPalette palette;
        QWidget parent;
        MPalettePointer::attach(&palette, &parent);
        auto* window = new QWidget(&parent, Qt::Window);
        new MPaletteWatcher(window);
        // The palette hangs on the parent, yet the nearest pointer now belongs to the window.
        QCOMPARE(MPalettePointer::findFor(window)->parent(), window);
        palette.setDarkPalette(QColor(0x204060));
        QCOMPARE(window->palette(), palette.palette());
    }

    void givenPaletteReplacesAnEarlierOne()
    {
        MPalette earlier;
        MPalette preview;
        QWidget window;
        MPalettePointer::attach(&earlier, &window);
        new MPaletteWatcher(&preview, &window);
        QCOMPARE(MPalette::forObject(&window), &preview);
        // The earlier pointer must be replaced; a second one beside it would leave the lookup
        // ambiguous.
        QCOMPARE(window.findChildren<MPalettePointer*>().size(), 1);
    }

    void nullWindowIsReported()
    {
        // The text has to match the logged message letter for letter.
        QTest::ignoreMessage(QtCriticalMsg, "window argument in NULL");
        MPaletteWatcher::setNativeDarkTitleBar(nullptr, true);
    }
};

QTEST_MAIN(MPaletteWatcherTest)
#include "tst_m_palette_watcher.moc"
