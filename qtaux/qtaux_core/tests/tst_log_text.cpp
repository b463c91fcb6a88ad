/*
 * Compares lines made with QM_DEBUG_LINE to lines written with qDebug(), as a message handler sees
 * them. Each test runs with record() installed as the handler, which appends to s_received, and
 * then checks that list. Two tests also switch the default category off and on again through the
 * filter rules.
 */
#include "prime/log_text.h"

#include <QDebug>
#include <QList>
#include <QLoggingCategory>
#include <QTest>

namespace {

struct Received
{
    // Starts as a type no test expects, so an entry that was never filled in cannot pass for a
    // debug line.
    QtMsgType type = QtFatalMsg;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    QString text;
};

QList<Received> s_received;

// The context holds plain char pointers that need not outlive the call, so the fields of Received
// copy them into byte arrays.
void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    s_received.append({type, context.file, context.function, context.category, text});
}

} // namespace

class LogTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so the counts start from zero.
    void init()
    {
        s_received.clear();
        m_previous = qInstallMessageHandler(record);
    }

    // Runs after a failed test too, so the handler does not stay installed.
    void cleanup() { qInstallMessageHandler(m_previous); }

    // The handler cannot tell a made line from one written with qDebug().
    void debugLineReachesTheHandlerAsQDebugDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "onJsCommand(top.frame(\"1-OK-2\"))";
        QTest::newRow("ends with a space") << "a b ";
        QTest::newRow("empty") << "";
        QTest::newRow("quotes and backslashes") << "say \"hi\" \\ there";
        QTest::newRow("NUL inside")
            << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        QTest::newRow("non-ASCII") << QString::fromUtf8("Grüße 你好");
    }

    void debugLineReachesTheHandlerAsQDebugDoes()
    {
        QFETCH(QString, text);
        // Without noquote(), QDebug would put quotes around the string and escape it.
        qDebug().noquote() << text;
        QM_DEBUG_LINE(text);
        QCOMPARE(s_received.size(), 2);
        const Received& written = s_received.at(0);
        const Received& made = s_received.at(1);
        QCOMPARE(made.type, QtDebugMsg);
        QCOMPARE(made.type, written.type);
        QCOMPARE(made.text, written.text);
        QCOMPARE(made.text, text);
        QCOMPARE(made.category, written.category);
        // File and function must agree, but the line number is not recorded, as the two calls
        // stand on different lines.
        QCOMPARE(made.file, written.file);
        QCOMPARE(made.function, written.function);
    }

    // A rule that switches debug lines off holds for made lines too.
    void debugLineFollowsTheDefaultCategory()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QM_DEBUG_LINE(QStringLiteral("hidden"));
        // Empty rules lift the ban again, for the next line and for later tests, since the rules
        // hold for the whole process.
        QLoggingCategory::setFilterRules(QString());
        QM_DEBUG_LINE(QStringLiteral("shown"));
        QCOMPARE(s_received.size(), 1);
        QCOMPARE(s_received.at(0).text, QStringLiteral("shown"));
    }

    // A line that cannot be written costs no text: the argument is not built.
    void debugLineTextIsBuiltOnlyWhenWritten()
    {
        int built = 0;
        const auto text = [&built] {
            ++built;
            return QStringLiteral("line");
        };
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QM_DEBUG_LINE(text());
        QLoggingCategory::setFilterRules(QString());
        // The count stays 0 only if the macro checks the category before it evaluates its
        // argument.
        QCOMPARE(built, 0);
        QM_DEBUG_LINE(text());
        QCOMPARE(built, 1);
        QCOMPARE(s_received.size(), 1);
    }

private:
    QtMessageHandler m_previous = nullptr;
};

QTEST_GUILESS_MAIN(LogTextTest)
#include "tst_log_text.moc"
