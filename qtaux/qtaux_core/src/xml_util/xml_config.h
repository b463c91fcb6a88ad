#pragma once

#include "prime/string_to_string_serial_map.h"

#include <QList>
#include <QString>

namespace qtaux_core_impl {
class XmlConfigReader;
}

// A read-only XML element tree. Failures give a null element and, through the
// optional out pointer, the text of the innermost failure; nothing is logged.
//
// A document read from a file may hold "include" elements whose "pathname"
// names another file inside the including file's folder: the root element of
// that file takes the include element's place. A document read from a string
// has no folder and may not include anything.
class XmlConfig
{
public:
    XmlConfig() = default;

    static XmlConfig fromFile(const QString& path, QString* errorText = nullptr);
    static XmlConfig fromString(const QString& xml, QString* errorText = nullptr);

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const StringToStringSerialMap& attributes() const { return m_attributes; }
    const QString& text() const { return m_text; }
    const QList<XmlConfig>& children() const { return m_children; }

    bool hasAttribute(const QString& name) const;
    QString getAttribute(const QString& name, const QString& defaultValue) const;
    bool getAttribute(const QString& name, QString& out) const;
    bool getAttributeInt(const QString& name, int& out) const;
    bool getAttributeDouble(const QString& name, double& out) const;

    // The first child with exactly that name, else a null element.
    const XmlConfig& child(const QString& name) const;
    // Valid while this element lives unchanged.
    QList<const XmlConfig*> childrenByName(const QString& name) const;

    // "(<code>) QXmlStreamReader::<name>" for the reader's error codes and token types.
    static QString errorCodeName(int errorCode);
    static QString tokenTypeName(int tokenType);

private:
    friend class qtaux_core_impl::XmlConfigReader;

    bool m_isNull = true;
    QString m_name;
    StringToStringSerialMap m_attributes;
    QString m_text;
    QList<XmlConfig> m_children;
};
