#pragma once

#include "chat_web_config.h"
#include "chat_web_config_list.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace network_profile_impl {

class ClockedTimer;
class NetworkProfileImpl;

// Keeps one chat server of the current network profile selected: among the
// servers not marked bad, those of the lowest metric, drawn by their weights.
// Bad servers are probed every five minutes and taken back when they answer.
// Every change of the selection is told to the owner's needs at once; the owner
// may release the selector from inside that call (with deleteLater): nothing
// here touches the selector after telling.
class ChatWebSelector : public QObject
{
    Q_OBJECT

public:
    explicit ChatWebSelector(NetworkProfileImpl* owner);

    void setChatWebConfigs(const ChatWebConfigList& chatWebConfigList);
    // Marks the server bad and selects again at once.
    void discardChatWeb(const QString& chatWebId);

    ChatWebConfig currentChatWebConfig() const { return m_currentChatWebConfig; }
    ChatWebConfigList goodChatWebConfigs() const;
    QStringList badChatWebIds() const { return m_badChatWebIds; }
    // Whole seconds until the timer runs out; -1 when it does not run.
    int checkBadChatWebsRemainingSeconds() const;
    int selectChatWebRemainingSeconds() const;

    static ChatWebConfigList
    selectChatWebConfigsWithMinMetrics(const ChatWebConfigList& chatWebConfigList);
    static ChatWebConfig
    selectChatWebConfigRandomlyByLbf(const ChatWebConfigList& chatWebConfigList);

    static constexpr int checkBadChatWebsIntervalMillis = 300000;
    // Reselection after a change waits this long plus up to the spread, less one.
    static constexpr int selectDelayMillis = 10000;
    static constexpr int selectDelaySpreadMillis = 20000;

private slots:
    void startCheckBadChatWebs();
    void onChatWebRevived(const QString& chatWebId);
    void selectChatWebConfig();

private:
    void setSelectedChatWebConfig(const ChatWebConfig& chatWebConfig);
    void scheduleSelectChatWebConfigInRandomDelay();

    NetworkProfileImpl* m_owner;
    ChatWebConfigList m_chatWebConfigs;
    QStringList m_badChatWebIds;
    ChatWebConfig m_currentChatWebConfig;
    ClockedTimer* m_checkBadChatWebsTimer;
    ClockedTimer* m_selectChatWebTimer;
};

} // namespace network_profile_impl
