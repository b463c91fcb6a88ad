/*
 * Converts between literal text and button texts that use "&" as a mark, by doubling each "&" or
 * by dropping the marks.
 */
#include "mnemonic_text.h"

QString mnemonicEscaped(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString mnemonicShown(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // A lone "&" at the end marks nothing.
            if (i + 1 == text.size())
                continue;
            // Step past the mark and take the next character as it is, so "&&" gives one "&".
            ++i;
        }
        shown += text[i];
    }
    return shown;
}
