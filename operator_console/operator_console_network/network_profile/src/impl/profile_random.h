#pragma once

#include <QtGlobal>

namespace network_profile_impl::ProfileRandom {

// One uniformly distributed 32-bit value from the process-wide generator.
quint32 generate();

// Tests replace the source for the whole process; nullptr restores it.
using Function = quint32 (*)();
void setForTesting(Function function);

} // namespace network_profile_impl::ProfileRandom
