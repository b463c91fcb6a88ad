/*
 * Draws item view cells with the MPalette found for their widget and one selection colour. paint
 * has initStyleOption fill a copy of the option, lets the model's foreground and background roles
 * override the colours, fills the background itself and leaves the rest to the style.
 */
#include "styled_item_delegate.h"

#include "graphics/color_util.h"
#include "palette/m_palette.h"
#include "prime/bidi_text.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>

StyledItemDelegate::StyledItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

QColor StyledItemDelegate::selectionColor(bool darkPalette)
{
    // Alpha 160 of 255 lets a row's own background show through the selection. For a dark palette
    // darker(250) divides the brightness by 2.5, so the blue of 244 becomes about 98, with the
    // same hue and alpha.
    const QColor light(188, 220, 244, 160);
    return darkPalette ? light.darker(250) : light;
}

QColor StyledItemDelegate::selectedTextColor(bool darkPalette)
{
    return ColorUtil::isLight(selectionColor(darkPalette)) ? QColor(Qt::black)
                                                           : QColor(240, 240, 240);
}

void StyledItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const
{
    // Must come first: the base class fills the text and other fields from the model, and the
    // lines below change what it set.
    QStyledItemDelegate::initStyleOption(option, index);
    // Cells show outside text: its overrides must not reverse the rest of
    // the cell. The model keeps the text as it came, for copying.
    option->text = BidiText::withoutOverrides(option->text);
    const MPalette* palette = MPalette::forObject(option->widget);
    option->palette = palette->palette();
    option->palette.setBrush(QPalette::All, QPalette::Highlight, selectionColor(palette->isDark()));
    option->palette.setBrush(QPalette::All, QPalette::HighlightedText,
                             selectedTextColor(palette->isDark()));
    // The current cell gets no focus frame, and with WrapText off a long text is not broken at
    // words to fit the width.
    option->state &= ~QStyle::State_HasFocus;
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->showDecorationSelected = true;
}

void StyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid() && !foreground.isNull()) {
        const QBrush brush = foreground.value<QBrush>();
        opt.palette.setBrush(QPalette::All, QPalette::Text, brush);
        // Set for selected text as well, or the model's colour would give way to selectedTextColor
        // in a selected row.
        opt.palette.setBrush(QPalette::All, QPalette::HighlightedText, brush);
    }
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid() && !background.isNull()) {
        const QBrush brush = background.value<QBrush>();
        opt.palette.setBrush(opt.widget ? opt.widget->backgroundRole() : QPalette::Window, brush);
        // Painted before the style draws, so the text and the selection come on top of it.
        painter->fillRect(opt.rect, brush);
    }
    // The base class would draw the background role again over the fill.
    opt.backgroundBrush = QBrush();
    // An option may come without a widget; the application's style then draws the cell.
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}
