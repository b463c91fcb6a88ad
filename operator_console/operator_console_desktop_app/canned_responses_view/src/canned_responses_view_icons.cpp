#include "canned_responses_view_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initCannedResponsesViewResources()
{
    Q_INIT_RESOURCE(canned_responses_view);
}

namespace {

SvgIcon cannedResponsesIconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/canned_responses_view_impl/") +
                             QString::fromLatin1(fileName));
}

} // namespace

const CannedResponsesViewIcons& CannedResponsesViewIcons::instance()
{
    static const CannedResponsesViewIcons icons;
    return icons;
}

CannedResponsesViewIcons::CannedResponsesViewIcons()
{
    // A static library's resources are not registered before main.
    initCannedResponsesViewResources();
    search = cannedResponsesIconFile("search-icon.svg");
    treeExpand = cannedResponsesIconFile("tree-expand-icon.svg");
    treeExpanded = cannedResponsesIconFile("tree-expanded-icon.svg");
    treeElement = cannedResponsesIconFile("tree-element-icon.svg");
    triangleUp = cannedResponsesIconFile("triangle-up.svg");
    triangleDown = cannedResponsesIconFile("triangle-down.svg");
}
