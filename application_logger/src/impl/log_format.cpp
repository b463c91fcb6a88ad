/*
 * Shortens function signatures, renders a log record as a plain line or as HTML, and filters
 * records by function name. Both renderers ask the event for its short name, which the event
 * computes through toShortFunctionName and caches. That function cuts the signature at its
 * parameter list, strips what stands before the qualified name and keeps the last two parts.
 * Filtering works on the same short name: buildFilters translates the filter text into regular
 * expressions, and matchesFilters tries them on a name until one matches.
 */
#include "impl/log_format.h"

#include "html_util/html_util.h"

#include "log_event.h"

#include <QDateTime>
#include <QRegularExpressionMatch>

namespace application_logger_impl {

namespace {

bool isIdentifierCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Where the keyword "operator" starts at or after `from`, as a whole word: not
// inside an identifier such as "Cooperator" or "operator_list".
qsizetype operatorKeywordAt(QStringView name, qsizetype from = 0)
{
    const QLatin1String keyword("operator");
    for (qsizetype at = name.indexOf(keyword, from); at >= 0; at = name.indexOf(keyword, at + 1)) {
        const qsizetype after = at + keyword.size();
        // In "Cooperator" the hit at 2 follows an "o", so the search goes on from 3 and ends with
        // -1.
        if ((at == 0 || !isIdentifierCharacter(name[at - 1])) &&
            (after == name.size() || !isIdentifierCharacter(name[after])))
            return at;
    }
    return -1;
}

// Drops what gcc puts before a qualified name: a return type, "static",
// "virtual". Blanks inside template arguments or an operator's name stay.
QString withoutLeadingDeclarators(const QString& name)
{
    const qsizetype operatorAt = operatorKeywordAt(name);
    // Scanning ends at the operator keyword, so the blank in "Foo::operator bool" is not taken for
    // the end of a return type.
    const qsizetype end = operatorAt < 0 ? name.size() : operatorAt;
    int depth = 0;
    qsizetype lastBlank = -1;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = name[i];
        if (c == u'<')
            ++depth;
        else if (c == u'>' && depth > 0)
            --depth;
        else if (c == u' ' && depth == 0)
            lastBlank = i;
    }
    // In "static QMap<int, QString> Foo::bar" the blank at 16 lies inside the brackets and does
    // not count; the last one that does is at 25, which leaves "Foo::bar".
    return lastBlank < 0 ? name : name.mid(lastBlank + 1);
}

// The parenthesis that opens the function's own parameter list: not one of a
// template argument, an operator's name, or a lambda's inside the function.
qsizetype parameterListStart(const QString& signature)
{
    const qsizetype operatorAt = operatorKeywordAt(signature);
    int depth = 0;
    for (qsizetype i = 0; i < signature.size(); ++i) {
        if (i == operatorAt) {
            // 8 is the length of "operator". The jump keeps the "<" of "operator<" out of the
            // depth count, and the "()" of a call operator is skipped as part of the name: in
            // "bool Foo::operator()(int)" i goes from 10 to 18, then to 20, the position returned.
            i += 8;
            if (QStringView(signature).mid(i, 2) == QLatin1String("()"))
                i += 2;
            return signature.indexOf(u'(', i);
        }
        const QChar c = signature[i];
        if (c == u'<')
            ++depth;
        else if (c == u'>' && depth > 0)
            --depth;
        else if (c == u'(' && depth == 0)
            return i;
    }
    return -1;
}

// Wildcard syntax: "*" any sequence, "?" any one character, "[...]" a set
// ("[^...]" negated); everything else is literal. An unclosed set makes the
// pattern invalid, and an invalid pattern matches nothing.
QString wildcardToRegularExpression(const QString& wildcard)
{
    QString rx;
    for (qsizetype i = 0; i < wildcard.size(); ++i) {
        const QChar c = wildcard[i];
        if (c == u'*') {
            rx += QLatin1String(".*");
        } else if (c == u'?') {
            rx += u'.';
        } else if (c == u'[') {
            qsizetype j = i + 1;
            QString set(u'[');
            if (j < wildcard.size() && wildcard[j] == u'^')
                set += wildcard[j++];
            // A "]" right after "[" or "[^" belongs to the set and does not close it: "[]a]"
            // becomes "[\]a]".
            if (j < wildcard.size() && wildcard[j] == u']') {
                set += QLatin1String("\\]");
                ++j;
            }
            for (; j < wildcard.size() && wildcard[j] != u']'; ++j)
                set += wildcard[j] == u'\\' ? QStringLiteral("\\\\") : QString(wildcard[j]);
            // A lone parenthesis cannot compile, and it stays invalid inside the group that
            // buildFilters adds: the closing parenthesis there pairs with this one and leaves the
            // outer group open.
            if (j >= wildcard.size())
                return QStringLiteral("(");
            rx += set + u']';
            // i stays on the closing bracket; the loop's own step moves past it.
            i = j;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    return rx;
}

} // namespace

QString toShortFunctionName(const QString& functionSignature)
{
    QString name = functionSignature;
    // The parameters go first, because their blanks and "::" would mislead the steps below.
    const qsizetype paren = parameterListStart(name);
    if (paren >= 0)
        name.truncate(paren);
    const qsizetype thiscall = name.indexOf(QLatin1String(" __thiscall "));
    // Takes the leading blank and the ten characters of the word but leaves the trailing blank, so
    // "void __thiscall Foo::run" becomes "void Foo::run".
    if (thiscall >= 0)
        name.remove(thiscall, 11);
    if (name.startsWith(QLatin1String("void ")))
        name.remove(0, 5);
    name = withoutLeadingDeclarators(name);
    const QStringList parts = name.split(QLatin1String("::"), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        return parts[parts.size() - 2] + QLatin1String("::") + parts.last();
    // A free function has a single part; an empty signature has none, and value(0) then gives an
    // empty string instead of reading out of range.
    return parts.value(0);
}

QString formatLogLine(const LogEvent& event)
{
    QString line = QDateTime::fromMSecsSinceEpoch(event.timestamp())
                       .toLocalTime()
                       .toString(QStringLiteral("hh:mm:ss:zzz")) +
                   u' ' + event.severity().name().toUpper() + u' ' + event.shortFunctionName() +
                   u':' + QString::number(event.lineNumber()) + QLatin1String(" - ") + event.text();
    // The marks only mean something to formatHtml, so the plain line drops them and keeps the text
    // between them.
    line.remove(QLatin1String("[pre]"));
    line.remove(QLatin1String("[/pre]"));
    // One record is one line: text from a server cannot write lines of its own.
    line.replace(u'\r', QLatin1String("\\r"));
    line.replace(u'\n', QLatin1String("\\n"));
    return line;
}

namespace {

QString severityStyle(const LogSeverity& severity)
{
    // The switch runs on an int, so the compiler does not warn here when a new severity has no
    // case; it would get the default style.
    switch (severity.intValue()) {
    case LogSeverity::Fatal:
    case LogSeverity::Critical:
        return QStringLiteral("color: yellow; background-color: red");
    case LogSeverity::Warning:
        return QStringLiteral("color: red; background-color: yellow;");
    case LogSeverity::Info:
        return QStringLiteral("color: blue;");
    case LogSeverity::Debug:
        return QStringLiteral("color: green;");
    default:
        return QStringLiteral("color: red;");
    }
}

} // namespace

QString formatHtml(const LogEvent& event)
{
    const QString networkError = QStringLiteral("NETWORK_ERROR:");
    // Escaping comes before any markup is added; done later, it would turn the tags inserted below
    // into visible text.
    QString message = HtmlUtil::escape(event.text());
    if (message.startsWith(networkError)) {
        // The closing tag goes in first, while the prefix still starts at 0; prepending the
        // opening tag would shift the position.
        message.insert(networkError.size(), QLatin1String("</span>"));
        message.prepend(QLatin1String("<span style=\"color:#800060; font-weight: bold;\">"));
    }
    message.replace(QLatin1String("[pre]"),
                    QLatin1String("<pre style=\"color: #700000; font-family: courier, serif; "
                                  "font-size: 9pt;\">"));
    message.replace(QLatin1String("[/pre]"), QLatin1String("</pre>"));
    const QString time = QDateTime::fromMSecsSinceEpoch(event.timestamp())
                             .toLocalTime()
                             .toString(QStringLiteral("hh:mm:ss:zzz"));
    return QLatin1String("<font style=\"color: #204080;\">") + time + QLatin1String("</font>") +
           QLatin1String(" <span style=\"") + severityStyle(event.severity()) +
           QLatin1String("\">&#160;") + event.severity().name().toUpper() +
           QLatin1String("&#160;</span> ") + QLatin1String(" <b>") +
           HtmlUtil::escape(event.shortFunctionName()) + u':' +
           QString::number(event.lineNumber()) + QLatin1String("</b> - ") + message;
}

QList<QRegularExpression> buildFilters(const QString& filterText)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QList<QRegularExpression> filters;
    for (const QString& line : filterText.split(lineBreak)) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The pattern is anchored at the start only: "Bar" accepts "Bar::send" but not
        // "FooBar::send", which needs "*Bar".
        filters.append(
            QRegularExpression(QLatin1String("\\A(?:") + wildcardToRegularExpression(line) + u')'));
    }
    return filters;
}

bool matchesFilters(const QList<QRegularExpression>& filters, const QString& shortFunctionName)
{
    for (const QRegularExpression& filter : filters) {
        // Invalid patterns stay in the list and are passed over here, as Qt prints a warning when
        // one is matched. An empty list accepts no name.
        if (filter.isValid() && filter.match(shortFunctionName).hasMatch())
            return true;
    }
    return false;
}

} // namespace application_logger_impl
