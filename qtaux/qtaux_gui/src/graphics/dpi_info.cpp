/*
 * Converts sizes written for 96 DPI to the DPI of a device and back. The overloads for QSize and
 * QMargins, like margins() and squareSize(), go through scaled(int), so equal inputs give equal
 * pixels on both axes. The QSizeF overload scales each axis by its own DPI and does not round.
 */
#include "graphics/dpi_info.h"

#include <QPaintDevice>

namespace {
constexpr int referenceDpi = 96;
}

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX)
    , m_logicalDpiY(logicalDpiY)
    , m_devicePixelRatio(devicePixelRatio)
{}

// The device must not be null. Its values are read once here, so a later change of its DPI needs a
// new DpiInfo.
DpiInfo::DpiInfo(const QPaintDevice* device)
    : m_logicalDpiX(device->logicalDpiX())
    , m_logicalDpiY(device->logicalDpiY())
    , m_devicePixelRatio(device->devicePixelRatioF())
{}

bool DpiInfo::operator!=(const DpiInfo& other) const
{
    return m_logicalDpiX != other.m_logicalDpiX || m_logicalDpiY != other.m_logicalDpiY ||
           m_devicePixelRatio != other.m_devicePixelRatio;
}

int DpiInfo::scaled(int v) const
{
    // Rounding each value rather than the factor keeps 2 px lines at 3 px on
    // 120 DPI where 1 px lines stay 1 px.
    const double d = double(m_logicalDpiY) * v / referenceDpi;
    // The cast truncates towards zero, so the half takes the sign of d: at 120 DPI, 2 gives 2.5
    // and then 3, and -2 gives -3.
    return d >= 0 ? int(d + 0.5) : int(d - 0.5);
}

QSize DpiInfo::scaled(const QSize& size) const
{
    return QSize(scaled(size.width()), scaled(size.height()));
}

QMargins DpiInfo::scaled(const QMargins& margins) const
{
    return QMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                    scaled(margins.bottom()));
}

QSizeF DpiInfo::scaled(const QSizeF& size) const
{
    return QSizeF(size.width() * m_logicalDpiX / referenceDpi,
                  size.height() * m_logicalDpiY / referenceDpi);
}

QMargins DpiInfo::margins(int v) const
{
    const int s = scaled(v);
    return QMargins(s, s, s, s);
}

QSize DpiInfo::squareSize(int v) const
{
    const int s = scaled(v);
    return QSize(s, s);
}

double DpiInfo::scaledF(double v) const
{
    return v * m_logicalDpiX / referenceDpi;
}

int DpiInfo::unscaled(int v) const
{
    // The X DPI must not be 0. At 120 DPI, 3 gives 288 / 120 and comes out as 2.
    return v * referenceDpi / m_logicalDpiX;
}
