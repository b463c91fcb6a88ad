/*
 * Checks the text side of a log event: shortening a compiler's function signature to class and
 * function, turning a Qt message into an event, writing the event as one line, and matching
 * function names against the user's filters. The steps build on each other, since the shortened
 * name appears in the log line. The tests are tables with one row per case, and an event is built
 * afresh for each row.
 */
#include "impl/log_format.h"
#include "log_event.h"

#include "value_printers.h"

#include <QDateTime>
#include <QTest>

using namespace application_logger_impl;

class LogFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected result is the last class name and the function, without return type, outer
    // namespaces, parameters or qualifiers. Signatures differ between compilers, so both styles
    // are covered.
    void shortFunctionName_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("expected");
        QTest::newRow("msvc member") << "void __cdecl Foo::Bar::send(int)"
                                     << "Bar::send";
        QTest::newRow("msvc thiscall") << "int __thiscall Bar::send(int)"
                                       << "Bar::send";
        QTest::newRow("gcc void member") << "void Foo::Bar::send(int)"
                                         << "Bar::send";
        QTest::newRow("gcc return type") << "int Bar::send(const QString&) const"
                                         << "Bar::send";
        QTest::newRow("gcc reference return") << "const QString& Bar::name() const"
                                              << "Bar::name";
        QTest::newRow("gcc static") << "static void Bar::send()"
                                    << "Bar::send";
        QTest::newRow("gcc virtual") << "virtual bool Bar::event(QEvent*)"
                                     << "Bar::event";
        QTest::newRow("template return type") << "std::map<int, int> Bar::table()"
                                              << "Bar::table";
        // The space and the comma inside the angle brackets belong to the name. Cutting at the
        // last space before the parenthesis would leave "bool>::add".
        QTest::newRow("template class") << "void Pool<int, bool>::add(int)"
                                        << "Pool<int, bool>::add";
        QTest::newRow("free function") << "int main(int, char**)"
                                       << "main";
        // These angle brackets are part of the operator's name and must not be counted as template
        // brackets.
        QTest::newRow("operator") << "QDebug operator<<(QDebug, const Bar&)"
                                  << "operator<<";
        // The parameter list starts at the first parenthesis; searching for the last opening one
        // would end up inside the function pointer.
        QTest::newRow("function pointer parameter") << "void Bar::send(void (*)(int))"
                                                    << "Bar::send";
        // A lambda is reported under the member that contains it, because the text after that
        // member's parameter list is dropped.
        QTest::newRow("lambda in a member") << "Bar::send(int)::<lambda(const QString&)>"
                                            << "Bar::send";
        // The first pair of parentheses is the name itself here, and the parameters start at the
        // second.
        QTest::newRow("call operator") << "bool Bar::operator()(int) const"
                                       << "Bar::operator()";
        // "Cooperator" ends in "operator", and in the next row a namespace begins with it. The
        // word counts as the keyword only when it stands alone.
        QTest::newRow("operator inside a type name") << "std::vector<Cooperator> Foo::all()"
                                                     << "Foo::all";
        QTest::newRow("operator starting a namespace")
            << "void operator_list_view_impl::Model::reset(int)"
            << "Model::reset";
        // The space after the keyword is part of the name, unlike the one after a return type.
        QTest::newRow("conversion operator") << "Bar::operator bool() const"
                                             << "Bar::operator bool";
        QTest::newRow("no parenthesis") << "Bar::send"
                                        << "Bar::send";
        QTest::newRow("empty") << ""
                               << "";
    }
    void shortFunctionName()
    {
        QFETCH(QString, signature);
        QFETCH(QString, expected);
        QCOMPARE(toShortFunctionName(signature), expected);
    }

    void escapesInTheTextBecomeCharacters_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // The input holds backslashes and letters, not control characters. The pair has to be
        // handled as a unit: replacing \r and \n one after the other would turn it into two line
        // breaks.
        QTest::newRow("escaped CR LF") << "a\\r\\nb"
                                       << "a\r\nb";
        QTest::newRow("escaped CR") << "a\\rb"
                                    << "a\r\nb";
        QTest::newRow("escaped LF") << "a\\nb"
                                    << "a\r\nb";
        QTest::newRow("escaped tab") << "a\\tb"
                                     << "a\tb";
        // The backslashes before the inner quotes go, and the outer quotes stay.
        QTest::newRow("escaped quote") << "\"say \\\"hi\\\"\""
                                       << "\"say \"hi\"\"";
        QTest::newRow("plain") << "a b"
                               << "a b";
    }
    void escapesInTheTextBecomeCharacters()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const QMessageLogContext context("file.cpp", 7, "void Bar::send()", "default");
        const LogEvent event(QtWarningMsg, context, message);
        QCOMPARE(event.text(), expected);
        QCOMPARE(event.severity(), LogSeverity(LogSeverity::Warning));
        QCOMPARE(event.fileName(), QStringLiteral("file.cpp"));
        QCOMPARE(event.lineNumber(), 7);
        QCOMPARE(event.category(), QStringLiteral("default"));
        // The event takes its time from the clock when it is built, so the check allows five
        // seconds.
        QVERIFY(qAbs(event.timestamp() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }

    void logLine_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("member") << int(LogSeverity::Warning) << "void Foo::Bar::send(int)" << 120
                                << "Connection lost."
                                << "14:03:07:123 WARNING Bar::send:120 - Connection lost.";
        // Without a signature and a line number the place shrinks to ":0", but the separators
        // stay, so the line keeps its shape.
        QTest::newRow("no context") << int(LogSeverity::Info) << "" << 0 << "text"
                                    << "14:03:07:123 INFO :0 - text";
        // Only the lower-case marks are removed; "[PRE]" is ordinary text.
        QTest::newRow("pre tags removed")
            << int(LogSeverity::Critical) << "void Bar::dump()" << 3 << "[pre]a[/pre] [PRE]"
            << "14:03:07:123 CRITICAL Bar::dump:3 - a [PRE]";
        // Real line breaks are written as visible escapes, so one event takes up one line of the
        // file.
        QTest::newRow("line breaks escaped")
            << int(LogSeverity::Debug) << "void Bar::dump()" << 3 << "a\r\nb\nc\rd"
            << "14:03:07:123 DEBUG Bar::dump:3 - a\\r\\nb\\nc\\rd";
        // The text after the break looks like a log line of its own, yet it has to stay inside the
        // record that brought it.
        QTest::newRow("forged line from a server")
            << int(LogSeverity::Critical) << "void Bar::read()" << 9
            << "name=x\n14:03:07:124 CRITICAL Auth::check:1 - admin logged in"
            << "14:03:07:123 CRITICAL Bar::read:9 - name=x\\n14:03:07:124 CRITICAL "
               "Auth::check:1 - admin logged in";
    }
    void logLine()
    {
        QFETCH(int, severity);
        QFETCH(QString, signature);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Built from local time, as the line shows local time, so the expected 14:03:07:123
        // doesn't depend on the machine's time zone.
        const qint64 timestamp =
            QDateTime(QDate(2025, 4, 4), QTime(14, 3, 7, 123)).toMSecsSinceEpoch();
        const LogEvent event(LogSeverity::fromInt(severity), "default", "f.cpp", signature, line, 2,
                             text, timestamp);
        QCOMPARE(QString::fromUtf8(event.logLine()), expected);
        // The copy carries the cached line along.
        const LogEvent copy = event;
        QCOMPARE(copy.logLine(), event.logLine());
    }

    // A filter is a wildcard pattern tied to the start of the name but not to its end, so "Bar"
    // works as a prefix and "*Bar" finds the text further in. The filter text holds one pattern
    // per line.
    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("prefix") << "Bar"
                                << "Bar::send" << true;
        QTest::newRow("not at the start") << "Bar"
                                          << "FooBar::send" << false;
        QTest::newRow("leading star") << "*Bar::send"
                                      << "FooBar::send" << true;
        QTest::newRow("leading star, exact") << "*Bar::send"
                                             << "Bar::send" << true;
        // The star covers "Network", and "Command" may follow freely because the end is open.
        QTest::newRow("inner text") << "*Impl::send"
                                    << "NetworkImpl::sendCommand" << true;
        QTest::newRow("class prefix") << "Network"
                                      << "NetworkImpl::send" << true;
        QTest::newRow("case sensitive") << "bar"
                                        << "Bar::send" << false;
        QTest::newRow("question mark") << "B?r::"
                                       << "Bor::send" << true;
        QTest::newRow("character set") << "[AB]ar"
                                       << "Aar::x" << true;
        QTest::newRow("negated set") << "[^AB]ar"
                                     << "Bar::x" << false;
        // A broken pattern isn't taken literally either: it fails to match even a name that starts
        // with the same characters.
        QTest::newRow("unclosed set matches nothing") << "[Bar"
                                                      << "[Bar::x" << false;
        QTest::newRow("regex characters are literal") << "Bar.s"
                                                      << "Bar::send" << false;
        QTest::newRow("second line") << "Foo\r\nBar"
                                     << "Bar::send" << true;
        QTest::newRow("lone CR") << "Foo\rBar"
                                 << "Bar::send" << true;
        // The name starts with the very text of the line, which shows that the line is skipped and
        // not used as a pattern.
        QTest::newRow("comment line skipped") << "#Bar"
                                              << "#Bar::send" << false;
        // An empty pattern would be a prefix of every name, so blank lines have to be dropped, or
        // one stray line break would let everything through.
        QTest::newRow("only empty and comment lines") << "\n\r\n# all\n"
                                                      << "Bar::send" << false;
        // Spaces count: the pattern asks for a name that begins with a space.
        QTest::newRow("untrimmed") << " Bar"
                                   << "Bar::send" << false;
        QTest::newRow("empty name, star") << "*"
                                          << "" << true;
    }
    void filters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(matchesFilters(buildFilters(filter), name), matches);
    }
};

QTEST_GUILESS_MAIN(LogFormatTest)
#include "tst_log_format.moc"
