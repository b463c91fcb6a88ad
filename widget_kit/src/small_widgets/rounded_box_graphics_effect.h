#pragma once

#include "graphics/dpi_info.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

// Shows a widget with rounded corners and a thin translucent outline. Renders
// the widget itself, only the part its ancestors leave visible.
class RoundedBoxGraphicsEffect : public QGraphicsEffect
{
public:
    // Installs itself on the widget.
    explicit RoundedBoxGraphicsEffect(QWidget* widget);
    ~RoundedBoxGraphicsEffect() override;

protected:
    void draw(QPainter* painter) override;

private:
    QRegion visibleRegion() const;
    void buildCornerMask(int radius);

    QWidget* m_widget;
    DpiInfo m_dpiInfo;
    QImage m_image;
    QPixmap m_cornerMask;
};
