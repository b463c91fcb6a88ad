/*
 * Builds the shared list once, on the first call.
 */
#include "current_view_index.h"

const QList<CurrentViewIndex>& CurrentViewIndex::values()
{
    static const QList<CurrentViewIndex> values{Chats, Team, Visitors, Location, Events};
    return values;
}
