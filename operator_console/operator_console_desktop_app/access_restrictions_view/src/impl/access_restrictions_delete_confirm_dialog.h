#pragma once

#include "message_box/m_message_box.h"

#include <QPointer>
#include <QString>

class ModelEvent;
class ViewContext;

namespace access_restrictions_view_impl {

// Asks before an address is unblocked; on Unblock the request goes to the
// account web API and a progress box over the window follows it. Disabled
// while the operator may not block visitors.
class AccessRestrictionsDeleteConfirmDialog : public MMessageBox
{
    Q_OBJECT

public:
    // `parent` is the window the progress box is laid over later.
    AccessRestrictionsDeleteConfirmDialog(ViewContext* viewContext, const QString& ipAddress,
                                          QWidget* parent);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void onUnblockClicked();
    void updateEnabled();

    ViewContext* m_viewContext;
    QString m_ipAddress;
    // The tool panel takes the dialog over, and a floating panel is a window
    // of its own that goes with the dialog: the progress box needs the window
    // the dialog was opened for.
    QPointer<QWidget> m_hostWindow;
};

} // namespace access_restrictions_view_impl
