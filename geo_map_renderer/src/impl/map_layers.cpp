/*
 * Colours six of the map's layers. Each takes its document from svgDocuments(), writes colours
 * from the parameters into elements named by id, and returns it. The grid and the time zones can
 * be switched off and then return the empty document; ocean, land, lakes and countries have no
 * such switch. The ids must match those in the documents letter for letter.
 */
#include "impl/map_layers.h"

#include "geo_map_rendering_parameters.h"
#include "impl/svg_documents.h"
#include "impl/svg_dom_editing.h"

#include <QStringList>

namespace geo_map_renderer_impl {

QDomDocument OceanLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Ocean);
    // The same two colours, top first, as in the placeholder gradient of GeoMapRendererImpl.
    setGradientStops(document, QStringLiteral("ocean-gradient"),
                     {parameters.colors.oceanTopColor, parameters.colors.oceanBottomColor});
    return document;
}

QDomDocument GridLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    if (!parameters.showGrid)
        return emptySvgDocument();
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Grid);
    // Lines take a stroke and numbers a fill. GeoMapColors gives both the same colour at first,
    // but they can be set apart.
    setElementStroke(document, QStringLiteral("grid"), parameters.colors.gridLineColor, 1);
    setElementFill(document, QStringLiteral("numbers"), parameters.colors.gridNumberColor);
    return document;
}

QDomDocument LandLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Land);
    setElementFill(document, QStringLiteral("Land"), parameters.colors.landColor);
    // An element of its own, because its colour differs from the land's: GeoMapColors gives it
    // half the alpha.
    setElementFill(document, QStringLiteral("Antarctica"), parameters.colors.antarcticaColor);
    return document;
}

QDomDocument LakesLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Lakes);
    setElementFill(document, QStringLiteral("Lakes"), parameters.colors.lakesColor);
    return document;
}

QDomDocument TimeZonesLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    if (!parameters.colorizeTimeZones)
        return emptySvgDocument();
    const GeoMapColors& colors = parameters.colors;
    QDomDocument document = svgDocuments().document(SvgDocumentKind::TimeZones);
    setElementFill(document, QStringLiteral("timeZoneGroup1"), colors.timeZoneGroup1Color);
    setElementFill(document, QStringLiteral("timeZoneGroup2"), colors.timeZoneGroup2Color);
    setElementFill(document, QStringLiteral("timeZoneGroup3"), colors.timeZoneGroup3Color);
    // Each group above is a single element, while the eleven special zones are separate elements
    // that share one colour.
    for (const QString& id : specialZoneIds())
        setElementFill(document, id, colors.specialTimeZonesColor);
    return document;
}

const QStringList& TimeZonesLayer::specialZoneIds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings are keys, not display names: changing a spelling such as
    // AfganistanTimeZone here alone would lose its element.
    static const QStringList ids = {
        QStringLiteral("FrenchPolynesiaTimeZone"), QStringLiteral("VenezuelaTimeZone"),
        QStringLiteral("NewFoundLandTimeZone"),    QStringLiteral("DanmarkshavnTimeZone"),
        QStringLiteral("AndamanIslandsTimeZone"),  QStringLiteral("BurmaTimeZone"),
        QStringLiteral("NepalTimeZone"),           QStringLiteral("IndiaTimeZone"),
        QStringLiteral("AfganistanTimeZone"),      QStringLiteral("IranTimeZone"),
        QStringLiteral("AustraliaTimeZone"),
    };
    return ids;
}

QDomDocument CountriesLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Countries);
    // Half the stroke value the grid uses.
    setElementStroke(document, QStringLiteral("Countries"), parameters.colors.countryBorderColor,
                     0.5);
    return document;
}

} // namespace geo_map_renderer_impl
