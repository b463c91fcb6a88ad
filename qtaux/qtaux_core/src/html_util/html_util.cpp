#include "html_util/html_util.h"

#include "prime/string_util.h"

QString HtmlUtil::escape(const QString& text)
{
    return text.toHtmlEscaped();
}

QString HtmlUtil::decodeCharacterReferences(const QString& text)
{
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
        const qsizetype semicolon = text.indexOf(u';', i + 2);
        if (semicolon < 0) {
            out.append(QStringView(text).mid(i));
            break;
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
