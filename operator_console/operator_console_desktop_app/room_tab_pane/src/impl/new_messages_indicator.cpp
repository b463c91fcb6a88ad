#include "impl/new_messages_indicator.h"

#include "impl/room_tab_event_util.h"

#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "graphics/tag_drawer.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace room_tab_pane_impl {

NewMessagesIndicator::NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    if (parent)
        parent->installEventFilter(this);
    viewContext->modelEventRouter()->followCurrentRoom(roomId, this, [this] {
        if (m_viewContext->currentRoomId() == m_roomId)
            adjust();
    });
    // Showing the chats view marks the current room's messages as seen too.
    connect(viewContext, &ViewContext::currentViewChanged, this, [this] {
        if (m_viewContext->currentRoomId() == m_roomId)
            adjust();
    });
    viewContext->modelEventRouter()->followRoom(
        roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &NewMessagesIndicator::onProfileUpdated);
    new MPaletteFollower(this, [this] { adjust(); });
    adjust();
}

void NewMessagesIndicator::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room || room->relationType() != RoomRelationType::Talker) {
        clearTag();
        return;
    }
    const bool showTag =
        RoomTabPaneConfig::getFrom(m_viewContext->profile()).m_showHasNewMessageIcon;
    if (room->newIncomingMessagesCount() == 0 || !showTag) {
        clearTag();
        return;
    }
    const DpiInfo dpi(this);
    const double ratio = devicePixelRatioF();
    const MPalette* palette = MPalette::forObject(this);
    const int height = int(std::lround(dpi.scaled(18) * ratio));
    const int maximumWidth = int(std::lround(dpi.scaled(20) * ratio));
    const QColor background = ColorFilter(0, 0, -15, QColor()).apply(palette->orange());
    const QString text = QString::number(room->newIncomingMessagesCount());
    // The tab's list lays its tabs out again whenever a room comes or goes:
    // a tag that would look the same is not drawn again.
    const QString look = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(height)
                             .arg(maximumWidth)
                             .arg(ratio)
                             .arg(background.rgba())
                             .arg(text);
    if (!m_image.isNull() && look == m_look && !isHidden())
        return;
    m_look = look;
    TagDrawer drawer;
    drawer.setHeight(height);
    drawer.setMaximumWidth(maximumWidth);
    drawer.setBackgroundColor(background);
    drawer.setTextColor(Qt::white);
    drawer.setMargin(0);
    drawer.setBorderWidth(0);
    drawer.setShadowWidth(0);
    drawer.setText(text);
    m_image = drawer.image();
    m_image.setDevicePixelRatio(ratio);
    setFixedSize(int(std::lround(m_image.width() / ratio)),
                 int(std::lround(m_image.height() / ratio)));
    show();
    updateGeometry();
    update();
}

void NewMessagesIndicator::clearTag()
{
    m_image = QImage();
    hide();
}

bool NewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        adjust();
    return QWidget::eventFilter(watched, event);
}

void NewMessagesIndicator::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void NewMessagesIndicator::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomRelationTypeChanged ||
        event.type() == ModelEventType::TextMessageCreated)
        adjust();
}

void NewMessagesIndicator::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (roomTabPaneSwitchChanged(event, &RoomTabPaneConfig::m_showHasNewMessageIcon))
        adjust();
}

} // namespace room_tab_pane_impl
