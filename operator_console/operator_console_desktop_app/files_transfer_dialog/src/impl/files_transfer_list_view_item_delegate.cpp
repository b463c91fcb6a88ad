/*
 * Draws a transfer row straight from the model's roles and turns clicks on its painted buttons
 * into signals. The buttons are not widgets: painting, hover, tooltips and clicks all take their
 * rectangles from actionButtonRects(), so what is drawn and what reacts cannot drift apart. That
 * function reads the button pictures from the model, where a null image means the action is not
 * offered. The remaining parts are placed by rowGeometry(), and both depend on the scaled button
 * size fixed at construction. The delegate changes no transfer itself; it emits the index and
 * leaves the action to whoever is connected.
 */
#include "impl/files_transfer_list_view_item_delegate.h"

#include "files_transfer_dialog_texts.h"
#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "impl/files_transfer_list_view_model.h"
#include "palette/m_palette.h"

#include <QAbstractItemView>
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace files_transfer_dialog_impl {

namespace {

// The order in which buttonAt() tests the buttons; the first one containing the point wins.
const int buttonKeys[] = {FilesTransferListViewItemDelegate::RemoveButton,
                          FilesTransferListViewItemDelegate::TerminateButton,
                          FilesTransferListViewItemDelegate::RepeatButton};

// Adds the key to the first image role, so the button keys 0, 1, 2 must stay in the same order as
// the Remove, Terminate and Repeat image roles of the model. RepeatButton (2) gives
// RemoveActionImageRole + 2, which is RepeatActionImageRole.
QImage buttonImage(const QModelIndex& index, int key)
{
    return index.data(FilesTransferListViewModel::RemoveActionImageRole + key).value<QImage>();
}

// Images carry their device pixel ratio; the layout works in view pixels.
QSize logicalSize(const QImage& image)
{
    return image.isNull() ? QSize(0, 0) : image.deviceIndependentSize().toSize();
}

// Both from and to belong to the span, hence the + 1. A 16 by 16 picture in the span 335 to 399 of
// a row 40 high starts at x = 335 + (65 - 16) / 2 = 359 and y = 12. QRect counts both corner
// points as inside, so the result is 17 by 17, one pixel more than the picture each way.
QRect centred(const QSize& size, int from, int to, const QRect& row)
{
    const int left = from + (to - from + 1 - size.width()) / 2;
    const int top = row.top() + (row.height() - size.height()) / 2;
    return QRect(QPoint(left, top), QPoint(left + size.width(), top + size.height()));
}

// The default branch takes any key that is not Remove or Terminate, so the caller must sort out
// buttonAt()'s -1 first.
QString buttonText(int key)
{
    switch (key) {
    case FilesTransferListViewItemDelegate::RemoveButton:
        return FilesTransferDialogTexts::remove();
    case FilesTransferListViewItemDelegate::TerminateButton:
        return FilesTransferDialogTexts::terminate();
    default:
        return FilesTransferDialogTexts::repeat();
    }
}

// The cursor in the coordinates the rows are laid out in.
QPoint cursorInRows(const QWidget* widget)
{
    // A view lays out its rows in the viewport, whose origin can differ from the view's own
    // because of frames.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return view->viewport()->mapFromGlobal(QCursor::pos());
    return widget ? widget->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
}

} // namespace

// The scaled 32 by 32 size is the unit of the whole row: it sets the row height, the ring, the
// icon and the width of the button zone.
FilesTransferListViewItemDelegate::FilesTransferListViewItemDelegate(const DpiInfo& dpiInfo,
                                                                     QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_buttonSize(dpiInfo.scaled(QSize(32, 32)))
{}

void FilesTransferListViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const RowGeometry g = rowGeometry(option.rect);
    const MPalette* palette = MPalette::forObject(option.widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    // The model answers BackgroundRole with the highlight colour for a selected row, so the frame
    // follows the selection too.
    QColor frame = index.data(Qt::BackgroundRole).value<QColor>();
    frame.setAlpha(128);
    painter->setPen(QPen(frame, 1));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // lighter() keeps the alpha of 128, so the fill stays half transparent. That is why its
    // lightness is judged further down only after blending it with the palette's background.
    const QColor fill = frame.lighter(150);
    painter->setBrush(selected ? QBrush(fill) : QBrush());
    painter->drawRect(g.frame);

    // The ring is rendered in device pixels and drawn into the logical rectangle, which keeps it
    // sharp: at a ratio of 2 a 32 by 32 ring gets a 64 by 64 image.
    const int percent = index.data(FilesTransferListViewModel::ProgressPercentRole).toInt();
    painter->drawImage(
        g.ring, progressImage(g.ring.size() * painter->device()->devicePixelRatio(), percent));

    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, g.icon, Qt::AlignCenter, QIcon::Normal, QIcon::Off);

    painter->setPen(palette->text(0));
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    // The inner save and restore confine the bold font to the name; the status below is measured
    // and elided with the painter's normal font.
    painter->save();
    painter->setFont(bold);
    const QString name = QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(),
                                                       Qt::ElideMiddle, g.name.width());
    painter->drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();

    QColor statusColor = index.data(FilesTransferListViewModel::StatusColorRole).value<QColor>();
    // The failed red is lost on a dark selection: lift it towards the text colour.
    if (selected && !ColorUtil::isLight(ColorUtil::blend({palette->bg(0), fill}))) {
        QColor lift = palette->text(0);
        lift.setAlphaF(0.65f);
        statusColor = ColorUtil::blend({statusColor, lift});
    }
    // The room text is drawn with this pen as well, so it shares the status colour.
    painter->setPen(statusColor);
    const QString status = painter->fontMetrics().elidedText(
        index.data(FilesTransferListViewModel::StatusTextRole).toString(), Qt::ElideMiddle,
        g.status.width());
    painter->drawText(g.status, Qt::AlignLeft | Qt::AlignVCenter, status);
    painter->drawText(g.room, Qt::AlignCenter,
                      index.data(FilesTransferListViewModel::RoomTextRole).toString());

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor("#dcdcdc"));
    const QPoint cursor = cursorInRows(option.widget);
    const QMap<int, QRect> buttons = actionButtonRects(index, option);
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
        const QRect& rect = it.value();
        if (rect.isNull())
            continue;
        // The circle goes down before the picture so that it lies behind it. For a rectangle 17
        // high the radius is 17 / 2 + 8 = 16.
        if (rect.contains(cursor)) {
            const QPoint c((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
            const int radius = rect.height() / 2 + 8;
            painter->drawEllipse(QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
        }
        painter->drawImage(rect.topLeft(), buttonImage(index, it.key()));
    }
    painter->restore();
}

// Worked example for a row at 0, 0 of 400 by 40 with 32 pixel buttons: the frame is 38 high, so m
// = 3; the ring starts at x = 6, the icon at 43 and the texts at 80 with a width of 200. The
// button zone starts at 399 - 64 = 335, and the room fills 279 to 335. The zone's left edge is
// computed the same way in actionButtonRects(), so both must change together.
FilesTransferListViewItemDelegate::RowGeometry
FilesTransferListViewItemDelegate::rowGeometry(const QRect& o) const
{
    const int w = m_buttonSize.width();
    const int h = m_buttonSize.height();
    const QRect r = o.adjusted(0, 1, 0, -1);
    const int m = (r.height() - h) / 2;
    const int x = r.left() + 6 * m + 2 * w - 2;
    const int n = r.width() - r.width() / 2;
    const int t = r.top() + m / 2;
    RowGeometry g;
    g.frame = r;
    g.ring = QRect(r.left() + 2 * m, r.top() + m, w, h);
    g.icon = QRect(r.left() + 4 * m + w - 1, r.top() + m, w, h);
    g.name = QRect(x, t, n, r.height() / 2);
    g.status = QRect(x, t + r.height() / 2 - 1, n, r.height() / 2 - m);
    g.buttonZoneLeft = o.right() - 2 * w;
    g.room = QRect(QPoint(x + n - 1, r.top()), QPoint(g.buttonZoneLeft, r.bottom()));
    return g;
}

// The height is a quarter more than the button's, 40 for 32, which leaves the margin that
// rowGeometry() shares out above and below.
QSize FilesTransferListViewItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                  const QModelIndex&) const
{
    return QSize(option.rect.width(), int(m_buttonSize.height() * 1.25));
}

// Acts when the left button is released over a painted button. It returns false even then, so the
// event is not reported as consumed. A connected slot may change the list, so the index is not
// used after the emit.
bool FilesTransferListViewItemDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                                    const QStyleOptionViewItem& option,
                                                    const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    switch (buttonAt(index, option, mouse->position().toPoint())) {
    case RemoveButton:
        emit clickOnRemoveAction(index);
        break;
    case TerminateButton:
        emit clickOnTerminateAction(index);
        break;
    case RepeatButton:
        emit clickOnRepeatAction(index);
        break;
    }
    return false;
}

bool FilesTransferListViewItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip) {
        const int key = buttonAt(index, option, event->pos());
        if (key >= 0) {
            // The rectangle passed along makes Qt hide the tip once the cursor leaves the button.
            QToolTip::showText(event->globalPos(), buttonText(key), view,
                               actionButtonRects(index, option).value(key));
            return true;
        }
    }
    // Away from the buttons the base class shows the row's own ToolTipRole text.
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

// The pictures decide the layout. Remove and repeat together split the zone into halves, repeat on
// the left; terminate or remove alone is centred in the whole zone. With the zone 335 to 399 the
// middle is 335 + 65 / 2 = 367, so 16 pixel pictures start at x = 343 and 375. A repeat picture
// without a remove picture yields no button.
QMap<int, QRect>
FilesTransferListViewItemDelegate::actionButtonRects(const QModelIndex& index,
                                                     const QStyleOptionViewItem& option) const
{
    QMap<int, QRect> rects;
    if (index.data(FilesTransferListViewModel::ProgressPercentRole).toInt() == 100)
        return rects;
    const QRect o = option.rect;
    const int l = o.right() - 2 * m_buttonSize.width();
    const QImage remove = buttonImage(index, RemoveButton);
    const QImage terminate = buttonImage(index, TerminateButton);
    const QImage repeat = buttonImage(index, RepeatButton);
    if (!remove.isNull() && !repeat.isNull()) {
        const int middle = l + (o.right() - l + 1) / 2;
        rects.insert(RepeatButton, centred(logicalSize(repeat), l, middle, o));
        rects.insert(RemoveButton, centred(logicalSize(remove), middle, o.right(), o));
    } else if (remove.isNull() && repeat.isNull() && !terminate.isNull()) {
        rects.insert(TerminateButton, centred(logicalSize(terminate), l, o.right(), o));
    } else if (!remove.isNull()) {
        // No button without a picture: an invisible one could still be clicked.
        rects.insert(RemoveButton, centred(logicalSize(remove), l, o.right(), o));
    }
    return rects;
}

// The arc starts at six o'clock and runs anticlockwise, since Qt counts angles in sixteenths of a
// degree from three o'clock: 25 percent spans 25 * 5760 / 100 = 1440, or 90 degrees, and ends at
// three o'clock.
QImage FilesTransferListViewItemDelegate::progressImage(const QSize& size, int percent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the early return can hand it
    // out.
    image.fill(Qt::transparent);
    if (percent < 0 || percent > 100)
        return image;
    const int penWidth = size.height() / 16;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(percent == 100 ? completeColor : sendingColor), penWidth));
    // The inset of one pen width keeps the stroke, which is centred on the outline, from being cut
    // off at the image edge.
    const QRect rect = image.rect().adjusted(penWidth, penWidth, -penWidth, -penWidth);
    QFont font;
    // QFont rejects pixel sizes below 1, which very small images would otherwise produce.
    font.setPixelSize(std::max(1, int(size.height() / 3.5)));
    painter.setFont(font);
    // Multiplied first: whole percents give whole sixteenths of a degree.
    painter.drawArc(rect, -90 * 16, percent * 5760 / 100);
    painter.drawText(rect, Qt::AlignCenter, QString::number(percent) + QLatin1Char('%'));
    return image;
}

int FilesTransferListViewItemDelegate::buttonAt(const QModelIndex& index,
                                                const QStyleOptionViewItem& option,
                                                const QPoint& point) const
{
    const QMap<int, QRect> rects = actionButtonRects(index, option);
    for (int key : buttonKeys) {
        // A key without a button gives a null rectangle here, which the next test skips.
        const QRect rect = rects.value(key);
        if (!rect.isNull() && rect.contains(point))
            return key;
    }
    return -1;
}

} // namespace files_transfer_dialog_impl
