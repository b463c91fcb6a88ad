/*
 * Checks reading and writing of properties by name through PropertyUtil, on a small QObject with
 * one writable and one constant property. Only properties declared in the meta-object count;
 * failures show as an invalid QVariant or as false.
 */
#include "misc/property_util.h"

#include <QObject>
#include <QTest>

namespace {

// level starts at 3 and can be written; label has no WRITE accessor, so a write to it must be
// refused.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    QString label() const { return QStringLiteral("fixed"); }

private:
    int m_level = 3;
};

} // namespace

class PropertyUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void readsDeclaredProperties()
    {
        Sample sample;
        sample.setObjectName("sample");
        QCOMPARE(PropertyUtil::readProperty(&sample, "level"), QVariant(3));
        QCOMPARE(PropertyUtil::readProperty(&sample, "label"), QVariant(QStringLiteral("fixed")));
        // objectName is declared by QObject itself, so inherited properties are found as well.
        QCOMPARE(PropertyUtil::readProperty(&sample, "objectName"),
                 QVariant(QStringLiteral("sample")));
        QVERIFY(!PropertyUtil::readProperty(&sample, "missing").isValid());
        QVERIFY(!PropertyUtil::readProperty(nullptr, "level").isValid());
    }

    void writesWritableProperties()
    {
        Sample sample;
        QVERIFY(PropertyUtil::writeProperty(&sample, "level", 7));
        QCOMPARE(sample.level(), 7);
        QVERIFY(!PropertyUtil::writeProperty(&sample, "label", QStringLiteral("other")));
        QVERIFY(!PropertyUtil::writeProperty(&sample, "missing", 1));
        QVERIFY(!PropertyUtil::writeProperty(nullptr, "level", 1));
        // The text "x" does not convert to an int; the write reports false and level keeps its 7.
        QVERIFY(!PropertyUtil::writeProperty(&sample, "level", QVariant(QStringLiteral("x"))));
        QCOMPARE(sample.level(), 7);
    }

    void dynamicPropertiesAreNotDeclared()
    {
        Sample sample;
        // The class declares no such property, so setProperty() attaches a dynamic one to this
        // object alone.
        sample.setProperty("dynamic", 5);
        QVERIFY(!PropertyUtil::readProperty(&sample, "dynamic").isValid());
        QVERIFY(!PropertyUtil::writeProperty(&sample, "dynamic", 6));
    }
};

QTEST_GUILESS_MAIN(PropertyUtilTest)
#include "tst_property_util.moc"
