#pragma once

#include "chat_web_config.h"

#include <QObject>

class NetworkProfileDiagnostics;
class NetworkProfileNeeds;

namespace network_profile_impl {
class NetworkProfileImpl;
}

// Finds the chat servers that serve the account and keeps one of them selected:
// asks the dispatchers, chooses by metric and load-balancing factor, and probes
// the servers that failed until they answer again. What it needs and what it
// reports go through the owner's NetworkProfileNeeds.
class NetworkProfile : public QObject
{
    Q_OBJECT

public:
    // `needs` is not owned and must outlive the profile.
    NetworkProfile(NetworkProfileNeeds* needs, QObject* parent);
    ~NetworkProfile() override;

    // Starts afresh in any state: no chat servers, no bad marks, no selection.
    void start();
    void stop();
    // Marks the selected server bad and selects another at once; the owner may be
    // told of the new selection before this returns.
    void discardSelectedChatWeb();
    // Null while none is selected.
    ChatWebConfig selectedChatWebConfig() const;
    // The same object for the whole life of the profile.
    NetworkProfileDiagnostics* diagnostics() const;

private:
    network_profile_impl::NetworkProfileImpl* m_impl;
};
