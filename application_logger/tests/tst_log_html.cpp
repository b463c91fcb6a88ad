/*
 * Checks the HTML form of a log event, meant for display rather than for the file. Expected
 * strings are compared character for character, spaces and semicolons included, so a change of
 * style in the formatter has to be repeated here. The events come from one helper with a fixed
 * time and place, and the tests vary the severity and the text.
 */
#include "impl/log_format.h"
#include "log_event.h"

#include <QDateTime>
#include <QTest>

namespace {

// Local time, like the time shown, so 05:06:07:089 is expected in whatever time zone the test
// runs.
const qint64 timestamp = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)).toMSecsSinceEpoch();

LogEvent record(LogSeverity severity, const QString& text)
{
    return LogEvent(severity, QStringLiteral("default"), QStringLiteral("chat.cpp"),
                    QStringLiteral("void Chat::Room::send(int)"), 42, 2, text, timestamp);
}

} // namespace

class LogHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void oneRecordInFull()
    {
        // The two spaces before the bold part are intended by the comparison: one ends the
        // severity part and the other begins the place.
        QCOMPARE(record(LogSeverity::Info, QStringLiteral("sent")).html(),
                 QStringLiteral("<font style=\"color: #204080;\">05:06:07:089</font>"
                                " <span style=\"color: blue;\">&#160;INFO&#160;</span> "
                                " <b>Room::send:42</b> - sent"));
    }

    void eachSeverityHasItsStyle_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("style");
        QTest::newRow("fatal") << int(LogSeverity::Fatal)
                               << QStringLiteral("color: yellow; background-color: red");
        QTest::newRow("critical") << int(LogSeverity::Critical)
                                  << QStringLiteral("color: yellow; background-color: red");
        QTest::newRow("warning") << int(LogSeverity::Warning)
                                 << QStringLiteral("color: red; background-color: yellow;");
        QTest::newRow("info") << int(LogSeverity::Info) << QStringLiteral("color: blue;");
        QTest::newRow("debug") << int(LogSeverity::Debug) << QStringLiteral("color: green;");
    }

    void eachSeverityHasItsStyle()
    {
        QFETCH(int, severity);
        QFETCH(QString, style);
        const LogSeverity value = LogSeverity::fromInt(severity);
        const QString html = record(value, QStringLiteral("x")).html();
        // The quote right after the style makes the match exact, so the missing semicolon for
        // fatal and critical matters. The whole HTML is printed on failure.
        QVERIFY2(html.contains(QStringLiteral(" <span style=\"%1\">&#160;%2&#160;</span> ")
                                   .arg(style, value.name().toUpper())),
                 qPrintable(html));
    }

    void markupInTheMessageIsShownAsText()
    {
        const QString html =
            record(LogSeverity::Debug, QStringLiteral("<b>bold</b> & \"q\"")).html();
        QVERIFY(html.endsWith(QStringLiteral(" - &lt;b&gt;bold&lt;/b&gt; &amp; &quot;q&quot;")));
    }

    // A member of a class template keeps its arguments in sight: they are not
    // taken for markup.
    void templateArgumentsInTheFunctionNameAreShownAsText()
    {
        // The shortened name is "Table<Row>::grow"; unescaped, "<Row>" would be read as a tag and
        // vanish from the display.
        const LogEvent event(
            LogSeverity::Info, QStringLiteral("default"), QStringLiteral("table.cpp"),
            QStringLiteral("void Table<Row>::grow(int)"), 7, 2, QStringLiteral("grown"), timestamp);
        QVERIFY(event.html().contains(QStringLiteral(" <b>Table&lt;Row&gt;::grow:7</b> - grown")));
    }

    void networkErrorPrefixIsHighlighted()
    {
        const QString html =
            record(LogSeverity::Warning, QStringLiteral("NETWORK_ERROR: host <x> gone")).html();
        QVERIFY(html.endsWith(QStringLiteral(
            " - <span style=\"color:#800060; font-weight: bold;\">NETWORK_ERROR:</span> host "
            "&lt;x&gt; gone")));
        // The mark is special only at the very start of the text; further in it stays plain.
        const QString later =
            record(LogSeverity::Warning, QStringLiteral("see NETWORK_ERROR: here")).html();
        QVERIFY(!later.contains(QStringLiteral("#800060")));
    }

    void preMarksBecomeAPreformattedBlock()
    {
        // The marks become real tags while the text between them is still escaped, so "a < b"
        // keeps its sign. The log line drops the same marks instead.
        const QString html =
            record(LogSeverity::Debug, QStringLiteral("reply [pre]a < b[/pre] end")).html();
        QVERIFY(html.endsWith(QStringLiteral(
            " - reply <pre style=\"color: #700000; font-family: courier, serif; font-size: "
            "9pt;\">a &lt; b</pre> end")));
    }
};

QTEST_MAIN(LogHtmlTest)
#include "tst_log_html.moc"
