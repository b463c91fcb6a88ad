/*
 * Adds up the new incoming messages of the Talker rooms and paints the sum as a small tag over the
 * chats button. Events that can change the sum lead to recount(), which redraws only if it
 * differs; a switch to the chats view, a palette change and a resize or show of the button redraw
 * in any case. updateImage() prepares the picture and paintEvent() merely copies it, so update()
 * has to follow each call of updateImage().
 */
#include "impl/chats_button_new_messages_indicator.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "view_context.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "graphics/tag_drawer.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace left_tool_bar_impl {

ChatsButtonNewMessagesIndicator::ChatsButtonNewMessagesIndicator(ViewContext* viewContext,
                                                                 QWidget* chatsButton)
    : QWidget(chatsButton)
    , m_viewContext(viewContext)
{
    // Clicks on the tag go through to the button beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    chatsButton->installEventFilter(this);
    connect(viewContext, &ViewContext::currentRoomChanged, this,
            &ChatsButtonNewMessagesIndicator::recount);
    connect(viewContext, &ViewContext::currentViewChanged, this, [this](CurrentViewIndex index) {
        if (index != CurrentViewIndex::Chats)
            return;
        m_count = countNewMessages();
        updateImage();
        update();
    });
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        switch (event.type().value()) {
        case ModelEventType::RoomDeleted:
        case ModelEventType::RoomRelationTypeChanged:
        case ModelEventType::TextMessageCreated:
            recount();
            break;
        default:
            break;
        }
    });
    new MPaletteFollower(this, [this] {
        updateImage();
        update();
    });
}

bool ChatsButtonNewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    // The image is made for one scale and pixel ratio, so it is drawn again when the button is
    // shown or resized, even if the count is the same.
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        updateImage();
        update();
    }
    // False lets the button handle the event as well; this filter only watches.
    return false;
}

void ChatsButtonNewMessagesIndicator::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

qint64 ChatsButtonNewMessagesIndicator::countNewMessages() const
{
    qint64 count = 0;
    for (const Room* room : m_viewContext->model()->roomPool()->rooms()) {
        // Rooms with another relation type don't count, which is why a change of that type also
        // leads to a recount.
        if (room->relationType() == RoomRelationType::Talker)
            count += room->newIncomingMessagesCount();
    }
    return count;
}

void ChatsButtonNewMessagesIndicator::recount()
{
    const qint64 count = countNewMessages();
    if (count == m_count)
        return;
    m_count = count;
    updateImage();
    update();
}

void ChatsButtonNewMessagesIndicator::updateImage()
{
    if (m_count == 0) {
        // With a null image paintEvent() draws nothing, so no "0" appears. The widget keeps its
        // last size.
        m_image = QImage();
        return;
    }
    const DpiInfo dpi(this);
    const double ratio = dpi.devicePixelRatio();
    const MPalette* palette = MPalette::forObject(this);
    TagDrawer drawer;
    // The drawer works in device pixels. At scale 1 and ratio 2 the tag is drawn 32 high, and the
    // ratio set on the image below brings it back to 16 on the screen.
    drawer.setHeight(int(std::lround(dpi.scaled(16) * ratio)));
    drawer.setMaximumWidth(int(std::lround(dpi.scaled(20) * ratio)));
    drawer.setMargin(0);
    drawer.setBorderWidth(0);
    drawer.setShadowWidth(0);
    drawer.setTextColor(Qt::white);
    drawer.setBackgroundColor(ColorFilter(0, 0, -15, QColor()).apply(palette->orange()));
    drawer.setText(QString::number(m_count));
    m_image = drawer.image();
    m_image.setDevicePixelRatio(ratio);
    // The widget takes the tag's size in logical pixels, which ChatsButton uses to centre it.
    setFixedSize(int(std::lround(m_image.width() / ratio)),
                 int(std::lround(m_image.height() / ratio)));
}

} // namespace left_tool_bar_impl
