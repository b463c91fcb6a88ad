/*
 * Creates the concrete connection behind the abstract Network, and supplies a default that ignores
 * the handler for undelivered commands.
 */
#include "network.h"

#include "impl/network_impl.h"

Network::Network(QObject* parent)
    : QObject(parent)
{}

Network* Network::create(NetworkNeeds* needs, QObject* parent)
{
    return new network_core_impl::NetworkImpl(needs, QString(), parent);
}

void Network::setUndeliveredCommandHandler(UndeliveredCommandHandler* handler)
{
    Q_UNUSED(handler)
}

#include "moc_network.cpp"
