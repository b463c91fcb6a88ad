#include "network.h"

Network::Network(QObject* parent)
    : QObject(parent)
{}

#include "moc_network.cpp"
