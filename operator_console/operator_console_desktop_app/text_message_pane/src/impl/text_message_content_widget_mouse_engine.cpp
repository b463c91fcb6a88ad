/*
 * Turns the mouse events of a message's content widget into opened links, opened pictures and
 * cursor shapes. The event filter passes on left presses, left releases and moves; a press leaves
 * its position and anchor behind, and the release is judged against them. The filter only looks:
 * the widget still gets its events.
 */
#include "impl/text_message_content_widget_mouse_engine.h"

#include "impl/image_view_widget.h"
#include "impl/text_message_content_widget.h"

#include "links/link_opener.h"
#include "overlay/overlay_widget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTextDocument>
#include <QUrl>

namespace text_message_pane_impl {

TextMessageContentWidgetMouseEngine::TextMessageContentWidgetMouseEngine(
    TextMessageContentWidget* contentWidget)
    : QObject(contentWidget)
    , m_contentWidget(contentWidget)
{
    // Without tracking, moves come only while a button is held, and hovering would show no hand.
    contentWidget->setMouseTracking(true);
    contentWidget->installEventFilter(this);
}

bool TextMessageContentWidgetMouseEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_contentWidget || m_contentWidget->document()->isEmpty())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            onPress(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            onRelease(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseMove:
        onMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
        m_contentWidget->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TextMessageContentWidgetMouseEngine::onPress(const QPoint& position)
{
    m_pressed = true;
    m_pressPosition = position;
    m_pressAnchor = m_contentWidget->anchorAt(position);
}

bool TextMessageContentWidgetMouseEngine::isClick(const QPoint& releasePosition) const
{
    // The offsets add up: with a drag distance of 10, a release 4 right and 3 down of the press
    // gives 7 and is a click, while 6 and 4 give 10 and are not.
    return m_pressed && (releasePosition - m_pressPosition).manhattanLength() <
                            QApplication::startDragDistance();
}

void TextMessageContentWidgetMouseEngine::onRelease(const QPoint& position)
{
    // Judged before m_pressed is cleared, or no release would count as a click. The anchor is
    // copied for the same reason, so the state is reset on every way out.
    const bool click = isClick(position);
    const QString pressAnchor = m_pressAnchor;
    m_pressed = false;
    m_pressAnchor.clear();
    if (!click)
        return;
    const QString anchor = m_contentWidget->anchorAt(position);
    if (!anchor.isEmpty()) {
        // A link wins over a picture at the same point: even when the press was on another link,
        // no picture opens.
        if (anchor == pressAnchor)
            LinkOpener::open(QUrl(anchor, QUrl::TolerantMode));
        return;
    }
    const QImage image = m_contentWidget->imageAt(position);
    if (image.isNull())
        return;
    // Made without a parent. The loop climbs from the parent the view has after showWidget to the
    // nearest OverlayWidget; with none above it, nothing is set.
    auto* view = new ImageViewWidget(image, nullptr);
    OverlayWidget::showWidget(view, m_contentWidget->window());
    for (QWidget* ancestor = view->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            overlay->setCloseOnOutsideClick(true);
            break;
        }
    }
}

void TextMessageContentWidgetMouseEngine::onMove(const QPoint& position)
{
    // The picture is looked up only where there is no link.
    const bool overTarget = !m_contentWidget->anchorAt(position).isEmpty() ||
                            !m_contentWidget->imageAt(position).isNull();
    m_contentWidget->setCursor(overTarget ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace text_message_pane_impl
