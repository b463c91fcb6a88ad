/*
 * Chooses the chat server to use and tells the owner's needs object when the choice changes. A
 * choice drops the servers marked bad, keeps those of the lowest metric and draws one of them by
 * weight. It runs at once when nothing is selected or a server is discarded, and after a random
 * delay when the list changes under an existing selection or a bad server revives. While servers
 * are marked bad, a repeating timer sends a checker to each.
 */
#include "impl/chat_web_selector.h"

#include "impl/chat_web_checker.h"
#include "impl/clocked_timer.h"
#include "impl/lbf_math.h"
#include "impl/network_profile_impl.h"
#include "impl/profile_random.h"
#include "network_profile_needs.h"

#include <QDebug>

#include <limits>

namespace network_profile_impl {

ChatWebSelector::ChatWebSelector(NetworkProfileImpl* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_checkBadChatWebsTimer(new ClockedTimer(this))
    , m_selectChatWebTimer(new ClockedTimer(this))
{
    m_checkBadChatWebsTimer->setInterval(checkBadChatWebsIntervalMillis);
    connect(m_checkBadChatWebsTimer, &QTimer::timeout, this,
            &ChatWebSelector::startCheckBadChatWebs);
    m_selectChatWebTimer->setSingleShot(true);
    connect(m_selectChatWebTimer, &QTimer::timeout, this, &ChatWebSelector::selectChatWebConfig);
}

void ChatWebSelector::setChatWebConfigs(const ChatWebConfigList& chatWebConfigList)
{
    if (chatWebConfigList == m_chatWebConfigs) {
        qDebug() << "ChatWebConfig(s) not modified. Do nothing.";
        return;
    }
    m_chatWebConfigs = chatWebConfigList;
    qDebug() << "ChatWebConfig(s) updated.";
    if (chatWebConfigList.isEmpty()) {
        if (!m_currentChatWebConfig.isNull())
            scheduleSelectChatWebConfigInRandomDelay();
        // Cleared before telling the owner, who may release us while being told.
        m_badChatWebIds.clear();
        setSelectedChatWebConfig(ChatWebConfig());
        return;
    }
    // Until the delayed choice the old selection stays, even when its server is
    // no longer listed.
    if (m_currentChatWebConfig.isNull())
        selectChatWebConfig();
    else
        scheduleSelectChatWebConfigInRandomDelay();
}

void ChatWebSelector::discardChatWeb(const QString& chatWebId)
{
    if (chatWebId.isEmpty()) {
        qCritical() << "chatWebId.isEmpty()";
        return;
    }
    if (m_chatWebConfigs.findByChatWebId(chatWebId).isNull()) {
        qCritical().noquote() << "ChatWebConfig not found by chatWebId=" + chatWebId;
        return;
    }
    m_badChatWebIds.append(chatWebId);
    // A running timer is left alone, since restarting it at each discard would keep pushing the
    // next round of checks back.
    if (!m_checkBadChatWebsTimer->isActive())
        m_checkBadChatWebsTimer->startClocked(checkBadChatWebsIntervalMillis);
    // No delay here: the discarded id is already on the bad list, so this choice passes it over.
    // When no good server is left, the null value gets selected.
    selectChatWebConfig();
}

ChatWebConfigList ChatWebSelector::goodChatWebConfigs() const
{
    ChatWebConfigList good;
    for (const ChatWebConfig& config : m_chatWebConfigs) {
        if (!m_badChatWebIds.contains(config.m_chatWebId))
            good.append(config);
    }
    return good;
}

int ChatWebSelector::checkBadChatWebsRemainingSeconds() const
{
    return m_checkBadChatWebsTimer->remainingSeconds();
}

int ChatWebSelector::selectChatWebRemainingSeconds() const
{
    return m_selectChatWebTimer->remainingSeconds();
}

ChatWebConfigList
ChatWebSelector::selectChatWebConfigsWithMinMetrics(const ChatWebConfigList& chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return ChatWebConfigList();
    }
    // Metrics 10, 5 and 5 give a minimum of 5, and the two servers with 5 are kept in their order.
    int minMetric = std::numeric_limits<int>::max();
    for (const ChatWebConfig& config : chatWebConfigList)
        minMetric = std::min(minMetric, config.m_metric);
    ChatWebConfigList lowest;
    for (const ChatWebConfig& config : chatWebConfigList) {
        if (config.m_metric == minMetric)
            lowest.append(config);
    }
    return lowest;
}

ChatWebConfig
ChatWebSelector::selectChatWebConfigRandomlyByLbf(const ChatWebConfigList& chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return ChatWebConfig();
    }
    LbfMath lbfMath;
    for (const ChatWebConfig& config : chatWebConfigList)
        lbfMath.addLbf(config.m_lbf);
    // With a sum of zero there is no weight to draw by, so the null value is returned.
    if (lbfMath.lbfSum() == 0) {
        qCritical() << "lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes equals "
                       "to 0); No ChatWebConfig selected.";
        return ChatWebConfig();
    }
    // The drawn index fits this list only because addLbf() was called once for each server, in
    // list order. Skipping a server above, even one of weight zero, would shift the index.
    return chatWebConfigList.at(lbfMath.selectChatWebIndexByRandomAndLbf());
}

void ChatWebSelector::selectChatWebConfig()
{
    // Say A has metric 1 and is bad, B and C have metric 2 and D has 3: the draw is between B and
    // C.
    const ChatWebConfigList lowest = selectChatWebConfigsWithMinMetrics(goodChatWebConfigs());
    setSelectedChatWebConfig(selectChatWebConfigRandomlyByLbf(lowest));
}

void ChatWebSelector::setSelectedChatWebConfig(const ChatWebConfig& chatWebConfig)
{
    // The whole value is compared, not just the id, so a selected server whose URL has changed is
    // announced again.
    if (chatWebConfig == m_currentChatWebConfig)
        return;
    m_currentChatWebConfig = chatWebConfig;
    qDebug().noquote() << "m_currentChatWebConfig updated:" << chatWebConfig.toString();
    // Last: the owner may release this selector from inside the call.
    m_owner->needs()->onSelectedChatWebChanged();
}

void ChatWebSelector::scheduleSelectChatWebConfigInRandomDelay()
{
    // The remainder runs from 0 to selectDelaySpreadMillis - 1, which is added to the fixed part.
    // Taking it unsigned keeps it from being negative.
    const int delay =
        selectDelayMillis + int(ProfileRandom::generate() % quint32(selectDelaySpreadMillis));
    m_selectChatWebTimer->startClocked(delay);
    qDebug().noquote() << "New ChatWeb will be selected in:" << QString::number(delay) << "millis.";
}

void ChatWebSelector::startCheckBadChatWebs()
{
    // The loop header has no increment because erase() already returns the next position.
    for (auto it = m_badChatWebIds.begin(); it != m_badChatWebIds.end();) {
        const ChatWebConfig config = m_chatWebConfigs.findByChatWebId(*it);
        // The id was marked bad under an earlier list and its server is no longer listed, so there
        // is nothing to probe.
        if (config.isNull()) {
            it = m_badChatWebIds.erase(it);
            continue;
        }
        // The checker has no parent and deletes itself after its reply. If this selector goes
        // first, Qt drops the connection and a late answer reaches nobody.
        auto* checker = new ChatWebChecker(config, m_owner->needs());
        connect(checker, &ChatWebChecker::chatWebRevived, this, &ChatWebSelector::onChatWebRevived);
        checker->start();
        ++it;
    }
}

// The revived server becomes eligible again but is not switched to at once. If it has a lower
// metric than the current one, the delayed choice moves back to it. The checks stop when no bad
// server remains.
void ChatWebSelector::onChatWebRevived(const QString& chatWebId)
{
    m_badChatWebIds.removeAll(chatWebId);
    scheduleSelectChatWebConfigInRandomDelay();
    if (m_badChatWebIds.isEmpty())
        m_checkBadChatWebsTimer->stop();
}

} // namespace network_profile_impl

#include "moc_chat_web_selector.cpp"
