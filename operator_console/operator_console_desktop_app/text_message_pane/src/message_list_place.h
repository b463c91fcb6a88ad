#pragma once

#include <QtGlobal>

// Where a message list was left: at its bottom, or with a message at a
// height of the view. Enough to show the list the same way when it is made
// anew.
struct MessageListPlace
{
    bool atBottom = true;
    qint64 topMessageId = -1;
    // From the view's top edge down to the message's top edge.
    int topMessageOffset = 0;
};
