#pragma once

#include "icons/svg_icon.h"

#include <QList>

namespace left_tool_bar_impl {

// The bar's drawings, 16 x 16 black outlines recoloured when drawn; loaded
// once for the process.
class Icons
{
public:
    static const Icons& instance();

    // All 23 in their fixed order.
    QList<SvgIcon> all() const;

    SvgIcon chats;
    SvgIcon team;
    SvgIcon visitors;
    SvgIcon geoLocationMap;
    SvgIcon events;
    SvgIcon profileManager;
    SvgIcon options;
    SvgIcon cannedResponses;
    SvgIcon checkForNewVersion;
    SvgIcon billing;
    SvgIcon feedback;
    SvgIcon help;
    SvgIcon changeDisplayLanguage;
    SvgIcon showLogViewer;
    SvgIcon networkDiagnostics;
    SvgIcon login;
    SvgIcon cancelLogin;
    SvgIcon logout;
    SvgIcon online;
    SvgIcon offline;
    SvgIcon away;
    SvgIcon connecting1;
    SvgIcon connecting2;

private:
    Icons();
};

} // namespace left_tool_bar_impl
