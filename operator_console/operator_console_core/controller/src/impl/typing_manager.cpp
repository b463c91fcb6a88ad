/*
 * Reduces a stream of key presses to a few TYPING commands for a room. onTyping() and
 * onMessageSent() note the time and send only when m_isTyping flips, while the one-second timer
 * handles the pause and the repeat. The commands go through send(), which reads the flag, so the
 * flag must be set before the call.
 */
#include "typing_manager.h"

#include "args.h"
#include "controller_needs.h"
#include "network.h"
#include "room.h"

#include "prime/string_util.h"
#include "time/clock.h"

#include <QTimer>

namespace controller_impl {

namespace {

const QString& typingManagerName()
{
    static const QString name = StringUtil::shortClassNameFromFullMethodName(
        QStringLiteral("controller_impl::TypingManager::getOrCreateInstance"));
    return name;
}

} // namespace

TypingManager* TypingManager::getOrCreateInstance(ControllerNeeds* needs, Room* room)
{
    if (auto* existing = room->findChild<TypingManager*>(typingManagerName()))
        return existing;
    return new TypingManager(needs, room);
}

TypingManager::TypingManager(ControllerNeeds* needs, Room* room)
    : QObject(room)
    , m_needs(needs)
    , m_room(room)
{
    // The name getOrCreateInstance() searches for; without it each call would add another manager
    // with its own timer.
    setObjectName(typingManagerName());
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TypingManager::onService);
    timer->start(servicePeriodMillis);
}

void TypingManager::onTyping()
{
    m_lastTypingActivityMillis = Clock::monotonicMillis();
    if (m_isTyping)
        return;
    m_isTyping = true;
    send();
}

void TypingManager::onMessageSent()
{
    m_lastTypingActivityMillis = Clock::monotonicMillis();
    if (!m_isTyping)
        return;
    m_isTyping = false;
    send();
}

void TypingManager::onService()
{
    if (!m_isTyping)
        return;
    const qint64 now = Clock::monotonicMillis();
    // Looked at once a second, so the 0 may come up to about a second late: after a key at 0 ms,
    // with ticks at 1500 and 2500 ms, it goes out at 2500.
    if (now - m_lastTypingActivityMillis > typingPauseMillis) {
        m_isTyping = false;
        send();
    } else if (now - m_lastSentMillis > repeatMillis) {
        send();
    }
}

void TypingManager::send()
{
    if (m_room->isProactive() || !m_needs)
        return;
    Args args;
    args.addInt64(m_room->roomId());
    args.addInt64(m_isTyping ? 1 : 0);
    m_needs->network()->sendCommandToServer(QStringLiteral("TYPING"), args);
    m_lastSentMillis = Clock::monotonicMillis();
}

} // namespace controller_impl
