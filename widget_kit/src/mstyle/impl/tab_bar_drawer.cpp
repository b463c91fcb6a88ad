/*
 * Paints the tabs and the base of a tab bar. A whole tab arrives in drawControl and goes to
 * drawTab, which fills the background, draws the separator lines and the icon, and then sends the
 * label back through the application style, so that it returns to drawControl as an element of its
 * own. The base comes in separately through drawPrimitive. Background and text pick their colours
 * through the same group and the same selected state, and must be changed together to stay
 * readable.
 */
#include "mstyle/impl/tab_bar_drawer.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QDebug>
#include <QMetaEnum>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

namespace mstyle_impl {

namespace {

// Unlike colorGroupOf, this tells an inactive window apart. Disabled is tested first and wins over
// the active state.
QPalette::ColorGroup tabColorGroup(const QStyleOption& option)
{
    if (!option.state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

TabBarDrawer::TabBarDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addControlElement(QStyle::CE_TabBarTab);
    addControlElement(QStyle::CE_TabBarTabLabel);
    addPrimitiveElement(QStyle::PE_FrameTabBarBase);
}

void TabBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!tab)
        return;
    switch (element) {
    case QStyle::CE_TabBarTab:
        drawTab(*tab, painter, widget);
        break;
    case QStyle::CE_TabBarTabLabel: {
        const bool selected = tab->state.testFlag(QStyle::State_Selected);
        painter->setPen(tab->palette.color(tabColorGroup(*tab), selected ? QPalette::HighlightedText
                                                                         : QPalette::ButtonText));
        painter->drawText(tab->rect, Qt::AlignCenter, tab->text);
        break;
    }
    // Only the two elements registered in the constructor are expected, so this is reached when an
    // element is registered without a case here.
    default:
        qCritical() << "Unexpected paint request of control element:"
                    << QMetaEnum::fromType<QStyle::ControlElement>().valueToKey(element);
        break;
    }
}

void TabBarDrawer::drawTab(const QStyleOptionTab& tab, QPainter* painter,
                           const QWidget* widget) const
{
    const bool enabled = tab.state.testFlag(QStyle::State_Enabled);
    const QRect& rect = tab.rect;
    painter->fillRect(
        rect, tab.palette.color(tabColorGroup(tab), tab.state.testFlag(QStyle::State_Selected)
                                                        ? QPalette::Highlight
                                                        : QPalette::Base));
    // The viewport serves the separator lines alone; the icon and the label get the painter as it
    // was before.
    painter->save();
    setViewportTo(rect, painter);
    ImageUtil::drawFrameSides(paletteOf(widget)->faintSeparator(), Qt::RightEdge | Qt::BottomEdge,
                              painter);
    painter->restore();

    const QSize& iconSize = tab.iconSize;
    // An icon with an empty size counts as none, and the label then starts at the left edge of the
    // tab.
    const bool withIcon = !tab.icon.isNull() && iconSize.width() > 0 && iconSize.height() > 0;
    if (withIcon) {
        const QRect iconRect(rect.x(), rect.y() + (rect.height() - iconSize.height()) / 2,
                             iconSize.width(), iconSize.height());
        tab.icon.paint(painter, iconRect, Qt::AlignLeft | Qt::AlignTop,
                       enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    }
    const int gap = dpiInfoOf(widget).scaled(4);
    QStyleOptionTab label = tab;
    // The label takes what the icon, the gap and the right button leave. A tab 120 wide with an
    // icon of 16, a gap of 4 and a button of 20 gives a label 80 wide starting at 20, which ends
    // where the button begins. Without an icon it starts at 0 and is 96 wide, so the gap falls
    // before the button.
    label.rect =
        QRect(rect.x() + (withIcon ? iconSize.width() + gap : 0), rect.y(),
              rect.width() - gap - tab.rightButtonSize.width() - (withIcon ? iconSize.width() : 0),
              rect.height());
    proxyStyle()->drawControl(QStyle::CE_TabBarTabLabel, &label, painter, widget);
}

// Tab bars pass their base option here, not a tab option. A tab bar's base
// is the whole bar; a tab widget in document mode asks for the strip under its
// bar only, and its pages must not be painted over.
void TabBarDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionTabBarBase*>(option))
        return;
    const QColor line = paletteOf(widget)->faintSeparator();
    // For a tab bar the fill covers the widget's own rectangle, whatever option->rect holds, and
    // the line follows the painter's current viewport. A null widget fails the cast and takes the
    // strip branch below.
    if (qobject_cast<const QTabBar*>(widget)) {
        painter->fillRect(widget->rect(), option->palette.color(QPalette::Base));
        ImageUtil::drawFrameSides(line, Qt::BottomEdge, painter);
        return;
    }
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    setViewportTo(option->rect, painter);
    ImageUtil::drawFrameSides(line, Qt::BottomEdge, painter);
}

} // namespace mstyle_impl
