/*
 * Pure text functions that take a referrer apart for parse(). matchKey gives the text that the
 * source patterns run on, hostOf the bare host, and extractSearchPhrase the value of one of the
 * matched source's query keys. They share no changing state.
 */
#include "impl/referrer_parsing.h"

#include "prime/hex_digit.h"

#include <QByteArray>
#include <QUrl>

namespace referrer_http_header_parser {

namespace {
const QString httpPrefix = QStringLiteral("http://");
const QString httpsPrefix = QStringLiteral("https://");

} // namespace

QString percentDecoded(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Both digits must lie inside the text, so a cut-off escape at the end is copied as it is.
        // For example, %41%zz%4 becomes A%zz%4.
        if (bytes[i] == '%' && i + 2 < bytes.size()) {
            const int high = hexDigitValue(bytes[i + 1]);
            const int low = hexDigitValue(bytes[i + 2]);
            if (high >= 0 && low >= 0) {
                out.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    // Bytes that are no UTF-8 become replacement characters; the rest of the text stays.
    return QString::fromUtf8(out);
}

QString matchKey(const QString& referrer)
{
    const QString lower = referrer.toLower();
    QStringView rest;
    if (lower.startsWith(httpPrefix))
        rest = QStringView(lower).mid(httpPrefix.size());
    else if (lower.startsWith(httpsPrefix))
        rest = QStringView(lower).mid(httpsPrefix.size());
    else
        return QString();
    qsizetype end = rest.indexOf(QLatin1Char('?'));
    if (end < 0)
        end = rest.indexOf(QLatin1Char('#'));
    if (end < 0)
        return QString();
    // Copied into a string of its own, because the view points into a local that ends here.
    return rest.left(end).toString();
}

QString hostOf(const QString& referrer)
{
    return QUrl(referrer, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

QString extractSearchPhrase(const QStringList& queryKeys, const QString& referrer)
{
    // A form-encoded "+" is a blank; one sent as "%2B" is decoded after this and stays.
    const QString decoded =
        percentDecoded(QString(referrer).replace(QLatin1Char('+'), QLatin1Char(' ')));
    qsizetype start = decoded.indexOf(QLatin1Char('?'));
    if (start < 0)
        start = decoded.indexOf(QLatin1Char('#'));
    if (start < 0)
        return QString();
    const QList<QStringView> pieces =
        QStringView(decoded).mid(start + 1).split(QLatin1Char('&'), Qt::KeepEmptyParts);
    // The order of the keys outranks the order in the URL: with the keys q and p, ?p=a&q=b gives
    // b.
    for (const QString& key : queryKeys) {
        const qsizetype prefixLength = key.size() + 1;
        for (QStringView piece : pieces) {
            // The length is checked first, so that at() stays in range. With the key q, the piece
            // q=Foo passes and gives foo, while qs=Foo fails because its second character is no
            // equals sign.
            if (piece.size() < prefixLength || piece.at(key.size()) != QLatin1Char('=') ||
                !piece.startsWith(key, Qt::CaseInsensitive))
                continue;
            const QString phrase = piece.mid(prefixLength).toString().toLower();
            if (!phrase.isEmpty())
                return phrase;
        }
    }
    return QString();
}

} // namespace referrer_http_header_parser
