/*
 * Draws a busy indicator from a single tick counter: a timer advances it and forces a repaint, and
 * painting derives the angles from it.
 */
#include "small_widgets/progress_spinner.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QPen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

ProgressSpinner::ProgressSpinner(QWidget* parent)
    : QWidget(parent)
{
    auto* timer = new QTimer(this);
    timer->setInterval(80);
    connect(timer, &QTimer::timeout, this, &ProgressSpinner::onTimeout);
    timer->start();
}

ProgressSpinner::~ProgressSpinner() = default;

void ProgressSpinner::onTimeout()
{
    ++m_counter;
    // The timer keeps running while hidden; only painting stops.
    if (testAttribute(Qt::WA_WState_Visible))
        repaint();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    constexpr double pi = std::numbers::pi;
    const QColor colour = MPalette::forObject(this)->text(0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);

    const double r = std::min(width(), height()) / 2.0;
    const double penWidth = r / 7;
    // The width is cut to a whole number: r = 20 gives 20 / 7 = 2.86, so 2. Below r = 7 it becomes
    // 0, which Qt draws as a one-pixel line.
    painter.setPen(QPen(colour, int(penWidth), Qt::SolidLine, Qt::RoundCap));
    const double cx = width() / 2.0;
    const double cy = height() / 2.0;
    const double inner = r / 2;
    const double outer = r - penWidth / 2;
    // At tick 13 this is -30 degrees for the step and -0.26 radians, about -15 degrees, for the
    // drift. Falling angles turn clockwise on screen.
    const double start = -(m_counter % 12) * pi / 6 - m_counter / 50.0;
    for (int k = 0; k < 12; ++k) {
        const double a = start + k * pi / 6;
        // Opacity falls from 0.8 at k = 0 to about 0.25 at k = 11, so the faint spokes trail the
        // turn.
        painter.setOpacity(0.8 * std::pow(0.9, k));
        painter.drawLine(QPointF(cx + std::cos(a) * inner, cy - std::sin(a) * inner),
                         QPointF(cx + std::cos(a) * outer, cy - std::sin(a) * outer));
    }
}
