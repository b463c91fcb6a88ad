#pragma once

#include "my_display_presence_status.h"

#include <QObject>

class ModelEvent;
class NetworkEvent;
class ViewContext;

// Keeps one context's display presence status current and announces each change.
class MyDisplayPresenceStatusWatcher : public QObject
{
    Q_OBJECT

public:
    // The context's one watcher, made on the first call as the context's child.
    static MyDisplayPresenceStatusWatcher* instance(ViewContext* context);

    MyDisplayPresenceStatus displayPresenceStatus() const { return m_displayPresenceStatus; }

signals:
    // After the change; the new status is displayPresenceStatus().
    void changed(MyDisplayPresenceStatus oldDisplayPresenceStatus);

private slots:
    void refresh();
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);

private:
    explicit MyDisplayPresenceStatusWatcher(ViewContext* context);

    MyDisplayPresenceStatus computeDisplayPresenceStatus() const;

    ViewContext* m_context;
    MyDisplayPresenceStatus m_displayPresenceStatus = MyDisplayPresenceStatus::Offline;
};
