/*
 * Shows small dots while at least one room has a nickname typing and hides itself otherwise. The
 * state is worked out afresh from the whole room pool, once at construction and again when a
 * typing list changes or a room goes. The indicator child lives only as long as it is needed:
 * updateIndicator() makes it and, when nobody types, deletes it.
 */
#include "impl/chats_button_typing_animation_widget.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "view_context.h"

#include "small_widgets/typing_indicator.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

namespace left_tool_bar_impl {

ChatsButtonTypingAnimationWidget::ChatsButtonTypingAnimationWidget(ViewContext* viewContext,
                                                                   QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    // Mouse events pass through to whatever lies beneath the dots.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const DpiInfo dpi(this);
    setFixedSize(dpi.scaled(11), dpi.scaled(3));
    updateIndicator();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        // A deleted room may have been the last one with someone typing.
        if (event.type() == ModelEventType::RoomDeleted ||
            event.type() == ModelEventType::TypingNickNamesUpdated)
            updateIndicator();
    });
    new MPaletteFollower(this, [this] {
        // A hidden widget has no indicator to recolour. Measured against the parent, so a hidden
        // window does not count as hidden dots.
        if (!isVisibleTo(parentWidget()))
            return;
        // Rebuilt in the new colours.
        delete m_indicator;
        m_indicator = nullptr;
        updateIndicator();
    });
}

void ChatsButtonTypingAnimationWidget::updateIndicator()
{
    if (!m_indicator) {
        m_indicator = new TypingIndicator(this);
        const MPalette* palette = MPalette::forObject(this);
        QColor colour = palette->accent();
        if (palette->isDark())
            ColorFilter(0, 0, 50, QColor()).apply(colour);
        m_indicator->setColor(colour);
        m_indicator->setGeometry(rect());
    }
    bool typing = false;
    for (const Room* room : m_viewContext->model()->roomPool()->rooms()) {
        if (!room->typingNickNames().isEmpty()) {
            typing = true;
            break;
        }
    }
    if (typing) {
        show();
        // A child created under an already visible parent stays hidden until shown itself, as
        // after a palette change.
        m_indicator->show();
    } else {
        hide();
        delete m_indicator;
        m_indicator = nullptr;
    }
}

} // namespace left_tool_bar_impl
