/*
 * Paints a cell in layers: the model's background, the selection highlight, the icon, then the
 * elided text. Background, icon and text are left out when the model has no value for their role,
 * and an icon also narrows the rectangle left for the text. Colours from the model go into a local
 * copy of the option, so nothing carries over to the next cell.
 */
#include "custom_draw_item_delegate.h"

#include "styled_table_view.h"

#include "graphics/dpi_info.h"
#include "prime/bidi_text.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

CustomDrawItemDelegate::CustomDrawItemDelegate(StyledTableView* parent)
    : StyledItemDelegate(parent)
{}

void CustomDrawItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    painter->save();
    const DpiInfo dpi(painter->device());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QRect rect = opt.rect;

    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>() && !background.isNull()) {
        const QBrush brush = background.value<QBrush>();
        opt.palette.setBrush(opt.widget ? opt.widget->backgroundRole() : QPalette::Window, brush);
        painter->fillRect(rect, brush);
    }
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        !opt.state.testFlag(QStyle::State_Enabled)
            ? QPalette::Disabled
            : (opt.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive);
    // Goes over the model's background, so an opaque highlight hides that colour while the cell is
    // selected.
    if (selected)
        painter->fillRect(rect, opt.palette.brush(group, QPalette::Highlight));

    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>() && !foreground.isNull()) {
        const QBrush brush = foreground.value<QBrush>();
        // Set for both text roles in all colour groups, so the model's colour holds whichever role
        // and group the pen below picks.
        opt.palette.setBrush(QPalette::All, QPalette::Text, brush);
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
    }

    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.isValid() && !decoration.isNull()) {
        const QPixmap pixmap = decoration.value<QPixmap>();
        // bottom() is top() + height - 1, and the + 1 makes up for that: a 16 pixel icon in a 24
        // pixel cell with top 100 gets y = 104.
        const qreal y =
            (rect.bottom() - rect.top() - opt.decorationSize.height() + 1) * 0.5 + rect.top();
        painter->drawPixmap(QPointF(rect.left() + dpi.scaled(1), y), pixmap);
        // Has to come before the text is elided, since the width left beside the icon decides
        // where the text is cut.
        rect.setLeft(rect.left() + dpi.scaled(3) + opt.decorationSize.width());
    }

    const QVariant display = index.data(Qt::DisplayRole);
    if (display.isValid()) {
        const QString text = opt.fontMetrics.elidedText(
            BidiText::withoutOverrides(display.toString()), opt.textElideMode, rect.width());
        painter->setPen(
            QPen(opt.palette.brush(group, selected ? QPalette::HighlightedText : QPalette::Text), 1,
                 Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setFont(opt.font);
        painter->drawText(rect, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter->restore();
}
