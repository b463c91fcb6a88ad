/*
 * Writes the colours and 24 times into the clock bar's document, all times being whole hours away
 * from a single moment.
 */
#include "impl/clocks_layer.h"

#include "geo_map_rendering_parameters.h"
#include "impl/svg_documents.h"
#include "impl/svg_dom_editing.h"

#include <cstdlib>

namespace geo_map_renderer_impl {

QDomDocument ClocksLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    if (!parameters.showClocks)
        return emptySvgDocument();
    const GeoMapColors& colors = parameters.colors;
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Clocks);
    setElementFill(document, QStringLiteral("clocksBar"), colors.clocksBarColor);
    setElementFill(document, QStringLiteral("clocksOddCells"), colors.clockOddCellColor);
    setElementFill(document, QStringLiteral("clocksNumbers"), colors.clockTextColor);

    // Read once, so that the clocks agree on the minute even when the time is 0 and the current
    // time is used.
    const QDateTime moment = renderingMoment(parameters);
    for (int hours = -11; hours <= 12; ++hours) {
        // With a moment of 15:30, offset -11 gives 04:30 and offset 12 gives 03:30; the date
        // change is not shown.
        setElementText(document, clockId(hours),
                       moment.addSecs(hours * 3600).toString(QStringLiteral("hh:mm")));
    }
    return document;
}

QString ClocksLayer::clockId(int hoursFromUtc)
{
    // The sign is written apart from the absolute value, and zero takes the plus.
    return QStringLiteral("UTC%1%2").arg(hoursFromUtc < 0 ? QStringLiteral("-")
                                                          : QStringLiteral("+"),
                                         QString::number(std::abs(hoursFromUtc)));
}

} // namespace geo_map_renderer_impl
