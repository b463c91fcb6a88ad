/*
 * Turns a message type name into its value by exact, case-sensitive comparison.
 */
#include "text_message_type.h"

#include <QDebug>

namespace {

const QString g_system = QStringLiteral("system");
const QString g_visitor = QStringLiteral("visitor");
const QString g_operator = QStringLiteral("operator");

} // namespace

TextMessageType TextMessageType::fromName(const QString& name)
{
    if (name == g_system)
        return System;
    if (name == g_visitor)
        return Visitor;
    if (name == g_operator)
        return Operator;
    // Falling back to System keeps the message usable while the log shows the unknown name.
    qCritical() << "Unexpected name:" << name;
    return System;
}
