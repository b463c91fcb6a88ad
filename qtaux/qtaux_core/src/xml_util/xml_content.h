#pragma once

#include <QList>
#include <QString>

// Builds indented XML text line by line: one tab per level, CR LF line ends.
// A start tag is held back until its element gets content, so an element
// closed without content comes out as "<name/>". Names are written as given.
class XmlContent
{
public:
    XmlContent() = default;

    void openTag(const QString& elementName);
    void appendLine(const QString& text);
    // One line "<name>value</name>" with the value escaped.
    void addElement(const QString& elementName, const QString& value);
    void closeTag();

    const QString& text() const { return m_text; }

private:
    struct OpenElement
    {
        QString name;
        bool hasContent = false;
    };

    void finishStartTag();
    void writeIndent(qsizetype depth);

    QString m_text;
    QList<OpenElement> m_openElements;
};
