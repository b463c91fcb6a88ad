#pragma once

#include "graphics/dpi_info.h"

#include <QMutex>

#include <optional>

// The scale a process-wide icon table (country flags, referrer and User-Agent
// icons) is built for: the primary screen's logical DPI and device pixel
// ratio, each truncated to a whole number, so a ratio of 1.5 counts as 1.
//
// The GUI thread hands the scale over when the table's warm-up starts, so the
// pool thread that builds the table never asks the screen. A table built
// without that reads the screen itself when it is built on the GUI thread,
// and takes 96 DPI at ratio 1 on any other thread.
class IconTableScale
{
public:
    // The truncation rule, apart from any screen.
    static DpiInfo fromScreenValues(double logicalDpiX, double logicalDpiY,
                                    double devicePixelRatio);
    // The primary screen's scale; 96, 96, 1.0 without a screen or off the GUI thread.
    static DpiInfo ofPrimaryScreen();

    // Keeps the primary screen's scale; the first value handed over stays.
    void handOver();
    void handOver(const DpiInfo& dpiInfo);
    // The value handed over, else ofPrimaryScreen().
    DpiInfo take() const;

private:
    mutable QMutex m_mutex;
    std::optional<DpiInfo> m_handed;
};
