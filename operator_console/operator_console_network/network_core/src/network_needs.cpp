/*
 * Holds the constructor and the moc code of the abstract owner interface.
 */
#include "network_needs.h"

NetworkNeeds::NetworkNeeds(QObject* parent)
    : QObject(parent)
{}

#include "moc_network_needs.cpp"
