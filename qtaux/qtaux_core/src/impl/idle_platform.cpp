/*
 * Keeps one process-wide pointer; release store and acquire load let a reader see the object fully
 * built.
 */
#include "impl/idle_platform.h"

#include <atomic>

namespace qtaux_core_impl {

namespace {

std::atomic<IdlePlatform*> s_platform{nullptr};

} // namespace

void installIdlePlatform(IdlePlatform* platform)
{
    s_platform.store(platform, std::memory_order_release);
}

IdlePlatform* idlePlatform()
{
    return s_platform.load(std::memory_order_acquire);
}

} // namespace qtaux_core_impl
