/*
 * Offers blocking a visitor by address and opens the confirmation box when triggered. The action
 * follows the operator's permission, while the room, its visitor and the address are looked up
 * only at the moment of the click. If one of them is missing, the click is logged and nothing
 * opens.
 */
#include "block_visitor_by_ip_action.h"

#include "block_visitor_by_ip_confirmation_message_box.h"
#include "main_window.h"
#include "model.h"
#include "model_event_type.h"
#include "my_operator_permissions.h"
#include "name_value_pairs.h"
#include "room.h"
#include "room_actions_texts.h"
#include "room_talker.h"
#include "tool_widget/tool_widget.h"
#include "view_context.h"

#include <QDebug>
#include <QHostAddress>

namespace room_actions_impl {

BlockVisitorByIPAction::BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext,
                                               QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::blockThisVisitorByIp(), parent)
{
    // Replaces the enabled state the base constructor derived from the room's existence, and so
    // must come after it.
    updateState();
    followModelEvents({ModelEventType::MyOperatorPermissionsChanged}, [this] { updateState(); });
    connect(this, &QAction::triggered, this, &BlockVisitorByIPAction::block);
}

QString BlockVisitorByIPAction::ipAddressFrom(const TalkerDetails& details)
{
    // The first pair with this label decides: an unusable value gives an empty result and later
    // pairs are not tried.
    for (const auto& [label, value] : details.pairs()) {
        if (label != QLatin1String("IP Address:"))
            continue;
        // Of a list the first address counts. It goes into a web request and
        // the box, so only what reads as an address goes on.
        const QStringList parts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return QString();
        const QString address = parts.first().trimmed();
        QHostAddress parsed;
        if (address.isEmpty() || !parsed.setAddress(address))
            return QString();
        // Returns the trimmed text as received, not a form normalised by QHostAddress.
        return address;
    }
    return QString();
}

void BlockVisitorByIPAction::updateState()
{
    const bool allowed = model()->myOperatorPermissions()->blockVisitors();
    setEnabled(allowed);
    setToolTip(allowed ? QString() : RoomActionsTexts::optionDisabledForYou());
}

void BlockVisitorByIPAction::block()
{
    const Room* r = room();
    if (!r) {
        qCritical() << "Room not found";
        return;
    }
    const RoomTalker talker = r->visitorTalker();
    if (talker.isNull()) {
        qCritical() << "Talker not found";
        return;
    }
    const QString address = ipAddressFrom(talker.talkerDetails());
    if (address.isEmpty()) {
        qCritical() << "IP address not found";
        return;
    }
    auto* box = new BlockVisitorByIPConfirmationMessageBox(viewContext(), roomId(), address);
    ToolWidget::open(box, viewContext()->mainWindow(), ToolWidgetParams());
}

} // namespace room_actions_impl
