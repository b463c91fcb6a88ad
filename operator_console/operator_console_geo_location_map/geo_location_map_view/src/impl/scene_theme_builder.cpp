/*
 * Paints the pictures of a theme in advance, so that the scene thread only has to copy finished
 * images. The marks come from SVG icons, while the presence dot and the navigation discs are drawn
 * directly in colours chosen by the palette's dark or light variant.
 */
#include "impl/scene_theme_builder.h"

#include "impl/icons.h"

#include "palette/m_palette.h"

#include <QColor>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace geo_location_map_view_impl {

namespace {

constexpr int chatMarkSize = 40;
constexpr QSize newVisitorMarkSize(40, 60);
constexpr int navigationFrameCount = 40;

QImage transparentImage(const QSize& size)
{
    // A new QImage has undefined pixels, so it must be filled before anything is blended onto it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage renderedSvg(const QByteArray& svg, const QSize& size)
{
    QImage image = transparentImage(size);
    QSvgRenderer renderer(svg);
    // SVG data that cannot be parsed leaves a fully transparent image of the requested size, not a
    // null one.
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// The chat mark's paths carry no fill of their own: each gets the colour.
QImage chatMark(const QByteArray& svg, const char* colour)
{
    QByteArray coloured = svg;
    // A plain text replacement: "<path d=" becomes "<path style="fill:#406060;" d=". It matches
    // only where a space follows the tag name.
    coloured.replace(QByteArrayLiteral("<path "),
                     QByteArray(QByteArray("<path style=\"fill:") + colour + ";\" "));
    return renderedSvg(coloured, QSize(chatMarkSize, chatMarkSize));
}

} // namespace

SceneThemeBuilder::SceneThemeBuilder(const MPalette* palette)
    : palette(palette)
{}

float SceneThemeBuilder::navigationFrameOpacity(int frame, int frameCount)
{
    // Quotient and logarithm in single precision, the product in double, so
    // that every frame comes out the same on every machine.
    const float logarithm = std::log(2.0f - float(frame) / float(frameCount));
    // Of 40 frames, frame 0 gives 1.8 * ln 2 = 1.25, cut to 1; frame 10 gives 1.007, also 1; frame
    // 20 gives 0.73 and frame 39 about 0.04. frameCount must not be zero.
    return float(std::clamp(1.8 * double(logarithm), 0.0, 1.0));
}

SceneTheme SceneThemeBuilder::build() const
{
    const bool dark = palette->isDark();
    const Icons& icons = Icons::instance();
    SceneTheme theme;
    theme.isNull = false;

    theme.presenceMark = transparentImage(QSize(presenceMarkSize, presenceMarkSize));
    {
        QPainter painter(&theme.presenceMark);
        painter.setRenderHints(renderHints);
        painter.setPen(QPen(QColor(dark ? "#008000" : "#800000"), 1));
        painter.setBrush(QColor(dark ? "#00ff00" : "#ff0000"));
        // The one pixel margin leaves room for the outline: at size 12 the ellipse spans 10
        // pixels.
        painter.drawEllipse(QRect(1, 1, presenceMarkSize - 2, presenceMarkSize - 2));
    }

    theme.otherOperatorsMark = chatMark(icons.chattingMarkSvg, "#406060");
    theme.otherChatMark = chatMark(icons.chattingMarkSvg, "#ff8000");
    theme.myRoomMark = chatMark(icons.chattingMarkSvg, "#00ff00");
    theme.newVisitorMark = renderedSvg(icons.newVisitorMarkSvg, newVisitorMarkSize);

    // Red discs on dark, green on light: the other way round from the dot.
    const QPen framePen(QColor(dark ? "#800000" : "#008000"), 1);
    const QColor frameBrush(dark ? "#ff0000" : "#00ff00");
    constexpr int n = navigationFrameCount;
    theme.navigationFrames.reserve(n);
    for (int f = 0; f < n; ++f) {
        // Every frame has the size of the largest disc, 80 by 80, so all share one centre. Frame 0
        // draws a 2 pixel disc at (39, 39), frame 39 an 80 pixel one at (0, 0).
        QImage frame = transparentImage(QSize(2 * n, 2 * n));
        {
            QPainter painter(&frame);
            painter.setRenderHints(renderHints);
            painter.setOpacity(navigationFrameOpacity(f, n));
            painter.setPen(framePen);
            painter.setBrush(frameBrush);
            painter.drawEllipse(QRect(frame.width() / 2 - f - 1, frame.height() / 2 - f - 1,
                                      2 * (f + 1), 2 * (f + 1)));
        }
        theme.navigationFrames.append(frame);
    }
    return theme;
}

} // namespace geo_location_map_view_impl
