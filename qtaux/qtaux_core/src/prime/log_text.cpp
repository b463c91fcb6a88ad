#include "prime/log_text.h"

#include "prime/string_util.h"

#include <QLoggingCategory>

QString LogText::cut(const QString& printedForm)
{
    return StringUtil::cut(printedForm, maxPrintedFormLength);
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
