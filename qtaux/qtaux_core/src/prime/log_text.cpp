#include "prime/log_text.h"

#include <QLoggingCategory>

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

bool LogText::isDebugLineEnabled()
{
    // Without the category (at exit) the handler decides, as it would for qDebug().
    const QLoggingCategory* category = QLoggingCategory::defaultCategory();
    return !category || category->isDebugEnabled();
}
