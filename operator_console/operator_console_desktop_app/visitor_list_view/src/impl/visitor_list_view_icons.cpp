#include "impl/visitor_list_view_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initVisitorListViewResources()
{
    Q_INIT_RESOURCE(visitor_list_view);
}

namespace visitor_list_view_impl {

namespace {

SvgIcon iconFile(const char* fileName)
{
    return SvgIcon::fromFile(QStringLiteral(":/visitor_list_view/") +
                             QString::fromLatin1(fileName));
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
    initVisitorListViewResources();
    m_optionsPageIcon = iconFile("options-page-icon.svg");
    m_generalInfo = iconFile("toolbar/general-info.svg");
    m_navigations = iconFile("toolbar/navigations.svg");
    m_goToChat = iconFile("toolbar/go-to-chat.svg");
    m_proactiveChat = iconFile("toolbar/proactive-chat.svg");
    m_freezeList = iconFile("toolbar/freeze-list.svg");
    m_chatInMyRoom = iconFile("icons/chat-in-my-room.svg");
    m_chatInCurrentRoom = iconFile("icons/chat-in-current-room.svg");
    m_chatInForeignRoom = iconFile("icons/chat-in-foreign-room.svg");
}

} // namespace visitor_list_view_impl
