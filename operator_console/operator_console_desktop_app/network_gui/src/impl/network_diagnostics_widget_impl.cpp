/*
 * Builds the diagnostics window and keeps its two state columns in step with the connection. A
 * change notice runs updateControls, which turns both histories into plain numbers for the
 * columns; a clicked box comes back as such a number, is made a state again and is forced on the
 * connection. The other views get the diagnostics object once, at construction, and are not
 * touched here again.
 */
#include "impl/network_diagnostics_widget_impl.h"

#include "impl/chat_web_ids_view.h"
#include "impl/in_progress_network_replies_view.h"
#include "impl/state_machine_view.h"
#include "impl/timeouts_view.h"

#include "http_channel_state.h"
#include "network.h"
#include "network_diagnostics.h"
#include "network_state.h"

#include "palette_watcher/m_palette_watcher.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"

#include "profile.h"

#include "prime/string_util.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace network_gui_impl {

namespace {

// Keeps the order of the history, because a box works out its age from its place in the list.
template <typename State>
QList<int> stateValues(const QList<State>& history)
{
    QList<int> values;
    values.reserve(history.size());
    for (const State& state : history)
        values.append(state.toInt());
    return values;
}

} // namespace

// The network must be alive here: the constructor reaches through it without a test.
NetworkDiagnosticsWidgetImpl::NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network,
                                                           QWidget* parent)
    : NetworkDiagnosticsWidget(parent)
    , m_profile(profile)
    , m_network(network)
    , m_networkStateView(new StateMachineView(QStringLiteral("NetworkState"), this))
    , m_httpChannelStateView(new StateMachineView(QStringLiteral("HttpChannelState"), this))
{
    new MPaletteWatcher(this);
    connect(diagnostics(), &NetworkDiagnostics::changed, this,
            &NetworkDiagnosticsWidgetImpl::updateControls);
    connect(m_networkStateView, &StateMachineView::stateClicked, this,
            &NetworkDiagnosticsWidgetImpl::onNetworkStateClicked);
    connect(m_httpChannelStateView, &StateMachineView::stateClicked, this,
            &NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked);

    // The order listed is the order on screen, and each number is what a click later hands to
    // fromInt.
    for (const NetworkState::Value value :
         {NetworkState::SteadyOffline, NetworkState::TemporaryFailureOffline,
          NetworkState::GettingChatWebConfig, NetworkState::Connecting,
          NetworkState::Authenticating, NetworkState::LoggedIn, NetworkState::Reconnecting}) {
        const NetworkState state(value);
        m_networkStateView->addState(state.toInt(), state.name());
    }
    for (const HttpChannelState::Value value :
         {HttpChannelState::Idle, HttpChannelState::StreamStart, HttpChannelState::Stream,
          HttpChannelState::StreamAndPoll, HttpChannelState::Poll, HttpChannelState::Fail}) {
        const HttpChannelState state(value);
        m_httpChannelStateView->addState(state.toInt(), state.name());
    }

    // The chat webs span rows 0 and 1 of the third column; the requests fill all three columns of
    // row 2.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_networkStateView, 0, 0, 1, 1);
    layout->addWidget(m_httpChannelStateView, 0, 1, 1, 1);
    layout->addWidget(new ChatWebIdsView(diagnostics(), this), 0, 2, 2, 1);
    layout->addWidget(new TimeoutsView(diagnostics(), this), 1, 0, 1, 2);
    layout->addWidget(new InProgressNetworkRepliesView(diagnostics(), this), 2, 0, 1, 3);

    setWindowTitle(QStringLiteral("Network Diagnostics - ") + QCoreApplication::applicationName());
    // The first fill is made by hand, so the boxes do not wait for a change notice.
    updateControls();
    // The class name cut from Q_FUNC_INFO becomes part of the settings key, so renaming the class
    // loses the stored geometry.
    new WidgetUiPrefsKeeper(m_profile->profileName(),
                            StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO), this);
}

// Callers that may run after the network is gone must test m_network first.
NetworkDiagnostics* NetworkDiagnosticsWidgetImpl::diagnostics() const
{
    return m_network->networkDiagnostics();
}

void NetworkDiagnosticsWidgetImpl::updateControls()
{
    // With the network gone, the boxes keep the last states they were given.
    if (!m_network)
        return;
    const NetworkDiagnostics* d = diagnostics();
    m_networkStateView->updateStates(stateValues(d->networkStateHistory()),
                                     d->networkStateTimeoutRemainingSeconds());
    m_httpChannelStateView->updateStates(stateValues(d->httpChannelStateHistory()),
                                         d->httpChannelStateTimeoutRemainingSeconds());
}

void NetworkDiagnosticsWidgetImpl::onNetworkStateClicked(int stateValue)
{
    if (m_network)
        diagnostics()->setNetworkState(NetworkState::fromInt(stateValue));
}

void NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked(int stateValue)
{
    if (m_network)
        diagnostics()->setHttpChannelState(HttpChannelState::fromInt(stateValue));
}

} // namespace network_gui_impl
