/*
 * Maps a billing notice's name to its type by exact, case-sensitive match, so "Default" is logged
 * and gives Unknown.
 */
#include "billing_message_type.h"

#include <QDebug>

namespace {

const QString g_default = QStringLiteral("default");
const QString g_custom = QStringLiteral("custom");

} // namespace

BillingMessageType BillingMessageType::fromName(const QString& name)
{
    if (name == g_default)
        return Default;
    if (name == g_custom)
        return Custom;
    qCritical() << "Unexpected name:" << name;
    return Unknown;
}
