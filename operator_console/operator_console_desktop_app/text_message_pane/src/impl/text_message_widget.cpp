/*
 * Assembles one message from child widgets and paints the bubble behind them. resizeEvent() hands
 * the available widths down, the children's sizes determine bubbleRect(), and painting and hit
 * testing both work from that rectangle. Points and selections arrive in this widget's coordinates
 * and are shifted into the content's before being passed on. Whether the message is being edited
 * is not stored: painting asks the view context, and the change signal only requests a repaint.
 */
#include "impl/text_message_widget.h"

#include "impl/text_message_content_widget.h"
#include "impl/text_message_edited_time_widget.h"
#include "impl/text_message_user_nickname_widget.h"

#include "model.h"
#include "view_context.h"

#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

// Sizes before DPI scaling; each use below passes them through DpiInfo first.
constexpr int bubbleMarginLeftRight = 14;
constexpr int bubbleMarginTopBottom = 6;
constexpr int contentSpacing = 2;
constexpr int bubbleRadius = 16;
constexpr int editFramePenWidth = 2;

} // namespace

TextMessageWidget::TextMessageWidget(qint64 roomId, ViewContext* viewContext,
                                     const TextMessageWidgetData& data, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
{
    setFocusPolicy(Qt::NoFocus);
    // For a system message the pointer stays null, so later uses of the nickname line check it.
    if (!isSystem()) {
        m_nicknameWidget = new TextMessageUserNicknameWidget(roomId, viewContext, data, this);
        m_nicknameWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_contentWidget = new TextMessageContentWidget(roomId, viewContext, data, this);
    // Fixed keeps the content at its size hint instead of stretching it over the row, so the
    // bubble hugs the text.
    m_contentWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (data.m_editedUtcMillis != 0) {
        m_editedTimeWidget = new TextMessageEditedTimeWidget(data, this);
        m_editedTimeWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (m_nicknameWidget)
        outer->addWidget(m_nicknameWidget);
    const DpiInfo dpi(this);
    auto* column = new QVBoxLayout;
    // These are the margins bubbleRect() adds back around the content. The two must stay equal, or
    // the painted bubble no longer matches the space laid out for it.
    column->setContentsMargins(bubbleMargins());
    column->setSpacing(dpi.scaled(contentSpacing));
    column->addWidget(m_contentWidget);
    if (m_editedTimeWidget) {
        column->addWidget(m_editedTimeWidget, 0, Qt::AlignRight);
        // The stretch takes up the spare width, so the column is no wider than it needs and the
        // edit time lines up with the bubble's edge, not with the far side of the list.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addLayout(column);
        row->addStretch(1);
        outer->addLayout(row);
    } else {
        outer->addLayout(column);
    }

    connect(viewContext, &ViewContext::currentTextMessageEditChanged, this,
            &TextMessageWidget::onCurrentTextMessageEditChanged);
    // Colours are worked out at paint time, so a palette change needs only a repaint.
    new MPaletteFollower(this, [this] { update(); });
}

QMargins TextMessageWidget::bubbleMargins() const
{
    const DpiInfo dpi(this);
    // A system message has no side margins, so its text starts at the widget's edge.
    const int side = isSystem() ? 0 : dpi.scaled(bubbleMarginLeftRight);
    const int topBottom = dpi.scaled(bubbleMarginTopBottom);
    return QMargins(side, topBottom, side, topBottom);
}

void TextMessageWidget::setNicknameVisible(bool visible)
{
    if (m_nicknameWidget)
        m_nicknameWidget->setVisible(visible);
}

bool TextMessageWidget::isNicknameVisible() const
{
    // isHidden() asks about the line itself. isVisible() would also be false while the pane or a
    // parent is not on screen.
    return m_nicknameWidget && !m_nicknameWidget->isHidden();
}

QRect TextMessageWidget::bubbleRect() const
{
    // Takes the content's size hint, not its current size. At 96 DPI, content at (14, 26) with a
    // hint of 100 by 20 and no edit time gives a bubble at (0, 20), 128 by 32.
    QRect rect(m_contentWidget->pos(), m_contentWidget->sizeHint());
    if (m_editedTimeWidget && !m_editedTimeWidget->isHidden())
        rect = rect.united(m_editedTimeWidget->geometry());
    return rect.marginsAdded(bubbleMargins());
}

bool TextMessageWidget::bubbleContains(const QPoint& point) const
{
    return bubbleRect().contains(point);
}

QString TextMessageWidget::anchorAt(const QPoint& point) const
{
    // With the content at (14, 26), the point (20, 30) becomes (6, 4).
    return m_contentWidget->anchorAt(point - m_contentWidget->pos());
}

QImage TextMessageWidget::imageAt(const QPoint& point) const
{
    return m_contentWidget->imageAt(point - m_contentWidget->pos());
}

QString TextMessageWidget::text() const
{
    return m_contentWidget->plainText();
}

QString TextMessageWidget::selectedText() const
{
    return m_contentWidget->selectedText();
}

bool TextMessageWidget::hasSelection() const
{
    return m_contentWidget->hasSelection();
}

void TextMessageWidget::clearSelection()
{
    m_contentWidget->clearSelection();
}

void TextMessageWidget::selectAt(const QPoint& point, QTextCursor::SelectionType type)
{
    m_contentWidget->selectAt(point - m_contentWidget->pos(), type);
}

void TextMessageWidget::selectInRect(const QRect& rect)
{
    const QRect content = m_contentWidget->geometry();
    const QRect cut = rect.intersected(content);
    // A share that misses the text (only the nickname line) selects nothing.
    if (cut.isEmpty()) {
        m_contentWidget->clearSelection();
        return;
    }
    // Moves the rectangle into the content's coordinates, the same shift anchorAt() makes for a
    // point.
    m_contentWidget->selectInRect(cut.translated(-content.topLeft()));
}

bool TextMessageWidget::isBeingEdited() const
{
    const CurrentTextMessageEdit edit = m_viewContext->currentTextMessageEdit();
    // The room has to match as well as the message id.
    return !edit.isNull() && edit.roomId() == m_roomId &&
           edit.textMessageId() == m_data.m_textMessageId;
}

void TextMessageWidget::onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                                        const CurrentTextMessageEdit& old)
{
    // Both are checked because the message that loses the frame needs a repaint as much as the one
    // that gains it. One match is enough, hence the return.
    for (const CurrentTextMessageEdit& edit : {current, old}) {
        if (edit.roomId() == m_roomId && edit.textMessageId() == m_data.m_textMessageId) {
            update();
            return;
        }
    }
}

QColor TextMessageWidget::bubbleColor() const
{
    const MPalette* palette = MPalette::forObject(this);
    QColor base;
    switch (m_data.m_look) {
    case TextMessageWidgetLook::Operator:
        // Tells the operator's own messages from those of other operators by the sender's number.
        base = m_data.m_senderNumber == m_viewContext->model()->myOperatorNumber()
                   ? QColor(208, 224, 255, 221)
                   : QColor(255, 245, 189, 221);
        break;
    case TextMessageWidgetLook::Visitor:
        base = QColor(224, 255, 208, 221);
        break;
    default:
        // Any look other than operator or visitor takes its base from the palette, while the bases
        // above are the same in light and dark themes.
        base = palette->isDark() ? palette->bg(4) : palette->bg(0);
        break;
    }
    QColor fill = ColorUtil::blend({palette->tint(), base});
    // Makes the fill opaque whatever alpha the blend leaves, so nothing behind the bubble shows
    // through.
    fill.setAlpha(255);
    // darker(200) halves the brightness and lighter(110) raises it by a tenth, which fits one set
    // of base colours to both themes.
    return palette->isDark() ? fill.darker(200) : fill.lighter(110);
}

// Three corners rounded, the one next to the nickname line square.
QPainterPath TextMessageWidget::bubbleOutline(int inset) const
{
    // The inset moves all four sides inwards, leaving room for a pen that is centred on the
    // outline.
    const QRectF r = QRectF(bubbleRect()).adjusted(inset, inset, -inset, -inset);
    // Capped at half the shorter side so that opposite curves cannot overlap: at 96 DPI a bubble
    // 128 by 20 gets a radius of 10, not 16.
    const qreal radius =
        std::min<qreal>(DpiInfo(this).scaled(bubbleRadius), std::min(r.width(), r.height()) / 2);
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    QPainterPath path;
    // Each branch starts at its square corner, top right here and top left below, and goes round
    // the other three. Every curve uses the corner it replaces as its control point.
    if (layoutDirection() == Qt::RightToLeft) {
        path.moveTo(rt, t);
        path.lineTo(l + radius, t);
        path.quadTo(l, t, l, t + radius);
        path.lineTo(l, b - radius);
        path.quadTo(l, b, l + radius, b);
        path.lineTo(rt - radius, b);
        path.quadTo(rt, b, rt, b - radius);
    } else {
        path.moveTo(l, t);
        path.lineTo(rt - radius, t);
        path.quadTo(rt, t, rt, t + radius);
        path.lineTo(rt, b - radius);
        path.quadTo(rt, b, rt - radius, b);
        path.lineTo(l + radius, b);
        path.quadTo(l, b, l, b - radius);
    }
    path.closeSubpath();
    return path;
}

void TextMessageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bubbleColor());
    painter.drawPath(bubbleOutline(0));
    if (!isBeingEdited())
        return;
    const int penWidth = DpiInfo(this).scaled(editFramePenWidth);
    QPen pen(QColor(0, 150, 255), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width falls outside the path it follows. A pen 2 wide on an outline inset by
    // 1 therefore stays within the bubble.
    painter.drawPath(bubbleOutline(penWidth / 2));
}

void TextMessageWidget::resizeEvent(QResizeEvent* event)
{
    const QMargins margins = bubbleMargins();
    // The content gets what the side margins leave: at 96 DPI a widget 400 wide gives it 372, or
    // the full 400 for a system message. The nickname line lies outside the bubble and may use the
    // whole width.
    m_contentWidget->setAvailableWidth(width() - margins.left() - margins.right());
    if (m_nicknameWidget)
        m_nicknameWidget->setAvailableWidth(width());
    QWidget::resizeEvent(event);
}

// The zero timer runs the repaint on a later pass of the event loop, and with this widget as its
// context it is dropped if the widget is destroyed first.
void TextMessageWidget::changeEvent(QEvent* event)
{
    // The square corner changes sides once the children follow the direction.
    if (event->type() == QEvent::LayoutDirectionChange)
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
    else if (event->type() == QEvent::FontChange && m_editedTimeWidget)
        m_editedTimeWidget->followFont(font());
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
