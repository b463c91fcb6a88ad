#pragma once

class QPainter;

namespace geo_location_map_view_impl {

class SceneModel;

// A disc that grows and fades where a visitor has just moved to another page.
// Reads the model's current theme and map image at every frame.
class NavigationItem
{
public:
    NavigationItem(double latitude, double longitude, SceneModel* sceneModel);

    bool hasNextFrame() const;
    // Draws the frame `frameIndex` centred on the position and advances.
    void drawNextFrame(QPainter* painter);

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    int frameIndex() const { return m_frameIndex; }

private:
    double m_latitude;
    double m_longitude;
    int m_frameIndex = 0;
    SceneModel* m_sceneModel;
};

} // namespace geo_location_map_view_impl
