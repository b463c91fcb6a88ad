#include "render_util.h"

#include "small_widgets/progress_spinner.h"

#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

// The alpha at a radius along a direction from the centre of a 48 x 48 spinner.
int alphaAt(const QImage& image, double angle, double radius)
{
    const double x = 24 + std::cos(angle) * radius;
    const double y = 24 - std::sin(angle) * radius;
    return image.pixelColor(int(x), int(y)).alpha();
}

} // namespace

class ProgressSpinnerTest : public QObject
{
    Q_OBJECT

private slots:
    void spokesAtTheStart()
    {
        ProgressSpinner spinner;
        spinner.resize(48, 48);
        const QImage image = renderOnTransparent(&spinner);
        constexpr double pi = std::numbers::pi;
        // The leading spoke points right at 0.8 opacity; each next one
        // (counter-clockwise) fades by 0.9.
        QVERIFY(qAbs(alphaAt(image, 0, 17) - 204) <= 6);
        QVERIFY(qAbs(alphaAt(image, pi / 2, 17) - int(255 * 0.8 * 0.729)) <= 6);
        QVERIFY(qAbs(alphaAt(image, pi, 17) - int(255 * 0.8 * std::pow(0.9, 6))) <= 6);
        // From radius 12 to about 22.3, 3 px wide with round caps.
        QCOMPARE(alphaAt(image, 0, 8), 0);
        QVERIFY(alphaAt(image, 0, 12.5) > 150);
        QVERIFY(alphaAt(image, 0, 22) > 150);
        QCOMPARE(image.pixelColor(40, 24 + 3).alpha(), 0);
        // Between two spokes there is nothing.
        QCOMPARE(alphaAt(image, pi / 12, 20), 0);
    }

    void twelveTicksTurnOnceAndDrift()
    {
        ProgressSpinner spinner;
        spinner.resize(48, 48);
        auto* timer = spinner.findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 80);
        QVERIFY(timer->isActive());
        for (int i = 0; i < 12; ++i)
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        const QImage image = renderOnTransparent(&spinner);
        // The lead spoke is 12/50 rad (about 13.75 degrees) clockwise of where it began.
        QVERIFY(qAbs(alphaAt(image, -12.0 / 50, 17) - 204) <= 6);
        QVERIFY(alphaAt(image, 0, 18) < 20);
    }
};

QTEST_MAIN(ProgressSpinnerTest)
#include "tst_progress_spinner.moc"
