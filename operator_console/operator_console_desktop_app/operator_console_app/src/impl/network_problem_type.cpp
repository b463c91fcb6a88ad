/*
 * Turns a connection's raw states into one problem level and gives the time each level must last
 * before it counts.
 */
#include "impl/network_problem_type.h"

#include "network.h"

namespace operator_console_app_impl {

NetworkProblemType NetworkProblemType::of(const Network* network)
{
    switch (network->networkState().toInt()) {
    case NetworkState::SteadyOffline:
        return NoProblem;
    case NetworkState::LoggedIn: {
        const int channel = network->httpChannelState().toInt();
        return channel == HttpChannelState::StreamStart || channel == HttpChannelState::Stream
                   ? NoProblem
                   : UnstableChannel;
    }
    // Each state other than a steady offline or a completed login counts as not online, including
    // states added later.
    default:
        return NotOnline;
    }
}

int NetworkProblemType::confirmationDelayMillis() const
{
    switch (m_value) {
    case UnstableChannel:
        return 5000;
    case NotOnline:
        return 15000;
    default:
        return 0;
    }
}

} // namespace operator_console_app_impl
