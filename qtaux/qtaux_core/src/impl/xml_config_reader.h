#pragma once

#include "xml_util/xml_config.h"

#include <QString>
#include <QStringList>

class QXmlStreamReader;

namespace qtaux_core_impl {

// Reads one document with its includes. It remembers the files being read so
// that an include chain leading back to one of them stops with an error.
class XmlConfigReader
{
public:
    static constexpr int maxIncludeDepth = 16;
    // Dispatcher replies are read with this, so the recursion needs a bound.
    static constexpr int maxElementDepth = 256;
    // Qt's reader compares each attribute with every earlier one of its element,
    // so a crafted element of many attributes would take seconds.
    static constexpr int maxAttributesPerElement = 1024;

    XmlConfig readFile(const QString& path, QString& errorText);
    // An empty document path marks a document that came from a string.
    XmlConfig readDocument(const QString& xml, const QString& documentPath, QString& errorText);
    XmlConfig readElement(QXmlStreamReader& reader, const QString& documentPath, QString& errorText,
                          int depth = 0);

private:
    XmlConfig includeFile(const XmlConfig& includeElement, const QString& documentPath,
                          QString& errorText);

    QStringList m_filesBeingRead;
};

} // namespace qtaux_core_impl
