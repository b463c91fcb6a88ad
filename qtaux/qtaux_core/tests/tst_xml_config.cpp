/*
 * Exercises the reading of XML into a tree of XmlConfig elements, from strings and from files.
 * Successful reads are checked for names, trimmed text, attributes and child order; failing ones
 * must give a null element and an exact error text. File tests write their fixtures into one
 * temporary folder first and then parse them, which covers includes: how paths resolve, which
 * targets are refused and how deep they may nest. The expected errors carry line numbers, so line
 * breaks inside the fixtures matter.
 */
#include "impl/xml_config_reader.h"
#include "xml_util/xml_config.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>
#include <thread>

namespace {

// %1 takes the line number at which the parser stopped.
const QString premature = QStringLiteral(
    "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line %1.");
const QString notWellFormed =
    QStringLiteral("XML parse error: (3) QXmlStreamReader::NotWellFormedError at line %1.");
const QString pathnameRequired =
    QStringLiteral("Cannot include file. The \"pathname\" attribute required.");

} // namespace

class XmlConfigTest : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the class and deleted with its contents when the test object goes.
    // Fixture names must therefore not clash between tests: "missing.xml", for one, must never be
    // written at the top level.
    QTemporaryDir m_dir;

    // Creates the parent folders as needed, replaces an older file of that name and returns the
    // full path. The file is closed when the function returns, so a parser opened afterwards sees
    // the whole content.
    QString writeFile(const QString& relativePath, const QByteArray& content)
    {
        const QString path = m_dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Without its fixture a test would fail with a misleading message, so the whole run is
        // aborted.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the fixture %s", qPrintable(path));
        file.write(content);
        return path;
    }

    // A document whose root holds a single include. The pathname is put between apostrophes
    // unescaped, so it must hold neither an apostrophe nor markup.
    QString include(const QString& pathname)
    {
        return QStringLiteral("<r><include pathname='%1'/></r>").arg(pathname);
    }

private slots:
    // When this check fails, Qt Test runs none of the other tests.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsTheElementTree()
    {
        // Starts non-empty to prove that a successful read clears the error.
        QString error = "stale";
        const XmlConfig root = XmlConfig::fromString(
            "<?xml version='1.0'?>\n<!-- countries -->\n"
            "<list xmlns:x='urn:x' xmlns:y='urn:y'>\n"
            "  <country code='DE' x:name='first' center-latitude='51.5' y:name='second'>"
            "  Germany &amp; more  </country>\n"
            "  <note/>\n"
            "  <country code='FR'>France</country>\n"
            "</list>",
            &error);
        QVERIFY(!root.isNull());
        QCOMPARE(error, QString());
        QCOMPARE(root.name(), QStringLiteral("list"));
        QCOMPARE(root.children().size(), 3);

        // Two children are named "country"; child() gives the first in document order, the one
        // with code DE.
        const XmlConfig& germany = root.child("country");
        QCOMPARE(germany.text(), QStringLiteral("Germany & more"));
        // Same local name under two prefixes: one entry, at the first place, with the later value.
        QCOMPARE(germany.attributes().size(), 3);
        // The attributes in order are code, name and center-latitude. The second name replaces the
        // value but keeps index 1.
        QCOMPARE(germany.attributes().pairs().at(1).first, QStringLiteral("name"));
        QCOMPARE(germany.getAttribute("name", "none"), QStringLiteral("second"));
        QCOMPARE(germany.getAttribute("Name", "none"), QStringLiteral("none"));
        QVERIFY(germany.hasAttribute("code"));
        QVERIFY(!germany.hasAttribute("CODE"));

        const QList<const XmlConfig*> countries = root.childrenByName("country");
        QCOMPARE(countries.size(), 2);
        QCOMPARE(countries.at(1)->getAttribute("code", QString()), QStringLiteral("FR"));
        QVERIFY(root.childrenByName("Country").isEmpty());
        // A missing child comes back as a null element, whereas the empty <note/> is a real one.
        // Callers can tell the two apart with isNull().
        QVERIFY(root.child("missing").isNull());
        QVERIFY(!root.child("note").isNull());
        QVERIFY(XmlConfig().isNull());
    }

    void textAndChildren_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("children");
        QTest::newRow("text trimmed") << "<a>  t  </a>"
                                      << "t" << 0;
        QTest::newRow("inner white space kept") << "<a> t \n u </a>"
                                                << "t \n u" << 0;
        // Text may follow a child, but a child may not follow text: "child after text" among the
        // string errors is the mirror image of this row.
        QTest::newRow("text after a child") << "<a><b/>t</a>"
                                            << "t" << 1;
        // White space between children is not text. If it were, the second child would be refused
        // as a child after text.
        QTest::newRow("white space around children") << "<a>\n <b/>\n <c/>\n</a>"
                                                     << "" << 2;
        // The markup characters inside the section stay literal and create no child element.
        QTest::newRow("CDATA is text") << "<a><![CDATA[<x>]]></a>"
                                       << "<x>" << 0;
    }
    void textAndChildren()
    {
        QFETCH(QString, xml);
        QFETCH(QString, text);
        QFETCH(int, children);
        QString error;
        const XmlConfig root = XmlConfig::fromString(xml, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
        QCOMPARE(root.text(), text);
        QCOMPARE(root.children().size(), children);
    }

    // Each row says which typed getters accept the value and which number they must deliver.
    void typedAttributes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isInt");
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << "12" << true << true << 12.0;
        QTest::newRow("negative") << "-7" << true << true << -7.0;
        QTest::newRow("fraction") << "1.5" << false << true << 1.5;
        // Too large for an int, so the int getter must refuse it rather than wrap around, while a
        // double holds it exactly.
        QTest::newRow("beyond int") << "99999999999" << false << true << 99999999999.0;
        QTest::newRow("word") << "abc" << false << false << 0.0;
    }
    void typedAttributes()
    {
        QFETCH(QString, value);
        QFETCH(bool, isInt);
        QFETCH(bool, isDouble);
        QFETCH(double, number);
        const XmlConfig root = XmlConfig::fromString("<a v='" + value + "'/>");
        // Marks the outputs as untouched. No row has the value -1, so finding -1 afterwards proves
        // that a failed read did not write.
        int intValue = -1;
        double doubleValue = -1;
        QCOMPARE(root.getAttributeInt("v", intValue), isInt);
        QCOMPARE(intValue, isInt ? int(number) : -1);
        QCOMPARE(root.getAttributeDouble("v", doubleValue), isDouble);
        QCOMPARE(doubleValue, isDouble ? number : -1.0);
        // A missing attribute is reported as false, just like one that cannot be converted.
        QVERIFY(!root.getAttributeInt("missing", intValue));
        QString text = "unchanged";
        QVERIFY(!root.getAttribute("missing", text));
        QCOMPARE(text, QStringLiteral("unchanged"));
        QVERIFY(root.getAttribute("v", text));
        QCOMPARE(text, value);
    }

    // The expected text is compared in full, so wording and line number are both fixed here.
    void stringErrors_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "Cannot find root element in XML.";
        QTest::newRow("prolog only") << "<?xml version='1.0'?><!-- c -->"
                                     << "Cannot find root element in XML.";
        QTest::newRow("child after text") << "<a>t<b/></a>"
                                          << "Element containing text must not contain any child.";
        QTest::newRow("premature end") << "<a>\n<b>x</b>\n" << premature.arg(3);
        QTest::newRow("premature end in a child") << "<a><b>" << premature.arg(1);
        QTest::newRow("mismatched end tag") << "<a>\n\n</b>" << notWellFormed.arg(3);
        QTest::newRow("broken attribute") << "<a><b c=1/></a>" << notWellFormed.arg(1);
        QTest::newRow("too many attributes")
            << "<a>\n<!-- <x " + QString("y=1 ").repeated(2000) + "> -->\n<b " +
                   QString("a%1='=' ").repeated(1025).arg(7) + "/></a>"
            << "An XML element has more than 1024 attributes at line 3.";
        // The same name without a prefix twice is an error, unlike x:name and y:name in
        // readsTheElementTree, which differ by namespace.
        QTest::newRow("repeated attribute")
            << "<a>\n<b c='1' d='2' c='3'/></a>" << notWellFormed.arg(2);
        QTest::newRow("include without pathname") << "<r><include/></r>" << pathnameRequired;
        // An empty pathname is treated like an absent one, and the element's own text does not
        // stand in for it.
        QTest::newRow("include with empty pathname")
            << "<r><include pathname=''>x</include></r>" << pathnameRequired;
        // A string has no folder against which the path could be resolved.
        QTest::newRow("include in a string")
            << include("part.xml")
            << "Cannot include file \"part.xml\". A document read from a string cannot include.";
        // 300 levels exceed the limit of 256. The document is otherwise well formed, so nothing
        // but the depth can cause the error.
        QTest::newRow("elements nested too deep")
            << QString("<a>").repeated(300) + QString("</a>").repeated(300)
            << "XML elements are nested more than 256 levels deep.";
    }
    void stringErrors()
    {
        QFETCH(QString, xml);
        QFETCH(QString, error);
        QString actual;
        QVERIFY(XmlConfig::fromString(xml, &actual).isNull());
        QCOMPARE(actual, error);
        // The out pointer is optional.
        QVERIFY(XmlConfig::fromString(xml).isNull());
    }

    // The accepted side of the limit: exactly 1024 attributes, a0 to a1023. Each value contains an
    // equals sign, so counting those signs would give 2048 and wrongly refuse the element.
    void elementWithTheMostAttributesAllowed()
    {
        QString xml = "<a";
        for (int i = 0; i < 1024; ++i)
            xml += QString(" a%1='x=y'").arg(i);
        xml += "/>";
        QString error;
        const XmlConfig root = XmlConfig::fromString(xml, &error);
        QCOMPARE(error, QString());
        QCOMPARE(root.attributes().size(), 1024);
        QCOMPARE(root.getAttribute("a1023", QString()), QStringLiteral("x=y"));
    }

    // readElement expects a reader that already stands on a start element. One readNext() on a
    // fresh reader only reaches the start of the document, token 2, which must be refused with a
    // message naming that token.
    void readingAnElementNeedsAStartElement()
    {
        QXmlStreamReader reader(QStringLiteral("<a/>"));
        reader.readNext();
        QString error;
        QVERIFY(qtaux_core_impl::XmlConfigReader().readElement(reader, QString(), error).isNull());
        QCOMPARE(error, QStringLiteral("QXmlStreamReader::StartElement expected, but (2) "
                                       "QXmlStreamReader::StartDocument encountered."));
    }

    // isError picks the function under test, since error codes and token types are both plain
    // ints. The rows include codes just past the last known one, 5 for errors and 11 for tokens,
    // and a negative one; these must give a fallback name that still shows the number.
    void codeAndTypeNames_data()
    {
        QTest::addColumn<bool>("isError");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("no error") << true << 0 << "(0) QXmlStreamReader::NoError";
        QTest::newRow("unexpected element")
            << true << 1 << "(1) QXmlStreamReader::UnexpectedElementError";
        QTest::newRow("custom") << true << 2 << "(2) QXmlStreamReader::CustomError";
        QTest::newRow("unknown error") << true << 5 << "(5) QXmlStreamReader::UnexpectedErrorCode";
        QTest::newRow("negative error")
            << true << -1 << "(-1) QXmlStreamReader::UnexpectedErrorCode";
        QTest::newRow("no token") << false << 0 << "(0) QXmlStreamReader::NoToken";
        QTest::newRow("processing instruction")
            << false << 10 << "(10) QXmlStreamReader::ProcessingInstruction";
        QTest::newRow("unknown token")
            << false << 11 << "(11) QXmlStreamReader::UnexpectedTokenTypeCode";
    }
    void codeAndTypeNames()
    {
        QFETCH(bool, isError);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(isError ? XmlConfig::errorCodeName(code) : XmlConfig::tokenTypeName(code), name);
    }

    void fileIsReadAsUtf8()
    {
        // The two bytes are UTF-8 for one letter. Had the reader followed the declared ISO-8859-1,
        // the text would be two characters long.
        const QString path =
            writeFile("utf8.xml", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xc3\xbc</a>");
        QString error = "stale";
        const XmlConfig root = XmlConfig::fromFile(path, &error);
        QCOMPARE(error, QString());
        QCOMPARE(root.text(), QStringLiteral("ü"));
    }

    void fileThatCannotBeOpened()
    {
        const QString path = m_dir.filePath("missing.xml");
        QString error;
        QVERIFY(XmlConfig::fromFile(path, &error).isNull());
        QCOMPARE(error, "Cannot read file \"" + path + "\". No such file or directory.");
    }

    void prematureEndInAFile()
    {
        const QString path = writeFile("premature.xml", "<r>\n<a>\n");
        QString error;
        QVERIFY(XmlConfig::fromFile(path, &error).isNull());
        QCOMPARE(error, premature.arg(3));
    }

    // Three folder levels, each file naming the next relative to itself: main.xml includes
    // sub/part.xml, which includes deeper/leaf.xml twice. Both spellings lead to
    // tree/sub/deeper/leaf.xml.
    void includesResolveRelativeToTheIncludingFile()
    {
        const QString mainPath =
            writeFile("tree/main.xml", "<r><a/><include pathname='sub/part.xml'/><b/></r>");
        writeFile("tree/sub/part.xml", "<part n='1'><include pathname='./deeper/leaf.xml'/>"
                                       "<include pathname='deeper/../deeper/leaf.xml'/></part>");
        writeFile("tree/sub/deeper/leaf.xml", "<leaf>text</leaf>");
        // A file of the same name beside main.xml must not be taken.
        writeFile("tree/deeper/leaf.xml", "<wrong/>");

        QString error;
        const XmlConfig root = XmlConfig::fromFile(mainPath, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
        // The root of the included file takes the place of the include element, at index 1 between
        // a and b, and no "include" element remains.
        QCOMPARE(root.children().size(), 3);
        QCOMPARE(root.children().at(1).name(), QStringLiteral("part"));
        QVERIFY(root.child("include").isNull());
        const XmlConfig& part = root.child("part");
        QCOMPARE(part.getAttribute("n", QString()), QStringLiteral("1"));
        // The same file may be included twice when it is no cycle.
        QCOMPARE(part.childrenByName("leaf").size(), 2);
        QCOMPARE(part.child("leaf").text(), QStringLiteral("text"));
    }

    // Each row names a fixture below errors/, which includeErrors() writes, and the error that
    // reading it must give. Messages quote the pathname as the include spells it, not the resolved
    // path.
    void includeErrors_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("error");
        const QString cannot = QStringLiteral("Cannot include file \"%1\". %2");
        const QString cycle =
            QStringLiteral("It is already being read: the includes form a cycle.");
        const QString outside = QStringLiteral("It lies outside the including file's folder.");
        QTest::newRow("includes itself") << "self.xml" << cannot.arg("self.xml", cycle);
        // The path goes up and comes back into the same folder, so it is not outside. The cycle
        // shows only when resolved files are compared rather than their spellings.
        QTest::newRow("includes itself by another spelling")
            << "spelled.xml" << cannot.arg("../errors/./spelled.xml", cycle);
        // ping.xml includes pong.xml, which includes ping.xml again. The error names the include
        // that closes the circle, not the first one.
        QTest::newRow("cycle through another file") << "ping.xml" << cannot.arg("ping.xml", cycle);
        QTest::newRow("leaves the folder") << "up.xml" << cannot.arg("../outside.xml", outside);
        QTest::newRow("absolute path")
            << "absolute.xml"
            << cannot.arg(QDir::rootPath() + "outside.xml",
                          "The path must be relative to the including file's folder.");
        // The link itself lies inside the folder but its target does not, so the check has to
        // follow links.
        QTest::newRow("link that leaves the folder")
            << "linked.xml" << cannot.arg("link.xml", outside);
        QTest::newRow("folder") << "folder.xml" << cannot.arg("sub", "It is not a regular file.");
        // A missing target fails as a file that cannot be read, and here the message holds the
        // resolved path.
        QTest::newRow("missing file") << "missing.xml"
                                      << "Cannot read file \"" + m_dir.filePath("errors/none.xml") +
                                             "\". No such file or directory.";
        // The parse error of truncated.xml reaches the caller unchanged, with the line counted in
        // that file.
        QTest::newRow("broken included file") << "broken.xml" << premature.arg(1);
        QTest::newRow("include without pathname") << "bare.xml" << pathnameRequired;
        // Starting from chain0.xml, the file chain16.xml is the sixteenth level and still allowed;
        // chain17.xml would be the seventeenth.
        QTest::newRow("includes nested too deep")
            << "chain0.xml"
            << cannot.arg("chain17.xml", "Includes are nested more than 16 levels deep.");
    }
    // Writes the full set of fixtures for every row, since a row may need several of them, and
    // then reads the one it names.
    void includeErrors()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, error);
        writeFile("outside.xml", "<outside/>");
        writeFile("errors/self.xml", include("self.xml").toUtf8());
        writeFile("errors/spelled.xml", include("../errors/./spelled.xml").toUtf8());
        writeFile("errors/ping.xml", include("pong.xml").toUtf8());
        writeFile("errors/pong.xml", include("ping.xml").toUtf8());
        writeFile("errors/up.xml", include("../outside.xml").toUtf8());
        writeFile("errors/absolute.xml", include(QDir::rootPath() + "outside.xml").toUtf8());
        writeFile("errors/linked.xml", include("link.xml").toUtf8());
        // From the second row on the link already exists and this call fails without effect; the
        // first link still points to the right file.
        QFile::link(m_dir.filePath("outside.xml"), m_dir.filePath("errors/link.xml"));
        writeFile("errors/sub/x.xml", "<x/>");
        writeFile("errors/folder.xml", include("sub").toUtf8());
        writeFile("errors/missing.xml", include("none.xml").toUtf8());
        writeFile("errors/broken.xml", include("truncated.xml").toUtf8());
        writeFile("errors/truncated.xml", "<r><a>");
        writeFile("errors/bare.xml", "<r><include/></r>");
        // Twenty files, more than the 16 levels allowed, so the chain is cut by the limit and not
        // by the missing chain20.xml.
        for (int i = 0; i < 20; ++i)
            writeFile(QStringLiteral("errors/chain%1.xml").arg(i),
                      include(QStringLiteral("chain%1.xml").arg(i + 1)).toUtf8());

        QString actual;
        QVERIFY(XmlConfig::fromFile(m_dir.filePath("errors/" + fixture), &actual).isNull());
        QCOMPARE(actual, error);
    }

    void includeFromAFileThatIsNoRegularFile()
    {
        // A named pipe opens and reads like a file but is none, so it has no folder to include
        // from.
        const QString fifo = m_dir.filePath("pipe.xml");
        // Checked before the thread starts, because a failed check returns from the test at once.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a pipe for writing blocks until someone opens it for reading, and the other way
        // round. Writer and parser therefore need separate threads.
        std::thread writer([&fifo] {
            QFile pipe(fifo);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write("<r><include pathname='part.xml'/></r>");
        });
        QString error;
        const XmlConfig root = XmlConfig::fromFile(fifo, &error);
        // Must come before the checks: they return on failure, and destroying a thread that is
        // still joinable ends the program.
        writer.join();
        QVERIFY(root.isNull());
        QCOMPARE(error, "The parentXmlFilePathName is not a file: \"" + fifo + "\".");
    }
};

QTEST_APPLESS_MAIN(XmlConfigTest)
#include "tst_xml_config.moc"
