/*
 * Covers the writer that builds indented XML text. Tags are opened and closed like a stack, and
 * the number of open tags gives the tabs before each line; every line ends in CR LF whatever line
 * breaks came in. Expected texts are compared whole, so tabs and line ends count.
 */
#include "xml_util/xml_content.h"

#include <QTest>

class XmlContentTest : public QObject
{
    Q_OBJECT

private slots:
    void writesNestedElementsWithTabsAndCrLf()
    {
        XmlContent xml;
        xml.openTag("profile");
        xml.openTag("config-sections");
        xml.openTag("subsystem-config");
        xml.addElement("name", "a<b");
        xml.closeTag();
        // Nothing is written between opening and closing, so the pair shrinks to a single
        // self-closing tag.
        xml.openTag("subsystem-config");
        xml.closeTag();
        xml.closeTag();
        xml.closeTag();
        QCOMPARE(xml.text(), QStringLiteral("<profile>\r\n"
                                            "\t<config-sections>\r\n"
                                            "\t\t<subsystem-config>\r\n"
                                            "\t\t\t<name>a&lt;b</name>\r\n"
                                            "\t\t</subsystem-config>\r\n"
                                            "\t\t<subsystem-config/>\r\n"
                                            "\t</config-sections>\r\n"
                                            "</profile>\r\n"));
    }

    void closingWithNothingOpenLogsAndWritesNothing()
    {
        XmlContent xml;
        xml.openTag("a");
        xml.closeTag();
        QCOMPARE(xml.text(), QStringLiteral("<a/>\r\n"));
        // Closing too often is reported in the log and leaves the text as it was.
        QTest::ignoreMessage(QtCriticalMsg, "All tags already closed");
        xml.closeTag();
        QCOMPARE(xml.text(), QStringLiteral("<a/>\r\n"));
    }

    void appendLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF splits into indented lines")
            << "x\r\ny"
            << "<a>\r\n\t<b>\r\n\t\tx\r\n\t\ty\r\n\t</b>\r\n</a>\r\n";
        // Any of the three line breaks splits the text. CR LF in the row above must count as one
        // break, or an empty line would appear between x and y.
        QTest::newRow("CR and LF alone split too")
            << "x\ry\nz"
            << "<a>\r\n\t<b>\r\n\t\tx\r\n\t\ty\r\n\t\tz\r\n\t</b>\r\n</a>\r\n";
        // Even an empty line gets its two tabs, one for each open tag.
        QTest::newRow("empty text is a line of indentation")
            << ""
            << "<a>\r\n\t<b>\r\n\t\t\r\n\t</b>\r\n</a>\r\n";
    }
    void appendLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        XmlContent xml;
        xml.openTag("a");
        xml.openTag("b");
        xml.appendLine(text);
        xml.closeTag();
        xml.closeTag();
        QCOMPARE(xml.text(), expected);
    }

    void appendLineWithNothingOpenWritesAtDepthZero()
    {
        XmlContent xml;
        xml.appendLine("x\ny");
        QCOMPARE(xml.text(), QStringLiteral("x\r\ny\r\n"));
    }

    void addElement_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markup characters escaped, apostrophe kept")
            << "\"q\" & <t> 'a'"
            << "<a>\r\n\t<v>&quot;q&quot; &amp; &lt;t&gt; 'a'</v>\r\n</a>\r\n";
        // The second line is indented to the depth of the element, one tab here, so that tab
        // becomes part of the value in the output.
        QTest::newRow("line break spreads over indented lines")
            << "one\r\ntwo"
            << "<a>\r\n\t<v>one\r\n\ttwo</v>\r\n</a>\r\n";
        // An empty value keeps both tags, unlike an openTag and closeTag pair, which gives <v/>.
        QTest::newRow("empty value") << ""
                                     << "<a>\r\n\t<v></v>\r\n</a>\r\n";
    }
    void addElement()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        XmlContent xml;
        xml.openTag("a");
        xml.addElement("v", value);
        xml.closeTag();
        QCOMPARE(xml.text(), expected);
    }
};

QTEST_APPLESS_MAIN(XmlContentTest)
#include "tst_xml_content.moc"
