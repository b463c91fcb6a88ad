#include "impl/icons.h"

#include "misc/file_util.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member.
static void initGeoLocationMapViewResources()
{
    Q_INIT_RESOURCE(geo_location_map_view);
}

namespace geo_location_map_view_impl {

namespace {

QByteArray mapResource(const char* fileName)
{
    QByteArray data;
    FileUtil::readAll(QStringLiteral(":/geo_location_map_view_impl/") + QLatin1String(fileName),
                      &data);
    return data;
}

} // namespace

const Icons& Icons::instance()
{
    static const Icons icons;
    return icons;
}

Icons::Icons()
{
    // A static library's resources are not registered before main.
    initGeoLocationMapViewResources();
    chattingMarkSvg = mapResource("chatting-mark.svg");
    newVisitorMarkSvg = mapResource("new-visitor-mark.svg");
    optionsPageIcon = SvgIcon::fromData(mapResource("options-page-icon.svg"));
}

} // namespace geo_location_map_view_impl
