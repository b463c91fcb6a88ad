#include "html_util/html_util.h"

#include "prime/string_util.h"

QString HtmlUtil::escape(const QString& text)
{
    // Apostrophes too, so that a value is safe in single-quoted attributes.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

namespace {

bool isNumberCharacter(QChar c)
{
    return c.isSpace() || c == u'+' || c == u'-' || c == u'x' || c == u'X' ||
           (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QString HtmlUtil::decodeCharacterReferences(const QString& text)
{
    // Only "&#" can start a reference: most texts have none and go back as they came.
    if (!text.contains(QLatin1String("&#")))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        if (i + 1 == n) {
            out.append(c);
            break;
        }
        if (text.at(i + 1) != u'#') {
            // Copying the next character too means "&&#65;" keeps its reference.
            out.append(c).append(text.at(i + 1));
            i += 2;
            continue;
        }
        // Only blanks, signs and (hex) digits can make a number: the scan stops
        // at anything else, so no stretch of the text is read for every "&#" in it.
        qsizetype semicolon = i + 2;
        while (semicolon < n && isNumberCharacter(text.at(semicolon)))
            ++semicolon;
        if (semicolon == n || text.at(semicolon) != u';') {
            out.append(u"&#");
            i += 2;
            continue;
        }
        QString digits = text.mid(i + 2, semicolon - i - 2);
        int base = 10;
        if (digits.startsWith(u'x')) {
            digits.remove(0, 1);
            base = 16;
        }
        quint16 unit = 0;
        if (StringUtil::parseUInt16(digits, unit, base)) {
            out.append(QChar(unit));
            i = semicolon + 1;
        } else {
            out.append(u"&#");
            i += 2;
        }
    }
    return out;
}
