/*
 * Prints name/value lists for both subclasses through one shared formatter; an empty list gives
 * "TalkerDetails[]".
 */
#include "name_value_pairs.h"

QString NameValuePairs::toString(const QString& className) const
{
    QString result = className + QLatin1Char('[');
    for (qsizetype i = 0; i < m_pairs.size(); ++i) {
        if (i > 0)
            result += QLatin1String(", ");
        result += m_pairs.at(i).first + QLatin1Char('=') + m_pairs.at(i).second;
    }
    return result + QLatin1Char(']');
}

QString VisitorCustomFields::toString() const
{
    // The base class must be named, because this toString hides the one that takes a class name.
    return NameValuePairs::toString(QStringLiteral("VisitorCustomFields"));
}

QString TalkerDetails::toString() const
{
    return NameValuePairs::toString(QStringLiteral("TalkerDetails"));
}
