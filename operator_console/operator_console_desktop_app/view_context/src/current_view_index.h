#pragma once

#include "model_enumeration.h"

#include <QList>
#include <QMetaType>

// Which view the centre of the main window shows: the chats, or one page of
// the info pane.
class CurrentViewIndex : public ModelEnumeration<CurrentViewIndex>
{
public:
    enum Value : int
    {
        Chats = 0,
        Team = 1,
        Visitors = 2,
        Location = 3,
        Events = 4,
    };

    constexpr CurrentViewIndex(Value value = Chats)
        : ModelEnumeration(value)
    {}
    constexpr explicit CurrentViewIndex(int value)
        : ModelEnumeration(value)
    {}

    // The five views in the order the view switch steps through them.
    static const QList<CurrentViewIndex>& values();
};

Q_DECLARE_METATYPE(CurrentViewIndex)
