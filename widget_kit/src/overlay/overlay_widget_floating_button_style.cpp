/*
 * Derives the colours of a floating button from its hover and pressed state, by opacity alone.
 */
#include "overlay/overlay_widget_floating_button_style.h"

#include "mbutton/m_button.h"

OverlayWidgetFloatingButtonStyle* OverlayWidgetFloatingButtonStyle::defaultStyle()
{
    // One shared instance for the whole run, not owned by its callers.
    static OverlayWidgetFloatingButtonStyle style;
    return &style;
}

QColor OverlayWidgetFloatingButtonStyle::textColor(const MButton* button) const
{
    // Idle gives 191, hovered 223, hovered and pressed the full 255.
    int alpha = 255;
    if (!button->testAttribute(Qt::WA_UnderMouse))
        alpha -= 32;
    if (!button->isDown())
        alpha -= 32;
    return QColor(255, 255, 255, alpha);
}

QColor OverlayWidgetFloatingButtonStyle::backgroundColor(const MButton* button) const
{
    // Idle gives 96, hovered 128, hovered and pressed 160.
    int alpha = 96;
    if (button->testAttribute(Qt::WA_UnderMouse))
        alpha += 32;
    if (button->isDown())
        alpha += 32;
    return QColor(0x80, 0x80, 0x80, alpha);
}

QSize OverlayWidgetFloatingButtonStyle::iconSize() const
{
    return QSize(32, 32);
}

// Larger than half the button: a circle.
double OverlayWidgetFloatingButtonStyle::borderRadius() const
{
    return 100;
}
