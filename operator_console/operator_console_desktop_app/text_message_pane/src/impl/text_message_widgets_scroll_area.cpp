#include "impl/text_message_widgets_scroll_area.h"

#include "impl/scroll_area_stick_to_bottom_watcher.h"
#include "impl/text_message_widgets.h"

#include "mscroll/m_scroll_bar.h"

#include <QEvent>
#include <QScrollBar>

namespace text_message_pane_impl {

TextMessageWidgetsScrollArea::TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext,
                                                           QWidget* parent)
    : MScrollArea(nullptr, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->installEventFilter(this);
    m_textMessageWidgets = new TextMessageWidgets(roomId, viewContext, this);
    setWidget(m_textMessageWidgets);
    m_watcher = new ScrollAreaStickToBottomWatcher(roomId, viewContext, this);
}

QSize TextMessageWidgetsScrollArea::sizeHint() const
{
    return QScrollArea::sizeHint();
}

QSize TextMessageWidgetsScrollArea::minimumSizeHint() const
{
    return QScrollArea::minimumSizeHint();
}

// The viewport keeps the area's whole width: narrowed and widened again at
// each change of the scroll range, messages whose height follows the width
// (pictures scaled to it) changed the range again, and the list never stopped
// laying itself out.
void TextMessageWidgetsScrollArea::adjustViewportMargins()
{
    setViewportMargins(MScrollBar::overlayMargins(this));
}

bool TextMessageWidgetsScrollArea::event(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_textMessageWidgets->setFixedWidth(width());
    else if (event->type() == QEvent::LayoutDirectionChange)
        adjustViewportMargins();
    return MScrollArea::event(event);
}

bool TextMessageWidgetsScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            adjustViewportMargins();
    }
    return MScrollArea::eventFilter(watched, event);
}

} // namespace text_message_pane_impl
