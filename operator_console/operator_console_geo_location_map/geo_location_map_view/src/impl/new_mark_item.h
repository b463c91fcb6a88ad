#pragma once

class QPainter;

namespace geo_location_map_view_impl {

class SceneModel;

// The "new visitor" pin: it stands where a visitor has just arrived and fades
// out over its last 20 frames (one second).
class NewMarkItem
{
public:
    NewMarkItem(double latitude, double longitude, int frameCount, SceneModel* sceneModel);

    bool hasNextFrame() const;
    // Draws the pin with its tip on the position and advances. Leaves the
    // painter's opacity at the frame's.
    void drawNextFrame(QPainter* painter);
    // Of the next frame; values above 1 act as 1.
    float opacity() const;

    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    int frameCount() const { return m_frameCount; }
    int frameIndex() const { return m_frameIndex; }

private:
    double m_latitude;
    double m_longitude;
    int m_frameCount;
    SceneModel* m_sceneModel;
    int m_frameIndex = 0;
};

} // namespace geo_location_map_view_impl
