/*
 * Sizes a word-wrapped label to about two to one, grabs the mouse, and deletes itself on the next
 * press. The constructor sets the size but not the position, so place() has to follow before the
 * bubble is shown. Event filters on the button and its window then repeat place() on moves and
 * resizes, and take the bubble away when the button is destroyed.
 */
#include "info_button/info_button_overlay.h"

#include "info_button/info_button.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include <cmath>

InfoButtonOverlay::InfoButtonOverlay(InfoButton* button)
    : QWidget(button->window())
    , m_button(button)
    , m_buttonObject(button)
{
    auto* label = new QLabel(button->infoText(), this);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    const QMargins margins = layout->contentsMargins();
    QSize s = sizeForAspectRatio(2.0, label);
    // A word longer than the 2 : 1 width would be cut off: widen to it.
    if (s.isValid() && s.width() < label->minimumSizeHint().width()) {
        s.setWidth(label->minimumSizeHint().width());
        s.setHeight(label->heightForWidth(s.width()));
    }
    setFixedSize(s.width() + margins.left() + margins.right(),
                 s.height() + margins.top() + margins.bottom());

    button->installEventFilter(this);
    button->window()->installEventFilter(this);
    grabMouse();
    // Under the grab the button would never hear that the pointer left.
    QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}

InfoButtonOverlay::~InfoButtonOverlay()
{
    releaseMouse();
}

void InfoButtonOverlay::place()
{
    if (m_button.isNull())
        return;
    const QPoint p = m_button->mapTo(parentWidget(), QPoint(0, 0));
    const int minimum = DpiInfo(this).scaled(4);
    // A button 24 wide at x 200 with a bubble 150 wide gives 200 + 8 - 150 = 58; at x 100 it gives
    // -42, and the minimum applies instead.
    const int left = p.x() + int(std::lround(m_button->width() / 3.0)) - width();
    const int top = p.y() + int(std::lround(m_button->height() / 3.0)) - height();
    setGeometry(qMax(left, minimum), qMax(top, minimum), width(), height());
}

QSize InfoButtonOverlay::sizeForAspectRatio(qreal aspectRatio, QWidget* target)
{
    if (!target->hasHeightForWidth()) {
        qCritical() << "The target must implement QWidget::hasHeightForWidth";
        return QSize(-1, -1);
    }
    int w = 1024;
    int h = target->heightForWidth(w);
    double step = 0.1;
    QList<QSize> tried;
    while (h >= 1) {
        // Too narrow for the ratio means widen, otherwise shrink. A label 1024 by 16 has ratio 64,
        // so the next width is 921.
        const double factor = double(w) / h <= aspectRatio ? 1 + step : 1 - step;
        // A repeated size means the search is circling. The step loses one percent a round and
        // falls below 0.05 after 69 rounds, which bounds the loop; the result is near the ratio,
        // not exact.
        if (tried.contains(QSize(w, h)) || step < 0.05)
            return QSize(w, h);
        tried.append(QSize(w, h));
        w = int(w * factor);
        step *= 0.99;
        h = target->heightForWidth(w);
    }
    // Reached when the target reports a height of zero or less.
    qCritical() << "Wrong QWidget::heightForWidth():" << h;
    return QSize(-1, -1);
}

bool InfoButtonOverlay::eventFilter(QObject* watched, QEvent* event)
{
    const bool fromButton = watched == m_buttonObject;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (!fromButton || !m_button.isNull())
            place();
        break;
    case QEvent::Destroy:
        if (fromButton) {
            // Hidden at once, as the deletion waits for the event loop.
            hide();
            deleteLater();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void InfoButtonOverlay::mousePressEvent(QMouseEvent* event)
{
    // Ignored, so the press travels on to the parent widget.
    event->ignore();
    deleteLater();
}

void InfoButtonOverlay::paintEvent(QPaintEvent*)
{
    if (m_button.isNull())
        return;
    const QPalette& palette = MPalette::forObject(this)->palette();
    QPainter painter(this);
    painter.fillRect(rect(), palette.color(QPalette::ToolTipBase));
    ImageUtil::drawFrame(palette.color(QPalette::ToolTipText), &painter);
}
