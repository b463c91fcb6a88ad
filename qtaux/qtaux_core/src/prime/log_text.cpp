#include "prime/log_text.h"

QString LogText::cut(const QString& printedForm)
{
    if (printedForm.size() <= maxPrintedFormLength)
        return printedForm;
    qsizetype length = maxPrintedFormLength;
    if (printedForm.at(length - 1).isHighSurrogate())
        --length;
    return printedForm.left(length) + QLatin1String("...");
}

void LogText::debugLine(const QMessageLogContext& context, const QString& text)
{
    qt_message_output(QtDebugMsg, context, text);
}
