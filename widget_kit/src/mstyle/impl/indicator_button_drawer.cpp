/*
 * Draws a check box or radio button as two nested elements: the indicator square at the left, then
 * the label in the space that remains. Both are asked for through the proxy style, so the drawer
 * registered for the indicator paints it, while the geometry stays here. One copy of the option
 * serves both, with its rectangle replaced in between.
 */
#include "mstyle/impl/indicator_button_drawer.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QMenu>
#include <QStyleOption>

namespace mstyle_impl {

IndicatorButtonDrawer::IndicatorButtonDrawer(QStyle* style, QStyle::ControlElement button,
                                             QStyle::PrimitiveElement indicator,
                                             QStyle::ControlElement label)
    : StyleDrawer(style)
    , m_indicator(indicator)
    , m_label(label)
{
    addControlElement(button);
    addPrimitiveElement(indicator);
}

void IndicatorButtonDrawer::drawControl(QStyle::ControlElement element,
                                        const QStyleOption* plainOption, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(plainOption);
    if (!button) {
        style()->drawControl(element, plainOption, painter, widget);
        return;
    }
    const QStyleOptionButton& option = *button;
    const DpiInfo dpi = dpiInfoOf(widget);
    const int size = dpi.scaled(14);
    const int gap = dpi.scaled(4);
    const QRect& rect = option.rect;

    QStyleOptionButton copy = option;
    copy.rect = QRect(rect.x(), rect.y() + (rect.height() - size) / 2, size, size);
    proxyStyle()->drawPrimitive(m_indicator, &copy, painter, widget);

    // At 96 DPI a rectangle 100 wide at x 0 gives labelLeft 18 and a width of 99 - 18 + 1 = 82, as
    // right() is the last pixel inside.
    const int labelLeft = rect.x() + size + gap;
    copy.rect = QRect(labelLeft, rect.y(), rect.right() - labelLeft + 1, rect.height());
    copy.palette = paletteOf(widget)->palette();
    // The disabled colour is written into all groups, so the label gets it whichever group its
    // drawing reads.
    if (!option.state.testFlag(QStyle::State_Enabled)) {
        copy.palette.setBrush(QPalette::All, QPalette::WindowText,
                              copy.palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    proxyStyle()->drawControl(m_label, &copy, painter, widget);
}

bool IndicatorButtonDrawer::isMenu(const QWidget* widget)
{
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

} // namespace mstyle_impl
