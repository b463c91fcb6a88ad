/*
 * Finds an element by id and changes its attributes or children in place. A QDomElement is a
 * handle to the shared node, so editing the local copy changes the caller's document. Every setter
 * searches the tree again from the document node, and nothing is cached between calls.
 */
#include "impl/svg_dom_editing.h"

#include <QDomText>
#include <QPolygon>

namespace geo_map_renderer_impl {

namespace {

const QString idAttribute = QStringLiteral("id");

// The alpha goes into an attribute of its own because QColor::name() gives only #rrggbb. An alpha
// of 0x20 is 32 / 255 and is written as 0.12549.
QString opacityText(const QColor& color)
{
    return QString::number(color.alphaF(), 'g', 6);
}

void removeChildren(QDomElement& element)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
}

} // namespace

QDomElement findElementById(const QDomNode& node, const QString& id)
{
    // The document node is no element, so this is null at the top call and the search goes on to
    // the children.
    const QDomElement element = node.toElement();
    if (element.hasAttribute(idAttribute) && element.attribute(idAttribute) == id)
        return element;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement found = findElementById(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

void setElementFill(QDomDocument& document, const QString& id, const QColor& color)
{
    QDomElement element = findElementById(document, id);
    if (element.isNull())
        return;
    element.setAttribute(QStringLiteral("fill"), color.name());
    element.setAttribute(QStringLiteral("fill-opacity"), opacityText(color));
}

void setElementStroke(QDomDocument& document, const QString& id, const QColor& color, double width)
{
    QDomElement element = findElementById(document, id);
    if (element.isNull())
        return;
    element.setAttribute(QStringLiteral("stroke"), color.name());
    element.setAttribute(QStringLiteral("stroke-opacity"), opacityText(color));
    element.setAttribute(QStringLiteral("stroke-width"),
                         QString::number(width) + QLatin1String("px"));
}

void setPolygonPoints(QDomDocument& document, const QString& id, const QPolygon& polygon)
{
    QDomElement element = findElementById(document, id);
    // A missing id gives a null element with an empty tag name, so this one test also covers that
    // case.
    if (element.tagName() != QLatin1String("polygon"))
        return;
    QString points;
    // Ten characters a point is only a guess at the capacity; longer text still fits.
    points.reserve(polygon.size() * 10);
    for (const QPoint& point : polygon) {
        points += QString::number(point.x()) + QLatin1Char(',') + QString::number(point.y()) +
                  QLatin1Char(' ');
    }
    element.setAttribute(QStringLiteral("points"), points);
}

void setElementText(QDomDocument& document, const QString& id, const QString& text)
{
    QDomElement element = findElementById(document, id);
    if (element.tagName() != QLatin1String("text"))
        return;
    // Old text and nested elements go first, or the new text would be added after them.
    removeChildren(element);
    element.appendChild(document.createTextNode(text));
}

void setGradientStops(QDomDocument& document, const QString& id, const QList<QColor>& colors)
{
    QDomElement element = findElementById(document, id);
    // With a single colour, last would be 0 and the offset below would divide by zero.
    if (element.isNull() || colors.size() < 2)
        return;
    removeChildren(element);
    const qsizetype last = colors.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        QDomElement stop = document.createElement(QStringLiteral("stop"));
        // Three colours get the offsets 0%, 50% and 100%.
        stop.setAttribute(QStringLiteral("offset"),
                          QString::number(double(i) * 100 / double(last)) + QLatin1Char('%'));
        stop.setAttribute(QStringLiteral("stop-color"), colors[i].name());
        stop.setAttribute(QStringLiteral("stop-opacity"), opacityText(colors[i]));
        element.appendChild(stop);
    }
}

} // namespace geo_map_renderer_impl
