/*
 * Defines the messages that carry GUI requests to the scene thread. Each one owns constant copies
 * of its arguments, so the sender may change or drop its own data after queueing. The type value
 * passed to the base drives both the queue's replacement of waiting commands and the handler's
 * choice of cast.
 */
#pragma once

#include "geo_map_image.h"
#include "impl/scene_theme.h"
#include "visitor_item.h"

#include <QList>

namespace geo_location_map_view_impl {

// What the GUI thread asks of the scene. The values are implicitly shared
// copies, safe to hand across the thread.
class SceneCommand
{
public:
    enum Type
    {
        SetVisitors = 0,
        SetGeoMapImage = 1,
        UpdateVisitors = 2,
        SetTheme = 3,
    };

    explicit SceneCommand(int type)
        : type(type)
    {}
    // The queue deletes commands through base pointers, so the destructor has to be virtual.
    virtual ~SceneCommand() = default;

    // A new command class needs a value of its own here: with a shared one, the queue would
    // discard the other class's waiting commands and the handler would cast to the wrong class.
    const int type;
};

class SetVisitorsCommand : public SceneCommand
{
public:
    explicit SetVisitorsCommand(const QList<geo_location_map_view_model::VisitorItem>& visitorItems)
        : SceneCommand(SetVisitors)
        , visitorItems(visitorItems)
    {}

    const QList<geo_location_map_view_model::VisitorItem> visitorItems;
};

class SetGeoMapImageCommand : public SceneCommand
{
public:
    explicit SetGeoMapImageCommand(const GeoMapImage& geoMapImage)
        : SceneCommand(SetGeoMapImage)
        , geoMapImage(geoMapImage)
    {}

    const GeoMapImage geoMapImage;
};

class UpdateVisitorsCommand : public SceneCommand
{
public:
    UpdateVisitorsCommand(
        const QList<geo_location_map_view_model::VisitorItem>& newVisitorItems,
        const QList<geo_location_map_view_model::VisitorItem>& updatedVisitorItems,
        const QList<qint64>& removedVisitorIds, int newMarkFrames)
        : SceneCommand(UpdateVisitors)
        , newVisitorItems(newVisitorItems)
        , updatedVisitorItems(updatedVisitorItems)
        , removedVisitorIds(removedVisitorIds)
        , newMarkFrames(newMarkFrames)
    {}

    const QList<geo_location_map_view_model::VisitorItem> newVisitorItems;
    const QList<geo_location_map_view_model::VisitorItem> updatedVisitorItems;
    const QList<qint64> removedVisitorIds;
    // Zero or less adds the new visitors without pins.
    const int newMarkFrames;
};

class SetThemeCommand : public SceneCommand
{
public:
    explicit SetThemeCommand(const SceneTheme& theme)
        : SceneCommand(SetTheme)
        , theme(theme)
    {}

    const SceneTheme theme;
};

} // namespace geo_location_map_view_impl
