/*
 * Draws a field's validation state in a widget that covers the editor and a strip below it. Event
 * filters on the field, its editor and the parent keep the geometry in step through relayout().
 * Focus changes of the editor fold the support bar in or out, and the bar's height signal leads
 * back to relayout(). Painting shows the required mark or, failing that, a frame in a tint of the
 * message colour.
 */
#include "mtext_field/m_text_field_overlay.h"

#include "mtext_field/m_text_field.h"
#include "mtext_field/m_text_field_support_bar.h"

#include "graphics/color_filter.h"
#include "graphics/color_util.h"
#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

MTextFieldOverlay::MTextFieldOverlay(MTextField* field, QWidget* parent)
    : QWidget(parent)
    , m_field(field)
    , m_supportBar(new MTextFieldSupportBar(this))
{
    // The overlay covers the editor, so mouse events have to pass through to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    field->installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);
    field->editor()->installEventFilter(this);
    connect(m_supportBar, &MTextFieldSupportBar::heightForWidthChanged, this,
            &MTextFieldOverlay::relayout);
    // Frame and asterisk colours are worked out while painting, so a repaint is enough to follow
    // the palette.
    connect(MPalette::forObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

void MTextFieldOverlay::setRequiredMarkVisible(bool visible)
{
    if (visible == m_requiredMarkVisible)
        return;
    m_requiredMarkVisible = visible;
    update();
}

void MTextFieldOverlay::setMessage(const QString& message, const QColor& colour)
{
    m_supportBar->setMessage(message, colour);
    // An invalid colour, as the field passes with an empty message, switches the frame off through
    // frameColor().
    m_messageColor = colour;
    update();
}

QColor MTextFieldOverlay::frameColor() const
{
    if (!m_messageColor.isValid())
        return QColor();
    const MPalette* palette = MPalette::forObject(this);
    QColor translucent = m_messageColor;
    // Alpha 64 of 255 lets in about a quarter of the message colour.
    translucent.setAlpha(64);
    return ColorUtil::blend({palette->bg(palette->isDark() ? 1 : 0), translucent});
}

QRect MTextFieldOverlay::editorRect() const
{
    if (!m_field || !parentWidget())
        return QRect();
    const QLineEdit* editor = m_field->editor();
    // mapTo() needs an ancestor of the editor, which holds while field and overlay share a parent.
    return QRect(editor->mapTo(parentWidget(), QPoint(0, 0)), editor->size());
}

void MTextFieldOverlay::relayout()
{
    QRect rect = editorRect();
    if (rect.isNull())
        return;
    // An editor of 200x24 at (10, 10) with a bar of 18 gives an overlay of 204x46 at (8, 8), with
    // the bar starting at y = 28.
    const int barHeight = m_supportBar->heightForWidth(rect.width());
    rect.setBottom(rect.bottom() + barHeight);
    rect.adjust(-2, -2, 2, 2);
    setGeometry(rect);
    m_supportBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

bool MTextFieldOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (m_field && watched == m_field->editor() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Qt moves the focus before it sends these events, so hasFocus() already tells the new
        // state.
        m_supportBar->setCollapsed(!m_field->editor()->hasFocus());
        update();
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        relayout();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

QImage MTextFieldOverlay::requiredMarkImage() const
{
    const int side = QFontMetrics(m_field->editor()->font()).ascent();
    const double ratio = devicePixelRatioF();
    // Rendered in device pixels and then tagged with the ratio to stay sharp: an ascent of 12 at
    // ratio 1.5 asks for 18 pixels, drawn as 12.
    QImage image = Glyphs::asterisk().toImage(QSize(int(side * ratio), int(side * ratio)),
                                              Qt::KeepAspectRatio);
    const bool dark = MPalette::forObject(this)->isDark();
    image = ColorFilter(0, 0, 0, dark ? QColor(0xff0000) : QColor(0xa00000)).filtered(image);
    image.setDevicePixelRatio(ratio);
    return image;
}

void MTextFieldOverlay::paintEvent(QPaintEvent*)
{
    if (!m_field)
        return;
    const QRect editor = editorRect().translated(-pos());
    QPainter painter(this);
    if (m_requiredMarkVisible) {
        const QImage mark = requiredMarkImage();
        const int side = QFontMetrics(m_field->editor()->font()).ascent();
        const int y = editor.top() + (editor.height() - side) / 2;
        // The gap on the right equals the one above: width 204, side 12 and y = 8 give x = 184.
        const int x = width() - side - y;
        painter.drawImage(QPoint(x, y), mark);
    } else if (const QColor frame = frameColor(); frame.isValid()) {
        // Four strips around the editor leave its own area unpainted. QRect::right() and bottom()
        // are the last pixels inside, hence the + 1.
        painter.fillRect(QRect(0, 0, width(), editor.top()), frame);
        painter.fillRect(QRect(0, editor.top(), editor.left(), editor.height()), frame);
        painter.fillRect(
            QRect(editor.right() + 1, editor.top(), width() - editor.right() - 1, editor.height()),
            frame);
        painter.fillRect(QRect(0, editor.bottom() + 1, width(), height() - editor.bottom() - 1),
                         frame);
    }
}
