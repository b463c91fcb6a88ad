#pragma once

#include <QList>
#include <QObject>

class ControllerNeeds;
class Room;

namespace controller_impl {

// Keeps the rooms' message lists in step with the server: every 20 s a digest
// of each room ("ASK_SYNC"); for the rooms the server then names, the lists
// the digest was made of ("SYNC").
class SyncManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int digestPeriodMillis = 20000;

    SyncManager(ControllerNeeds* needs, QObject* parent);

    void onSyncEvent(const QList<qint64>& roomIds);

    // The sum of the room's message ids (after the first, as offsets from it)
    // and update values, wrapping in 64 bits.
    static qint64 digest(const Room* room);

private slots:
    void onDigestTimer();

private:
    ControllerNeeds* m_needs;
};

} // namespace controller_impl
