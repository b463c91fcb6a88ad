/*
 * Writes XML text from a stack of open elements. Opening a tag only pushes it; the start tag is
 * written by finishStartTag() when a child or a line follows. Opening "a", then "b", and closing
 * both gives "<a>", an indented "<b/>" and "</a>".
 */
#include "xml_util/xml_content.h"

#include "prime/string_util.h"

#include <QDebug>
#include <QStringList>

namespace {
const QLatin1String lineEnd("\r\n");
}

void XmlContent::openTag(const QString& elementName)
{
    // The parent's start tag must be written before the child is pushed, because finishStartTag()
    // looks only at the last element.
    finishStartTag();
    m_openElements.append(OpenElement{elementName, false});
}

void XmlContent::appendLine(const QString& text)
{
    finishStartTag();
    const QStringList lines = StringUtil::splitLines(text);
    for (const QString& line : lines) {
        writeIndent(m_openElements.size());
        m_text += line;
        m_text += lineEnd;
    }
}

void XmlContent::addElement(const QString& elementName, const QString& value)
{
    appendLine(QLatin1Char('<') + elementName + QLatin1Char('>') + value.toHtmlEscaped() +
               QLatin1String("</") + elementName + QLatin1Char('>'));
}

void XmlContent::closeTag()
{
    if (m_openElements.isEmpty()) {
        qCritical() << "All tags already closed";
        return;
    }
    const OpenElement element = m_openElements.takeLast();
    // The element is already off the stack, so the size is its own depth and the end tag lines up
    // with the start tag.
    writeIndent(m_openElements.size());
    if (element.hasContent)
        m_text += QLatin1String("</") + element.name + QLatin1Char('>');
    else
        m_text += QLatin1Char('<') + element.name + QLatin1String("/>");
    m_text += lineEnd;
}

void XmlContent::finishStartTag()
{
    if (m_openElements.isEmpty() || m_openElements.last().hasContent)
        return;
    OpenElement& element = m_openElements.last();
    writeIndent(m_openElements.size() - 1);
    m_text += QLatin1Char('<') + element.name + QLatin1Char('>') + lineEnd;
    element.hasContent = true;
}

void XmlContent::writeIndent(qsizetype depth)
{
    m_text += QString(depth, QLatin1Char('\t'));
}
