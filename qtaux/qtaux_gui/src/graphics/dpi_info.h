#pragma once

#include <QMargins>
#include <QSize>
#include <QSizeF>

class QPaintDevice;

// The DPI of the device being painted on. Every pixel size in the program is
// written for 96 DPI and goes through scaled() before use.
class DpiInfo
{
public:
    DpiInfo() = default;
    DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);
    explicit DpiInfo(const QPaintDevice* device);

    int logicalDpiX() const { return m_logicalDpiX; }
    int logicalDpiY() const { return m_logicalDpiY; }
    double devicePixelRatio() const { return m_devicePixelRatio; }

    bool operator!=(const DpiInfo& other) const;

    // Integer sizes scale by the Y DPI and round each value half away from zero.
    int scaled(int v) const;
    QSize scaled(const QSize& size) const;
    QMargins scaled(const QMargins& margins) const;
    QSizeF scaled(const QSizeF& size) const;
    QMargins margins(int v) const;
    QSize squareSize(int v) const;

    // These two use the X DPI; unscaled() truncates.
    double scaledF(double v) const;
    int unscaled(int v) const;

private:
    int m_logicalDpiX = 96;
    int m_logicalDpiY = 96;
    double m_devicePixelRatio = 1.0;
};
