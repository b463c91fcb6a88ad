#pragma once

#include "impl/svg_layer.h"

// The layers whose edits are only colours.
namespace geo_map_renderer_impl {

class OceanLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;
};

// Under the land, so its lines show only over water.
class GridLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;
};

class LandLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;
};

class LakesLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;
};

class TimeZonesLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;

    // The zones that keep half or quarter hours (and Danmarkshavn), coloured
    // apart from the three groups of whole-hour zones.
    static const QStringList& specialZoneIds();
};

class CountriesLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;
};

} // namespace geo_map_renderer_impl
