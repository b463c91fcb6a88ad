/*
 * Puts a button in a corner of an overlay and schedules the overlay for deletion on a click. An
 * event filter on the overlay moves the button along whenever the overlay is resized.
 */
#include "overlay/overlay_widget_close_button.h"

#include "overlay/overlay_widget_floating_button_style.h"

#include "icons/glyphs.h"

#include <QDebug>
#include <QEvent>

OverlayWidgetCloseButton::OverlayWidgetCloseButton(QWidget* overlay)
    : MButton(Glyphs::windowClose(), overlay)
{
    setButtonStyle(OverlayWidgetFloatingButtonStyle::defaultStyle());
    connect(this, &QAbstractButton::clicked, overlay, &QObject::deleteLater);
    overlay->installEventFilter(this);
    show();
    // The filter reports later resizes only, so the first position is set directly.
    updatePosition();
}

OverlayWidgetCloseButton::~OverlayWidgetCloseButton() = default;

bool OverlayWidgetCloseButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (!watched->isWidgetType() || !parentWidget())
            qCritical() << "parentWidget == nullptr";
        else
            updatePosition();
    }
    return MButton::eventFilter(watched, event);
}

// The top-right corner, inset by a quarter of the button's width and height.
void OverlayWidgetCloseButton::updatePosition()
{
    if (!parentWidget()) {
        qCritical() << "parentWidget == nullptr";
        return;
    }
    const QSize hint = sizeHint();
    // With a hint of 40 by 40 the inset is 20, and in an overlay 800 wide the button stands at
    // (740, 20).
    const int inset = (hint.width() + hint.height()) / 4;
    setGeometry(parentWidget()->width() - hint.width() - inset, inset, hint.width(), hint.height());
}
