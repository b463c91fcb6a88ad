#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

class QPolygon;

// Small edits of an SVG DOM by element id. An id that is not found, or an
// element of another kind than the edit needs, leaves the document unchanged.
namespace geo_map_renderer_impl {

// Depth first, in document order, starting with the node itself; exact and
// case-sensitive.
QDomElement findElementById(const QDomNode& node, const QString& id);

void setElementFill(QDomDocument& document, const QString& id, const QColor& color);
void setElementStroke(QDomDocument& document, const QString& id, const QColor& color, double width);
// Only on a "polygon" element.
void setPolygonPoints(QDomDocument& document, const QString& id, const QPolygon& polygon);
// Only on a "text" element.
void setElementText(QDomDocument& document, const QString& id, const QString& text);
// Spread evenly from 0% to 100%; at least two colours.
void setGradientStops(QDomDocument& document, const QString& id, const QList<QColor>& colors);

} // namespace geo_map_renderer_impl
