/*
 * Builds an XmlConfig tree from XML text by recursive descent and splices included files into it.
 * readFile() loads a file and hands its text to readDocument(), which checks attribute counts
 * before the stream parser sees the text. readElement() calls itself for child elements and
 * includeFile() for those named "include", which leads back to readFile(). The files being read
 * form a stack shared by this whole chain. A failure sets errorText and returns a null XmlConfig,
 * which the callers pass up, so no partial tree gets out.
 */
#include "impl/xml_config_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <utility>

namespace qtaux_core_impl {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString cannotInclude(const QString& pathname, const QString& reason)
{
    return QStringLiteral("Cannot include file ") + quoted(pathname) + QStringLiteral(". ") +
           reason;
}

// Files are told apart by their canonical path, so links and "a/../b" spellings
// of one file count as the same file. Resource paths have none: their cleaned
// path serves.
QString fileIdentity(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool isInsideFolder(const QString& path, const QString& folder)
{
    // The closing slash keeps similar names apart: /cfg/app2/x.xml does not lie inside /cfg/app.
    // The root folder already ends in one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

// The line of the first tag with more than `limit` attributes, or 0. One pass
// over the text: quoted values, comments, CDATA sections and declarations are
// skipped, and each "=" of a tag outside quotes counts as one attribute.
int lineOfTagWithMoreAttributesThan(const QString& xml, int limit)
{
    const qsizetype size = xml.size();
    int line = 1;
    qsizetype i = 0;
    // Moves past the next `end`, or to the end of the text when there is none, and adds the line
    // breaks it jumps over so that `line` stays right.
    auto skipTo = [&](QLatin1String end) {
        const qsizetype at = xml.indexOf(end, i);
        const qsizetype stop = at < 0 ? size : at + end.size();
        line += int(QStringView(xml).sliced(i, stop - i).count(u'\n'));
        i = stop;
    };
    while (i < size) {
        const QChar c = xml[i];
        if (c == u'\n')
            ++line;
        if (c != u'<') {
            ++i;
            continue;
        }
        const QStringView rest = QStringView(xml).sliced(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            skipTo(QLatin1String("-->"));
            continue;
        }
        if (rest.startsWith(QLatin1String("<![CDATA["))) {
            skipTo(QLatin1String("]]>"));
            continue;
        }
        // Tested last, because comments and CDATA sections also begin with "<!" and may hold a ">"
        // before their real end.
        if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
            skipTo(QLatin1String(">"));
            continue;
        }
        // A tag may span several lines; the one where it opens is reported.
        const int tagLine = line;
        int attributes = 0;
        QChar quote;
        for (++i; i < size; ++i) {
            const QChar t = xml[i];
            if (t == u'\n')
                ++line;
            // Within quotes "=" and ">" are plain text, so a="x=1>2" counts as one attribute and
            // does not end the tag. Only the same kind of quote closes the value.
            if (!quote.isNull()) {
                if (t == quote)
                    quote = QChar();
            } else if (t == u'"' || t == u'\'') {
                quote = t;
            } else if (t == u'=') {
                if (++attributes > limit)
                    return tagLine;
            } else if (t == u'>') {
                // The break skips the loop's own increment, so the ">" is passed here.
                ++i;
                break;
            }
        }
    }
    return 0;
}

} // namespace

XmlConfig XmlConfigReader::readFile(const QString& path, QString& errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorText = QStringLiteral("Cannot read file ") + quoted(path) + QStringLiteral(". ") +
                    file.errorString() + QLatin1Char('.');
        return XmlConfig();
    }
    // The encoding named in an XML declaration is not honoured: our files are UTF-8.
    const QString xml = QString::fromUtf8(file.readAll());
    // Closed before parsing, so a chain of includes never holds more than one of its files open.
    file.close();

    // The entry stays on the stack while the content is parsed, nested includes among it, because
    // includeFile() looks there. Success and failure both come back through the line below, which
    // keeps push and pop paired.
    m_filesBeingRead.append(fileIdentity(path));
    XmlConfig result = readDocument(xml, path, errorText);
    m_filesBeingRead.removeLast();
    return result;
}

XmlConfig XmlConfigReader::readDocument(const QString& xml, const QString& documentPath,
                                        QString& errorText)
{
    // Lines count from 1, so 0 is free to mean that no tag exceeds the limit.
    if (const int line = lineOfTagWithMoreAttributesThan(xml, maxAttributesPerElement)) {
        errorText = QStringLiteral("An XML element has more than %1 attributes at line %2.")
                        .arg(maxAttributesPerElement)
                        .arg(line);
        return XmlConfig();
    }
    QXmlStreamReader reader(xml);
    // Passes over whatever precedes the root, such as a declaration or comments. A parse error
    // also makes atEnd() true, so empty text and text broken before the root both end in the
    // message below.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement()) {
        errorText = QStringLiteral("Cannot find root element in XML.");
        return XmlConfig();
    }
    return readElement(reader, documentPath, errorText);
}

XmlConfig XmlConfigReader::readElement(QXmlStreamReader& reader, const QString& documentPath,
                                       QString& errorText, int depth)
{
    if (!reader.isStartElement()) {
        errorText = QStringLiteral("QXmlStreamReader::StartElement expected, but ") +
                    XmlConfig::tokenTypeName(reader.tokenType()) + QStringLiteral(" encountered.");
        return XmlConfig();
    }
    // The root has depth 0, so 256 levels are accepted. An included file starts at 0 again, which
    // makes the total recursion depend on maxIncludeDepth as well.
    if (depth >= maxElementDepth) {
        errorText = QStringLiteral("XML elements are nested more than %1 levels deep.")
                        .arg(maxElementDepth);
        return XmlConfig();
    }

    XmlConfig element;
    element.m_name = reader.name().toString();
    const QXmlStreamAttributes attributes = reader.attributes();
    // A local name may repeat under two prefixes: one entry at its first place
    // with the later value. Found through an index, so thousands of attributes
    // stay linear.
    QList<std::pair<QString, QString>> pairs;
    QHash<QString, qsizetype> indexOfName;
    pairs.reserve(attributes.size());
    // For example, p:x="1" y="2" q:x="3" gives x="3" followed by y="2".
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.name().toString();
        const auto it = indexOfName.constFind(name);
        if (it == indexOfName.constEnd()) {
            indexOfName.insert(name, pairs.size());
            pairs.append({name, attribute.value().toString()});
        } else {
            pairs[*it].second = attribute.value().toString();
        }
    }
    for (const auto& [name, value] : pairs)
        element.m_attributes.append(name, value);

    QString text;
    for (;;) {
        // The element's own end tag returns from inside the loop, so reaching the end of input
        // here means malformed or truncated text.
        if (reader.atEnd()) {
            errorText = QStringLiteral("XML parse error: ") +
                        XmlConfig::errorCodeName(reader.error()) + QStringLiteral(" at line ") +
                        QString::number(reader.lineNumber()) + QLatin1Char('.');
            return XmlConfig();
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!text.isEmpty()) {
                errorText = QStringLiteral("Element containing text must not contain any child.");
                return XmlConfig();
            }
            XmlConfig child = readElement(reader, documentPath, errorText, depth + 1);
            // The include element gives way to the root element of the named file, at the same
            // place among its siblings. A null child, from parsing or from the include, ends the
            // whole read.
            if (!child.isNull() && child.m_name == QLatin1String("include"))
                child = includeFile(child, documentPath, errorText);
            if (child.isNull())
                return XmlConfig();
            element.m_children.append(std::move(child));
            break;
        }
        // Only here does the element stop being null. An empty element such as <a/> is thus a
        // valid result with empty text, distinct from a failure.
        case QXmlStreamReader::EndElement:
            element.m_text = text.trimmed();
            element.m_isNull = false;
            return element;
        // Text can arrive in pieces, for example around a comment, so it is joined here and
        // trimmed once at the end tag. Pieces of pure white space are dropped; otherwise the
        // indentation before a child would count as text and raise the error above.
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                text += reader.text();
            break;
        default:
            break;
        }
    }
}

XmlConfig XmlConfigReader::includeFile(const XmlConfig& includeElement, const QString& documentPath,
                                       QString& errorText)
{
    const QString pathname = includeElement.getAttribute(QStringLiteral("pathname"), QString());
    if (pathname.isEmpty()) {
        errorText = QStringLiteral("Cannot include file. The \"pathname\" attribute required.");
        return XmlConfig();
    }
    // Text from a string may come from a server: it must not open local files.
    if (documentPath.isEmpty()) {
        errorText = cannotInclude(pathname,
                                  QStringLiteral("A document read from a string cannot include."));
        return XmlConfig();
    }
    const QFileInfo parentInfo(documentPath);
    if (!parentInfo.isFile()) {
        errorText = QStringLiteral("The parentXmlFilePathName is not a file: ") +
                    quoted(documentPath) + QLatin1Char('.');
        return XmlConfig();
    }
    if (QDir::isAbsolutePath(pathname)) {
        errorText = cannotInclude(
            pathname, QStringLiteral("The path must be relative to the including file's folder."));
        return XmlConfig();
    }

    const QString folder = parentInfo.absolutePath();
    // Cleaning resolves ".." before the folder check: from /cfg/a.xml, "sub/../b.xml" becomes
    // /cfg/b.xml and is accepted, while "../b.xml" becomes /b.xml and is refused.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + pathname);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    // The path is checked as written and again with links resolved, since a link inside the folder
    // may point out of it. Where a canonical path is empty, as for a missing file, the first check
    // decides alone.
    if (!isInsideFolder(path, folder) || (!canonicalFolder.isEmpty() && !canonicalPath.isEmpty() &&
                                          !isInsideFolder(canonicalPath, canonicalFolder))) {
        errorText =
            cannotInclude(pathname, QStringLiteral("It lies outside the including file's folder."));
        return XmlConfig();
    }
    const QFileInfo info(path);
    // Folders and devices stop here. A missing path goes on, so that readFile() can report why it
    // cannot be opened.
    if (info.exists() && !info.isFile()) {
        errorText = cannotInclude(pathname, QStringLiteral("It is not a regular file."));
        return XmlConfig();
    }
    // Only files still being read count, so one file may be included several times side by side.
    if (m_filesBeingRead.contains(fileIdentity(path))) {
        errorText = cannotInclude(
            pathname, QStringLiteral("It is already being read: the includes form a cycle."));
        return XmlConfig();
    }
    // The outermost file is on the stack too: a size of 17 means that 16 includes are already
    // open, and one more is refused.
    if (m_filesBeingRead.size() > maxIncludeDepth) {
        errorText = cannotInclude(
            pathname,
            QStringLiteral("Includes are nested more than %1 levels deep.").arg(maxIncludeDepth));
        return XmlConfig();
    }
    return readFile(path, errorText);
}

} // namespace qtaux_core_impl
