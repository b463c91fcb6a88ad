/*
 * Animates three dots from a tick counter that a 20 ms timer advances, even while the widget is
 * hidden; painting turns the counter into radii.
 */
#include "small_widgets/typing_indicator.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

TypingIndicator::TypingIndicator(QWidget* parent)
    : QWidget(parent)
{
    auto* timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, &TypingIndicator::onTimeout);
    timer->start();
}

void TypingIndicator::setColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

void TypingIndicator::onTimeout()
{
    ++m_ticks;
    if (isVisible())
        repaint();
}

void TypingIndicator::paintEvent(QPaintEvent*)
{
    const QColor colour = m_colour.isValid() ? m_colour : MPalette::forObject(this)->accent();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    painter.setBrush(colour);

    const int a = width() / 6;
    const double y = std::round(height() / 2.0);
    const double c = a / 1.5;
    for (int k = 0; k < 3; ++k) {
        const double x = (2 * k + 1) * a;
        // For a width of 60, a is 10: centres lie at 10, 30 and 50, and radii swing between 5 and
        // 8.33, so the dots never touch. Dots lag each other by a third of a cycle, which lasts
        // about 63 ticks.
        const double g = std::sin(m_ticks / 10.0 - k * 2 * std::numbers::pi / 3) * a / 6 + c;
        painter.drawEllipse(QRectF(x - g, y - g, 2 * g, 2 * g));
    }
}
