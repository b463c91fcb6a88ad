/*
 * Draws from Qt's global generator unless a replacement function is set. The pointer has no lock,
 * so it must not be changed while another thread draws.
 */
#include "impl/profile_random.h"

#include <QRandomGenerator>

namespace network_profile_impl::ProfileRandom {

namespace {
Function s_function = nullptr;
}

quint32 generate()
{
    return s_function ? s_function() : QRandomGenerator::global()->generate();
}

void setForTesting(Function function)
{
    s_function = function;
}

} // namespace network_profile_impl::ProfileRandom
