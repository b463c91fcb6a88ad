#pragma once

#include <graphics/dpi_info.h>

#include <QImage>
#include <QString>

namespace user_agent_http_header_parser {

// The scale every icon of the parser is chosen for, fixed at first use, and
// the fallback picture of an unrecognised side.
class IconContext
{
public:
    static IconContext& instance();

    static const QString& unknownIconPath();
    const DpiInfo& dpiInfo() const { return m_dpiInfo; }
    const QImage& unknownImage() const { return m_unknownImage; }

    // The icon at `path` for this context's scale; null when it cannot be loaded.
    QImage loadIcon(const QString& path) const;

    // The screen's scale with each value cut to a whole number.
    static DpiInfo truncatedDpiInfo(double logicalDpiX, double logicalDpiY,
                                    double devicePixelRatio);

private:
    IconContext();

    DpiInfo m_dpiInfo;
    QImage m_unknownImage;
};

// Registers the module's icon collection; safe to call any number of times.
void registerIconResources();

} // namespace user_agent_http_header_parser
