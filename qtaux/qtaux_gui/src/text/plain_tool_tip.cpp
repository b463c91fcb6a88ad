#include "plain_tool_tip.h"

#include "html_util/html_util.h"

#include <QTextDocument>

QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(HtmlUtil::escape(text));
}
