/*
 * Holds the pop-ups' pictures as public fields of one shared, constant object, which instance()
 * hands out by reference.
 */
#pragma once

#include "icons/svg_icon.h"

namespace corner_notifications_impl {

// The pop-ups' pictures, loaded once.
class CornerNotificationIcons
{
public:
    static const CornerNotificationIcons& instance();

    SvgIcon newVisitor;
    SvgIcon message;
    SvgIcon operatorCall;
    SvgIcon operatorOnline;
    SvgIcon operatorOffline;
    SvgIcon operatorAway;
    SvgIcon visitor;
    SvgIcon file;
    SvgIcon info;
    SvgIcon offline;
    SvgIcon online;

private:
    // Private, so that loading goes through instance().
    CornerNotificationIcons();
};

} // namespace corner_notifications_impl
