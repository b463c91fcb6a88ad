/*
 * Holds the constructor and the moc code of the abstract diagnostics interface.
 */
#include "network_diagnostics.h"

NetworkDiagnostics::NetworkDiagnostics(QObject* parent)
    : QObject(parent)
{}

#include "moc_network_diagnostics.cpp"
