/*
 * Paints Qt menus from two entry points: drawPrimitive does the panel and its frame, drawControl
 * the entries. drawControl sorts entries by type and passes them to drawSeparator or drawItem.
 * drawItem lays out icon, text and arrow as if the menu ran left to right, and mirrors each
 * rectangle only when it is painted. Check marks go back out through proxyStyle(), so they share
 * the indicators used elsewhere in the style.
 */
#include "mstyle/impl/menu_drawer.h"

#include "mstyle/impl/small_arrow.h"

#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

MenuDrawer::MenuDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addControlElement(QStyle::CE_MenuItem);
    addControlElement(QStyle::CE_MenuEmptyArea);
    addPrimitiveElement(QStyle::PE_PanelMenu);
    addPrimitiveElement(QStyle::PE_FrameMenu);
}

void MenuDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    if (element == QStyle::PE_FrameMenu) {
        ImageUtil::drawFrame(palette->faintSeparator(), painter);
        return;
    }
    // Only the panel is left here. Antialiasing is off so the fill keeps hard edges when the
    // rectangle does not fall on whole device pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, palette->palette().color(QPalette::Window));
}

void MenuDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    // Registered yet left unpainted, so whatever background is already there stays visible.
    if (element == QStyle::CE_MenuEmptyArea)
        return;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) {
        style()->drawControl(element, option, painter, widget);
        return;
    }
    switch (item->menuItemType) {
    case QStyleOptionMenuItem::Separator:
        drawSeparator(*item, painter, widget);
        break;
    case QStyleOptionMenuItem::Normal:
    case QStyleOptionMenuItem::DefaultItem:
    case QStyleOptionMenuItem::SubMenu:
        drawItem(*item, painter, widget);
        break;
    // Other types, such as scrollers and tear-off handles, draw nothing.
    default:
        break;
    }
}

void MenuDrawer::drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter,
                               const QWidget* widget) const
{
    // Dividing by the ratio keeps the line one device pixel thick: at ratio 2 the pen is 0.5
    // logical units wide. Without a widget the ratio is taken as 1.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(paletteOf(widget)->separator()), 1.0 / ratio, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    const QRect& rect = item.rect;
    // Integer midpoint: a rectangle from top 10 to bottom 16 gives y = 13.
    const int y = (rect.top() + rect.bottom()) / 2;
    painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
}

void MenuDrawer::drawItem(const QStyleOptionMenuItem& item, QPainter* painter,
                          const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const QPalette& colours = palette->palette();
    const DpiInfo dpi = dpiInfoOf(widget);
    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    const bool highlighted = enabled && (item.state.testFlag(QStyle::State_MouseOver) ||
                                         item.state.testFlag(QStyle::State_Selected));
    if (highlighted)
        painter->fillRect(item.rect, colours.color(QPalette::Highlight));

    // The first tab splits the text: "Open\tCtrl+O" gives the label "Open" and the shortcut
    // "Ctrl+O". Without a tab the whole text is the label and the shortcut stays empty.
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? item.text : item.text.left(tab);
    const QString shortcut = tab < 0 ? QString() : item.text.mid(tab + 1);

    const int iconSize = dpi.scaled(16);
    // Example with scaled() returning its argument: an item of 200 by 24 at the origin gives
    // content from x 1 to 198 and y 4 to 19.
    const QRect content =
        item.rect.adjusted(dpi.scaled(1), dpi.scaled(4), -dpi.scaled(1), -dpi.scaled(4));
    const QRect iconRect(content.left() + dpi.scaled(2),
                         content.top() + (content.height() - iconSize) / 2, iconSize, iconSize);
    // The icon column is reserved even for items without an icon, so labels line up. In the
    // example the text starts at 1 + 16 + 8 = 25; the + 1 is there because QRect::right() is left
    // + width - 1, giving width 174 and right edge 198.
    QRect textRect(content.left() + iconSize + dpi.scaled(8), content.top(),
                   content.right() - (content.left() + iconSize + dpi.scaled(8)) + 1,
                   content.height());
    // Stays invalid unless the item opens a submenu, which the painting step below uses as its
    // test.
    QRect arrowRect;
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const int arrowWidth = smallArrowWidth(dpi);
        const int right = content.right() - 1;
        arrowRect =
            QRect(right - arrowWidth / 2, content.top() + (content.height() - arrowWidth) / 2,
                  arrowWidth / 2 + 1, arrowWidth);
        // Shortens the text area so a right-aligned shortcut stays clear of the arrow. In the
        // example, with an arrow width of 8, the arrow spans x 193 to 197 and the text ends at
        // 185.
        textRect.setRight(right - arrowWidth / 2 - dpi.scaled(8));
    }
    const int textFlags = Qt::AlignVCenter | Qt::TextSingleLine;
    // Returns the rectangle the text takes up inside textRect, already aligned, so label and
    // shortcut can share one area.
    const QRect labelRect = proxyStyle()->itemTextRect(item.fontMetrics, textRect,
                                                       Qt::AlignLeft | textFlags, enabled, label);
    const QRect shortcutRect =
        shortcut.isEmpty()
            ? QRect()
            : proxyStyle()->itemTextRect(item.fontMetrics, textRect, Qt::AlignRight | textFlags,
                                         enabled, shortcut);

    // Left to right this changes nothing; right to left it mirrors within the item, so an icon at
    // x 3 to 18 of 0 to 199 moves to 181 to 196.
    const QRect mappedIcon = QStyle::visualRect(item.direction, item.rect, iconRect);
    if (item.checkType != QStyleOptionMenuItem::NotCheckable) {
        // Copies only the plain QStyleOption part of the item, then narrows it to the icon's
        // place. The other state flags, such as enabled and mouse-over, carry through to the
        // indicator.
        QStyleOption check = item;
        check.palette = colours;
        check.rect = mappedIcon;
        if (item.checked)
            check.state |= QStyle::State_On;
        proxyStyle()->drawPrimitive(item.checkType == QStyleOptionMenuItem::Exclusive
                                        ? QStyle::PE_IndicatorRadioButton
                                        : QStyle::PE_IndicatorCheckBox,
                                    &check, painter, widget);
    } else if (!item.icon.isNull()) {
        const QIcon::Mode mode = !enabled      ? QIcon::Disabled
                                 : highlighted ? QIcon::Selected
                                               : QIcon::Normal;
        item.icon.paint(painter, mappedIcon, Qt::AlignCenter, mode, QIcon::Off);
    }

    if (arrowRect.isValid()) {
        const QRect arrow = QStyle::visualRect(item.direction, item.rect, arrowRect);
        const qreal cy = arrow.top() + (arrow.bottom() - arrow.top() + 1) * 0.5;
        QPainterPath path;
        // The tip points towards the side where the text ends, so it swaps with the direction;
        // visualRect moves the rectangle but does not turn the shape.
        if (item.direction == Qt::RightToLeft) {
            path.moveTo(arrow.left(), cy);
            path.lineTo(arrow.right(), arrow.top());
            path.lineTo(arrow.right(), arrow.bottom());
        } else {
            path.moveTo(arrow.right(), cy);
            path.lineTo(arrow.left(), arrow.top());
            path.lineTo(arrow.left(), arrow.bottom());
        }
        path.closeSubpath();
        const QColor text = colours.color(QPalette::Text);
        const QColor fill = !enabled      ? colours.color(QPalette::Disabled, QPalette::Text)
                            : highlighted ? ColorUtil::blend({palette->accentTranslucent(), text})
                                          : text;
        painter->fillPath(path, fill);
    }

    const QColor pen = highlighted ? colours.color(QPalette::HighlightedText)
                       : enabled   ? colours.color(QPalette::Text)
                                   : colours.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(pen);
    // The measured rectangles come from the item's font; draw in it too.
    painter->setFont(item.font);
    // AlignLeft serves the shortcut too, because its rectangle was already placed at the right.
    // TextDontClip keeps text that outgrows its measured rectangle from being cut.
    const int drawFlags = Qt::AlignLeft | textFlags | Qt::TextDontClip | Qt::TextShowMnemonic;
    painter->drawText(QStyle::visualRect(item.direction, item.rect, labelRect), drawFlags, label);
    if (!shortcut.isEmpty()) {
        painter->drawText(QStyle::visualRect(item.direction, item.rect, shortcutRect), drawFlags,
                          shortcut);
    }
}

} // namespace mstyle_impl
