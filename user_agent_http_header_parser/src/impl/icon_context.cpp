#include "impl/icon_context.h"

#include <graphics/image_resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <mutex>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initUserAgentIconResources()
{
    Q_INIT_RESOURCE(user_agent_http_header_parser);
}

namespace {
[[maybe_unused]] const bool resourcesRegisteredAtStart = [] {
    user_agent_http_header_parser::registerIconResources();
    return true;
}();
} // namespace

namespace user_agent_http_header_parser {

void registerIconResources()
{
    static std::once_flag registered;
    std::call_once(registered, initUserAgentIconResources);
}

IconContext& IconContext::instance()
{
    static IconContext context;
    return context;
}

const QString& IconContext::unknownIconPath()
{
    static const QString path = QStringLiteral(":/unknown.png");
    return path;
}

IconContext::IconContext()
{
    registerIconResources();
    // The screen may only be asked on the GUI thread; startPreloading() and a
    // first parse() run there. Built elsewhere, the context keeps 96 DPI at 1x.
    const QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            m_dpiInfo = truncatedDpiInfo(screen->logicalDotsPerInchX(),
                                         screen->logicalDotsPerInchY(), screen->devicePixelRatio());
        }
    }
    ImageResource unknown;
    if (unknown.load(unknownIconPath()))
        m_unknownImage = *unknown.image(m_dpiInfo);
}

QImage IconContext::loadIcon(const QString& path) const
{
    ImageResource resource;
    if (!resource.load(path))
        return QImage();
    return *resource.image(m_dpiInfo);
}

DpiInfo IconContext::truncatedDpiInfo(double logicalDpiX, double logicalDpiY,
                                      double devicePixelRatio)
{
    // A ratio below 1 would select no icon at all.
    return DpiInfo(int(logicalDpiX), int(logicalDpiY), std::max(1.0, std::trunc(devicePixelRatio)));
}

} // namespace user_agent_http_header_parser
