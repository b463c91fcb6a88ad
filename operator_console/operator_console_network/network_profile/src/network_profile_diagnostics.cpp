/*
 * Passes the parent to QObject, which then owns the diagnostics object; the answers come from
 * subclasses.
 */
#include "network_profile_diagnostics.h"

NetworkProfileDiagnostics::NetworkProfileDiagnostics(QObject* parent)
    : QObject(parent)
{}

#include "moc_network_profile_diagnostics.cpp"
