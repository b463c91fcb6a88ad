/*
 * Turns mouse drags on the strip into shift requests for its splitter and shades the strip while a
 * drag lasts. A press stores the starting point, moves emit the distance from it, and a release
 * resets the state; the splitter moves the strip in response.
 */
#include "splitter/splitter_boundary_base_widget.h"

#include "splitter/splitter_widget.h"

#include <QMouseEvent>
#include <QPainter>

SplitterBoundaryBaseWidget::SplitterBoundaryBaseWidget(SplitterWidget* splitter)
    : QWidget(splitter)
    , m_splitter(splitter)
{
    setCursor(splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    setAttribute(Qt::WA_MouseTracking);
}

// The pointer's global position from the event rather than QCursor::pos(),
// which synthetic input (and some platforms) leave unchanged.
QPoint SplitterBoundaryBaseWidget::cursorPosition(QMouseEvent* event) const
{
    return mapFromGlobal(event->globalPosition().toPoint());
}

void SplitterBoundaryBaseWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_pressPosition = cursorPosition(event);
    emit m_splitter->boundaryDraggingStarted();
    update();
}

void SplitterBoundaryBaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves without a pressed button.
    if (!m_dragging)
        return;
    // Measured in the strip's own coordinates, so it is the distance still to go: press at x = 5,
    // move to 15, and 10 is sent; once the strip has followed, the pointer is at 5 again and the
    // next delta is 0.
    emit boundaryShiftRequested(cursorPosition(event) - m_pressPosition);
}

void SplitterBoundaryBaseWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    m_pressPosition = QPoint(0, 0);
    emit m_splitter->boundaryDraggingFinished();
    update();
}

void SplitterBoundaryBaseWidget::paintEvent(QPaintEvent*)
{
    if (!m_dragging)
        return;
    QPainter painter(this);
    painter.setOpacity(0.1);
    painter.fillRect(rect(), Qt::black);
}
