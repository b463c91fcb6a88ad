/*
 * Checks how MessageRecorder and SilentMessages hook into Qt's process-wide message handler. Where
 * passing on matters, a test installs outerHandler first and creates the object under test on top
 * of it, so g_seenByOuterHandler tells how many messages got through. Those objects live in inner
 * blocks because the previous handler comes back when they are destroyed; the test reinstalls the
 * original one last.
 */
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
        g_seenByOuterHandler = 0;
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
            // qCritical fills in the file only when QT_MESSAGELOGCONTEXT is in effect, which
            // release builds have to define themselves.
            QVERIFY(outer.lastCriticalFile().endsWith("tst_message_recorder.cpp"));
        }
        // All three messages came through once each, also the one sent while two recorders were
        // nested.
        QCOMPARE(g_seenByOuterHandler, 3);
        qDebug("four");
        // With both recorders gone, messages go straight to outerHandler again.
        QCOMPARE(g_seenByOuterHandler, 4);
        qInstallMessageHandler(original);
    }

    void recordsTypeTextAndContext()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        qWarning("careful");
        // The context is given by hand here, so file, function and category do not depend on how
        // the test is built.
        QMessageLogger("x.cpp", 3, "void X::f()", "crash").critical("broken");
        QCOMPARE(recorder.texts(), (QStringList{"careful", "broken"}));
        QCOMPARE(recorder.texts(QtCriticalMsg), QStringList{"broken"});
        QCOMPARE(recorder.messages().at(1).type, QtCriticalMsg);
        QCOMPARE(recorder.messages().at(1).category, QStringLiteral("crash"));
        QCOMPARE(recorder.messages().at(1).function, QByteArray("void X::f()"));
        QCOMPARE(recorder.lastCriticalFile(), QByteArray("x.cpp"));
        recorder.clear();
        QCOMPARE(recorder.count(), 0);
    }

    void messagesKeptBackWhenNotPassedOn()
    {
        const QtMessageHandler original = qInstallMessageHandler(&outerHandler);
        g_seenByOuterHandler = 0;
        {
            MessageRecorder recorder(MessageRecorder::PassOn::No);
            qCritical("kept back");
            QCOMPARE(recorder.count(), 1);
        }
        QCOMPARE(g_seenByOuterHandler, 0);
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
