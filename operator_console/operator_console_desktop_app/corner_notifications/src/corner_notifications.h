#pragma once

#include <QList>
#include <QObject>

class ViewContext;

// The corner pop-ups of one profile: a new visitor, a new message, an
// incoming call and a colleague's presence change, each a small window with
// buttons that lead into the console. Whether a pop-up is wanted is the
// caller's decision; the windows place themselves in the notification area
// and go with this object.
class CornerNotifications : public QObject
{
    Q_OBJECT

public:
    static CornerNotifications* create(ViewContext* viewContext, QObject* parent);

public slots:
    // The visitors just added to the visitor pool.
    virtual void showNewVisitorNotification(const QList<qlonglong>& visitorIds) = 0;
    virtual void showNewMessageNotification(qlonglong roomId, qlonglong textMessageId) = 0;
    // A room just created in which the operator talks: a visitor's call or a colleague's.
    virtual void showNewCallNotification(qlonglong roomId) = 0;
    virtual void showOperatorPresenceChangedNotification(qlonglong operatorNumber) = 0;

protected:
    explicit CornerNotifications(QObject* parent);
};
