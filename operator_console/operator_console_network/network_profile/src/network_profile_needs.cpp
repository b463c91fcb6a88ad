/*
 * Passes the parent to QObject; all the behaviour comes from the owner's subclass.
 */
#include "network_profile_needs.h"

NetworkProfileNeeds::NetworkProfileNeeds(QObject* parent)
    : QObject(parent)
{}

#include "moc_network_profile_needs.cpp"
