#include "message_recorder.h"

#include <QTest>

namespace {

int g_seenByOuterHandler = 0;

void outerHandler(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_seenByOuterHandler;
}

} // namespace

class MessageRecorderTest : public QObject
{
    Q_OBJECT

private slots:
    void nestedRecordersCountAndRestoreTheHandler()
    {
        const QtMessageHandler original = qInstallMessageHandler(&outerHandler);
        {
            MessageRecorder outer;
            qCritical("one");
            {
                MessageRecorder inner;
                qWarning("two");
                QCOMPARE(inner.count(), 1);
                QCOMPARE(inner.criticals(), 0);
            }
            qCritical("three");
            QCOMPARE(outer.criticals(), 1); // counting restarted with the inner recorder
            QVERIFY(outer.lastCriticalFile().endsWith("tst_message_recorder.cpp"));
        }
        QCOMPARE(g_seenByOuterHandler, 3);
        qDebug("four");
        QCOMPARE(g_seenByOuterHandler, 4);
        qInstallMessageHandler(original);
    }

    void silentMessagesDropEverything()
    {
        const QtMessageHandler original = qInstallMessageHandler(&outerHandler);
        g_seenByOuterHandler = 0;
        {
            SilentMessages silent;
            qCritical("dropped");
        }
        QCOMPARE(g_seenByOuterHandler, 0);
        qInstallMessageHandler(original);
    }
};

QTEST_GUILESS_MAIN(MessageRecorderTest)
#include "tst_message_recorder.moc"
