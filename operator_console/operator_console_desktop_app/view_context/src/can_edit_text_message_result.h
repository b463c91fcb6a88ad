#pragma once

#include <QString>

// Whether the operator may edit a message, and if not, what to tell them. The
// reason is empty when allowed and for the refusals that need no words.
struct CanEditTextMessageResult
{
    bool allowed = false;
    QString reason;
};
