/*
 * Creates SVG icons from bytes or files and renders them to images or wraps them in a QIcon. Both
 * sources end in fromData(), which parses once; the resulting renderer is then shared by copies of
 * the icon and by the engines made from it.
 */
#include "icons/svg_icon.h"

#include "misc/file_util.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon_engine.h"

#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

SvgIcon SvgIcon::fromData(const QByteArray& svg)
{
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (!renderer->isValid()) {
        qCritical() << "Invaid svg data";
        return SvgIcon();
    }
    return SvgIcon(svg, std::move(renderer));
}

SvgIcon SvgIcon::fromFile(const QString& fileName)
{
    QByteArray data;
    if (!FileUtil::readAll(fileName, &data)) {
        qCritical() << "Cannot read svg file:" << fileName;
        return SvgIcon();
    }
    return fromData(data);
}

bool SvgIcon::load(const QString& fileName)
{
    // Loaded into a separate icon first, so a failure cannot disturb the current drawing.
    const SvgIcon icon = fromFile(fileName);
    if (icon.isNull())
        return false;
    *this = icon;
    return true;
}

QImage SvgIcon::toImage(const QSize& size, Qt::AspectRatioMode mode) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the SVG covers only part of them.
    image.fill(0);
    if (m_renderer && m_renderer->isValid()) {
        m_renderer->setAspectRatioMode(mode);
        QPainter painter(&image);
        m_renderer->render(&painter);
    } else {
        qCritical() << "Cannot render svg. Blank QImage will be returned.";
    }
    return image;
}

QImage SvgIcon::toImage(const QSizeF& size, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode) const
{
    const QSizeF scaled = dpiInfo.scaled(size);
    // Rounded to whole device pixels: a scaled width of 17 at ratio 1.25 is 21.25, so 21. The
    // ratio is attached after rendering, so the other overload works in plain pixels.
    const double ratio = dpiInfo.devicePixelRatio();
    QImage image = toImage(
        QSize(int(std::lround(scaled.width() * ratio)), int(std::lround(scaled.height() * ratio))),
        mode);
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(*this, palette));
}
