#include "impl/text_message_widgets_scroll_area.h"

#include "impl/scroll_area_stick_to_bottom_watcher.h"
#include "impl/text_message_widgets.h"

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

void TextMessageWidgetsScrollArea::adjustViewportMargins()
{
    const QScrollBar* bar = verticalScrollBar();
    if (bar && bar->isVisible() && layoutDirection() == Qt::RightToLeft)
        setViewportMargins(-bar->width(), 0, 0, 0);
    else
        setViewportMargins(0, 0, 0, 0);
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
