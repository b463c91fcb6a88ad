/*
 * Offers the ways into a parsed element tree and the lookups on it. Both factory methods hand the
 * work to a fresh XmlConfigReader, which, as a friend, can fill the private members. Attribute
 * lookups are forwarded to the attribute map, and child lookups scan the direct children in order,
 * comparing names exactly. The two name functions at the end turn numeric reader codes into text
 * for messages.
 */
#include "xml_util/xml_config.h"

#include "impl/xml_config_reader.h"

#include <QLatin1String>

#include <iterator>

namespace {

QString qualifiedName(int code, const char* name)
{
    return QLatin1Char('(') + QString::number(code) + QLatin1String(") QXmlStreamReader::") +
           QLatin1String(name);
}

} // namespace

XmlConfig XmlConfig::fromFile(const QString& path, QString* errorText)
{
    QString error;
    const XmlConfig result = qtaux_core_impl::XmlConfigReader().readFile(path, error);
    // The caller's string is overwritten on success too, so text from an earlier call does not
    // linger.
    if (errorText)
        *errorText = error;
    return result;
}

XmlConfig XmlConfig::fromString(const QString& xml, QString* errorText)
{
    QString error;
    const XmlConfig result = qtaux_core_impl::XmlConfigReader().readDocument(xml, QString(), error);
    if (errorText)
        *errorText = error;
    return result;
}

bool XmlConfig::hasAttribute(const QString& name) const
{
    return m_attributes.contains(name);
}

QString XmlConfig::getAttribute(const QString& name, const QString& defaultValue) const
{
    // The value starts as the default, and the result of getString() is ignored: a missing name
    // has to leave the value untouched for the default to be returned.
    QString value = defaultValue;
    m_attributes.getString(name, value);
    return value;
}

bool XmlConfig::getAttribute(const QString& name, QString& out) const
{
    return m_attributes.getString(name, out);
}

bool XmlConfig::getAttributeInt(const QString& name, int& out) const
{
    return m_attributes.getInt(name, out);
}

bool XmlConfig::getAttributeDouble(const QString& name, double& out) const
{
    return m_attributes.getDouble(name, out);
}

const XmlConfig& XmlConfig::child(const QString& name) const
{
    for (const XmlConfig& element : m_children) {
        if (element.m_name == name)
            return element;
    }
    // A static element keeps the returned reference valid after the call. It has no children, so a
    // chain such as child("a").child("b") ends in a null element when "a" is missing.
    static const XmlConfig nullElement;
    return nullElement;
}

QList<const XmlConfig*> XmlConfig::childrenByName(const QString& name) const
{
    QList<const XmlConfig*> result;
    for (const XmlConfig& element : m_children) {
        // The pointers refer to the elements inside m_children, not to copies.
        if (element.m_name == name)
            result.append(&element);
    }
    return result;
}

QString XmlConfig::errorCodeName(int errorCode)
{
    // The code is used as the index, so the order must match the enum's values: 3 gives "(3)
    // QXmlStreamReader::NotWellFormedError", and a code outside the table, such as 9, gives "(9)
    // QXmlStreamReader::UnexpectedErrorCode".
    static const char* const names[] = {"NoError", "UnexpectedElementError", "CustomError",
                                        "NotWellFormedError", "PrematureEndOfDocumentError"};
    const bool known = errorCode >= 0 && errorCode < int(std::size(names));
    return qualifiedName(errorCode, known ? names[errorCode] : "UnexpectedErrorCode");
}

QString XmlConfig::tokenTypeName(int tokenType)
{
    static const char* const names[] = {
        "NoToken",      "Invalid",         "StartDocument",        "EndDocument",
        "StartElement", "EndElement",      "Characters",           "Comment",
        "DTD",          "EntityReference", "ProcessingInstruction"};
    // The bounds check comes before the lookup, so a negative or too large value gets the fallback
    // name.
    const bool known = tokenType >= 0 && tokenType < int(std::size(names));
    return qualifiedName(tokenType, known ? names[tokenType] : "UnexpectedTokenTypeCode");
}
