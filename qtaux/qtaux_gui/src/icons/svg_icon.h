#pragma once

#include <QByteArray>

#include <Qt>

#include <memory>

class DpiInfo;
class MPalette;
class QIcon;
class QImage;
class QSize;
class QSizeF;
class QString;
class QSvgRenderer;

// One SVG drawing, black on transparent, checked when created. Widgets turn it
// into a QIcon tinted by their palette, or render it straight into an image.
class SvgIcon
{
public:
    SvgIcon() = default;

    // A null icon (with a critical log line) when the bytes are no valid SVG.
    static SvgIcon fromData(const QByteArray& svg);
    // Resource paths work as file names.
    static SvgIcon fromFile(const QString& fileName);

    // Keeps this icon when the file gives none.
    bool load(const QString& fileName);

    bool isNull() const { return m_data.isEmpty(); }
    const QByteArray& data() const { return m_data; }
    bool operator!=(const SvgIcon& other) const { return m_data != other.m_data; }
    bool operator==(const SvgIcon& other) const { return m_data == other.m_data; }

    // Never null for a non-empty size: a transparent image when rendering fails.
    QImage toImage(const QSize& size, Qt::AspectRatioMode mode) const;
    // size in 96-DPI units; the image carries the device pixel ratio.
    QImage toImage(const QSizeF& size, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode) const;

    // Callers pass MPalette::forObject(widget).
    QIcon toIcon(MPalette* palette) const;

private:
    friend class SvgIconEngine;

    SvgIcon(const QByteArray& data, std::shared_ptr<QSvgRenderer> renderer)
        : m_data(data)
        , m_renderer(std::move(renderer))
    {}

    QByteArray m_data;
    // The drawing parsed once, when checked, for every image and QIcon made of
    // it and its copies: icons are drawn on the GUI thread alone. Each use
    // sets the aspect ratio mode it needs first.
    std::shared_ptr<QSvgRenderer> m_renderer;
};
