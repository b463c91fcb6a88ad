#pragma once

#include "core_actions.h"

// The base the core actions are built on; it adds nothing to the interface.
class AbstractCoreActions : public CoreActions
{
public:
    using CoreActions::CoreActions;
};
