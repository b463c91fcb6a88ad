/*
 * Maps one on/off switch to registering or unregistering the application with the Linux
 * implementation, keeping no state.
 */
#include "startup_manager/startup_manager.h"

#include "impl/startup_manager_linux_impl.h"

void StartupManager::setAutostartEnabled(bool enabled)
{
    using qtaux_core_impl::StartupManagerLinuxImpl;
    if (enabled)
        StartupManagerLinuxImpl::registerApplication();
    else
        StartupManagerLinuxImpl::unregisterApplication();
}
