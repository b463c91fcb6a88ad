/*
 * Checks the text that a failing QCOMPARE prints for a Version.
 */
#include "value_printers.h"

#include <QTest>

#include <memory>

class ValuePrintersTest : public QObject
{
    Q_OBJECT

private slots:
    // A failing comparison of two versions shows both.
    void versionPrintsItsText()
    {
        // The printer returns an array made with new[], which the caller must free.
        const std::unique_ptr<char[]> text(toString(Version(7, 2, 3, 4)));
        QCOMPARE(QByteArray(text.get()), QByteArray("\"7.2.3.4\""));
    }
};

QTEST_GUILESS_MAIN(ValuePrintersTest)
#include "tst_value_printers.moc"
