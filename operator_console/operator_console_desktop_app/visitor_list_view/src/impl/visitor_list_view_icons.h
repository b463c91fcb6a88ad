#pragma once

#include "icons/svg_icon.h"

namespace visitor_list_view_impl {

// The visitor list's pictures, from ":/visitor_list_view/", loaded once so that
// the table's cells, the tool bar and the options page share them. Made on
// first use on the GUI thread.
class Icons
{
public:
    static const Icons& instance();

    const SvgIcon& optionsPageIcon() const { return m_optionsPageIcon; }
    const SvgIcon& generalInfo() const { return m_generalInfo; }
    const SvgIcon& navigations() const { return m_navigations; }
    const SvgIcon& goToChat() const { return m_goToChat; }
    const SvgIcon& proactiveChat() const { return m_proactiveChat; }
    const SvgIcon& freezeList() const { return m_freezeList; }
    const SvgIcon& chatInMyRoom() const { return m_chatInMyRoom; }
    const SvgIcon& chatInCurrentRoom() const { return m_chatInCurrentRoom; }
    const SvgIcon& chatInForeignRoom() const { return m_chatInForeignRoom; }

private:
    Icons();

    SvgIcon m_optionsPageIcon;
    SvgIcon m_generalInfo;
    SvgIcon m_navigations;
    SvgIcon m_goToChat;
    SvgIcon m_proactiveChat;
    SvgIcon m_freezeList;
    SvgIcon m_chatInMyRoom;
    SvgIcon m_chatInCurrentRoom;
    SvgIcon m_chatInForeignRoom;
};

} // namespace visitor_list_view_impl
