/*
 * Checks the weighted random choice made by LbfMath, where a larger lbf makes an index more
 * likely. The tests add weights in order, script the 32-bit random number and compare the index
 * drawn, with values right at the borders between two weights. Further tests cover the sum and
 * lists with nothing to draw.
 */
#include "impl/lbf_math.h"
#include "scripted_random.h"

#include <QTest>

#include <limits>

using network_profile_impl::LbfMath;

namespace {

LbfMath weights(const QList<int>& lbfs)
{
    LbfMath math;
    for (const int lbf : lbfs)
        math.addLbf(lbf);
    return math;
}

constexpr quint32 kMax = std::numeric_limits<quint32>::max();

} // namespace

class LbfMathTest : public QObject
{
    Q_OBJECT

private slots:
    void draw_data()
    {
        QTest::addColumn<QList<int>>("lbfs");
        QTest::addColumn<quint32>("random");
        QTest::addColumn<int>("index");

        // {3, 1}: the first wins while r * 4000 / 2^32 < 3000, i.e. r < 0.75 * 2^32.
        QTest::newRow("3:1, lowest draw") << QList<int>{3, 1} << quint32(0) << 0;
        // 3221225471 is 0.75 * 2^32 - 1 and scales to just under 3000, so the first entry wins.
        // One more gives exactly 3000, which belongs to the second.
        QTest::newRow("3:1, last draw of the first")
            << QList<int>{3, 1} << quint32(3221225471u) << 0;
        QTest::newRow("3:1, first draw of the second")
            << QList<int>{3, 1} << quint32(3221225472u) << 1;
        QTest::newRow("3:1, highest draw") << QList<int>{3, 1} << kMax << 1;
        // The lowest draw must pass over a leading zero weight and the highest must not reach a
        // trailing one, so index 1 wins at both ends.
        QTest::newRow("zero weights around, lowest draw") << QList<int>{0, 5, 0} << quint32(0) << 1;
        QTest::newRow("zero weights around, highest draw") << QList<int>{0, 5, 0} << kMax << 1;
        QTest::newRow("zero weight last, highest draw") << QList<int>{5, 0} << kMax << 0;
        QTest::newRow("negative weight never drawn") << QList<int>{-7, 2} << quint32(0) << 1;
        // Three weights of 2^31 - 1 overflow 32 bits; the draw still splits in thirds.
        const int big = std::numeric_limits<int>::max();
        QTest::newRow("huge weights, lowest draw") << QList<int>{big, big, big} << quint32(0) << 0;
        QTest::newRow("huge weights, middle draw")
            << QList<int>{big, big, big} << quint32(kMax / 2) << 1;
        QTest::newRow("huge weights, highest draw") << QList<int>{big, big, big} << kMax << 2;
    }
    void draw()
    {
        QFETCH(QList<int>, lbfs);
        QFETCH(quint32, random);
        QFETCH(int, index);
        // The script is not handed to LbfMath, so it has to be in place before the draw.
        ScriptedRandom scripted({random});
        QCOMPARE(weights(lbfs).selectChatWebIndexByRandomAndLbf(), index);
    }

    void sumIn64Bits()
    {
        const int big = std::numeric_limits<int>::max();
        // The cast comes before the multiplication, as 3 * 2147483647 = 6442450941 does not fit in
        // 32 bits.
        QCOMPARE(weights({big, big, big}).lbfSum(), 3 * qint64(big));
        QCOMPARE(weights({-4, 3}).lbfSum(), 3);
        // A negative weight is stored as 0 rather than left out, so later entries keep their
        // index.
        QCOMPARE(weights({-4, 3}).m_lbfList, QList<int>({0, 3}));
    }

    // With no weights, or none above zero, the result is 0 and a critical message. The index alone
    // does not tell this from a real draw.
    void noWeights()
    {
        ScriptedRandom scripted({kMax});
        QTest::ignoreMessage(QtCriticalMsg, "m_lbfList.isEmpty(). Must never enter here.");
        QCOMPARE(LbfMath().selectChatWebIndexByRandomAndLbf(), 0);
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here.");
        QCOMPARE(weights({0, 0, -1}).selectChatWebIndexByRandomAndLbf(), 0);
    }
};

QTEST_GUILESS_MAIN(LbfMathTest)

#include "tst_lbf_math.moc"
