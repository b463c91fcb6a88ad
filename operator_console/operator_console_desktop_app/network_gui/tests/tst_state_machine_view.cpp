#include "impl/state_machine_view.h"
#include "impl/state_widget.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using network_gui_impl::StateMachineView;
using network_gui_impl::StateWidget;

namespace {

const QList<QString> stateNames{"Zero", "One", "Two", "Three", "Four", "Five", "Six"};

// A machine of seven states, wide enough that the centred names stay clear
// of the corners where the age is drawn and the colour is read.
struct Machine
{
    explicit Machine(MPalette* palette = nullptr)
    {
        if (palette)
            new MPaletteWatcher(palette, &view);
        for (int value = 0; value < stateNames.size(); ++value)
            view.addState(value, stateNames[value]);
        view.resize(300, 400);
        view.show();
    }

    StateWidget* box(int value) const { return view.stateWidgets().at(value); }

    StateMachineView view{QStringLiteral("Machine")};
};

QColor fillColour(StateWidget* box)
{
    return box->grab().toImage().pixelColor(box->width() - 4, 3);
}

// Colours as pixels hold them, whatever form they were computed in.
QColor rgb(const QColor& colour)
{
    return QColor(colour.rgb());
}

// Pixels unlike the fill where the age is drawn, left of the centred name.
int agePixels(StateWidget* box)
{
    const QImage image = box->grab().toImage();
    const QColor fill = fillColour(box);
    int count = 0;
    for (int y = 6; y <= 20; ++y) {
        for (int x = 3; x <= 18; ++x)
            count += image.pixelColor(x, y) != fill ? 1 : 0;
    }
    return count;
}

enum class Release
{
    Inside,
    LastPixel,
    RightOfTheBox,
    AboveTheBox,
};

} // namespace

Q_DECLARE_METATYPE(Release)

class StateMachineViewTest : public QObject
{
    Q_OBJECT

private slots:
    void boxes()
    {
        Machine machine;
        QCOMPARE(machine.view.title(), QStringLiteral(" Machine "));
        QCOMPARE(machine.view.stateWidgets().size(), 7);
        QLayout* layout = machine.view.layout();
        // One box per state in order, then the stretch that keeps them at the top.
        QCOMPARE(layout->count(), 8);
        for (int value = 0; value < 7; ++value) {
            QCOMPARE(layout->itemAt(value)->widget(), machine.box(value));
            QCOMPARE(machine.box(value)->value(), value);
            QCOMPARE(machine.box(value)->label()->text(), stateNames[value]);
        }
        QVERIFY(layout->itemAt(7)->spacerItem());
    }

    void ages_data()
    {
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<QList<int>>("ages");
        QTest::newRow("three states") << QList<int>{0, 2, 3} << QList<int>{2, -1, 1, 0, -1, -1, -1};
        QTest::newRow("a state entered twice takes its last entry")
            << QList<int>{3, 1, 3, 2} << QList<int>{-1, 2, 0, 1, -1, -1, -1};
        QTest::newRow("current state entered before")
            << QList<int>{5, 4, 5} << QList<int>{-1, -1, -1, -1, 1, 0, -1};
        QTest::newRow("no history") << QList<int>{} << QList<int>(7, -1);
    }
    void ages()
    {
        QFETCH(QList<int>, history);
        QFETCH(QList<int>, ages);
        Machine machine;
        machine.view.updateStates(history, -1);
        for (int value = 0; value < 7; ++value) {
            StateWidget* box = machine.box(value);
            const int age = ages[value];
            QCOMPARE(box->age(), age);
            const QColor expected(age < 0 ? 0xC0C0C0 : age == 0 ? 0xFBB434 : 0x91DAE8);
            QCOMPARE(fillColour(box), expected);
            QCOMPARE(box->label()->font().bold(), age == 0);
            if (age == -1)
                QCOMPARE(agePixels(box), 0);
            else
                QVERIFY2(agePixels(box) > 5, qPrintable(stateNames[value]));
        }
    }

    void ageNumberIsTheAge()
    {
        // Two digits take more room than one: what is drawn is the number.
        Machine machine;
        machine.view.updateStates({0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, -1);
        const int oneDigit = agePixels(machine.box(6));
        machine.view.updateStates({0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5}, -1);
        QCOMPARE(machine.box(0)->age(), 17);
        QVERIFY(agePixels(machine.box(0)) > oneDigit);
    }

    void timeoutOnlyOnTheCurrentState()
    {
        Machine machine;
        machine.view.updateStates({0, 2, 3}, 12);
        for (int value = 0; value < 7; ++value) {
            const QString expected = value == 3 ? QStringLiteral("Three 12") : stateNames[value];
            QCOMPARE(machine.box(value)->label()->text(), expected);
            QCOMPARE(machine.box(value)->timeoutSeconds(), value == 3 ? 12 : -1);
        }
        // Once another state is current, the time-out leaves this box.
        machine.view.updateStates({0, 2, 3, 4}, -1);
        QCOMPARE(machine.box(3)->label()->text(), QStringLiteral("Three"));
        QCOMPARE(machine.box(4)->label()->text(), QStringLiteral("Four"));
        QVERIFY(!machine.box(3)->label()->font().bold());
    }

    void darkPaletteHalvesTheColours()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        Machine machine(&dark);
        machine.view.updateStates({0, 2, 3}, -1);
        QCOMPARE(fillColour(machine.box(3)), rgb(QColor(0xFBB434).darker(200)));
        QCOMPARE(fillColour(machine.box(2)), rgb(QColor(0x91DAE8).darker(200)));
        QCOMPARE(fillColour(machine.box(1)), rgb(QColor(0xC0C0C0).darker(200)));
        // The ages stay readable on the darkened boxes.
        QVERIFY(agePixels(machine.box(2)) > 5);
    }

    void hoverDarkensTheBox()
    {
        Machine machine;
        machine.view.updateStates({0, 2, 3}, -1);
        machine.box(3)->setAttribute(Qt::WA_UnderMouse);
        QCOMPARE(fillColour(machine.box(3)), rgb(QColor(0xFBB434).darker(110)));
    }

    void clicks_data()
    {
        QTest::addColumn<Release>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("released inside") << Release::Inside << 1;
        QTest::newRow("released on the last pixel") << Release::LastPixel << 1;
        QTest::newRow("released right of the box") << Release::RightOfTheBox << 0;
        QTest::newRow("released above the box") << Release::AboveTheBox << 0;
    }
    void clicks()
    {
        QFETCH(Release, release);
        QFETCH(int, clicks);
        Machine machine;
        StateWidget* box = machine.box(3);
        const int right = box->width() - 1;
        const int bottom = box->height() - 1;
        const QPoint at = release == Release::Inside          ? QPoint(20, 10)
                          : release == Release::LastPixel     ? QPoint(right, bottom)
                          : release == Release::RightOfTheBox ? QPoint(right + 1, 10)
                                                              : QPoint(20, -1);
        QSignalSpy spy(&machine.view, &StateMachineView::stateClicked);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(box, Qt::LeftButton, {}, at);
        QCOMPARE(spy.size(), clicks);
        if (clicks)
            QCOMPARE(spy.first().first().toInt(), 3);
    }
};

QTEST_MAIN(StateMachineViewTest)
#include "tst_state_machine_view.moc"
