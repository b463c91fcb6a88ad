/*
 * Divides its area between two child widgets at a movable boundary and keeps a drag strip over the
 * seam while both exist. Setters and drags store raw values and then call adjustWidgetsGeometry(),
 * which asks boundaryPosition() for the limited position and places the children and the strip.
 * Children are adopted by setFirstWidget() and setSecondWidget(); if one is destroyed elsewhere,
 * its pointer is cleared and the layout redone.
 */
#include "splitter/splitter_widget.h"

#include "splitter/splitter_boundary_base_widget.h"

#include "graphics/dpi_info.h"

SplitterWidget::SplitterWidget(QWidget* parent)
    : QWidget(parent)
{
    const DpiInfo dpi(this);
    m_boundaryWidgetMarginBefore = dpi.scaled(8);
    m_boundaryWidgetMarginAfter = dpi.scaled(8);
    m_firstWidgetMinimumSize = dpi.scaled(32);
    m_secondWidgetMinimumSize = dpi.scaled(32);
}

SplitterWidget::~SplitterWidget()
{
    for (QWidget* widget : {m_firstWidget, m_secondWidget}) {
        if (widget) {
            // Without this, destroyed would call onWidgetDestroyed() and lay out again in the
            // middle of this destructor.
            disconnect(widget, nullptr, this, nullptr);
            delete widget;
        }
    }
    m_firstWidget = nullptr;
    m_secondWidget = nullptr;
    delete m_boundaryWidget;
}

void SplitterWidget::setFirstWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_firstWidget = widget;
    onWidgetSet(widget);
}

void SplitterWidget::setSecondWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_secondWidget = widget;
    onWidgetSet(widget);
}

void SplitterWidget::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    adjustWidgetsGeometry();
}

void SplitterWidget::setPositionFromStart(bool fromStart)
{
    // The stored number is not converted: 60 in a length of 200 means a seam at 60 from the start,
    // but at 140 from the end.
    m_positionFromStart = fromStart;
    adjustWidgetsGeometry();
}

void SplitterWidget::setFirstWidgetMinimumSize(int size)
{
    m_firstWidgetMinimumSize = size;
    adjustWidgetsGeometry();
}

void SplitterWidget::setSecondWidgetMinimumSize(int size)
{
    m_secondWidgetMinimumSize = size;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryWidgetMarginBefore(int margin)
{
    m_boundaryWidgetMarginBefore = margin;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryWidgetMarginAfter(int margin)
{
    m_boundaryWidgetMarginAfter = margin;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryWidgetMarginBeforeDip(double margin)
{
    setBoundaryWidgetMarginBefore(int(DpiInfo(this).scaledF(margin)));
}

void SplitterWidget::setBoundaryWidgetMarginAfterDip(double margin)
{
    setBoundaryWidgetMarginAfter(int(DpiInfo(this).scaledF(margin)));
}

void SplitterWidget::setBoundaryPosition(int position)
{
    // Stored without limits, which are applied on reading, so a splitter that was too small
    // returns to the requested position when it grows.
    m_boundaryPosition = position;
    adjustWidgetsGeometry();
    emit boundaryMoved();
}

bool SplitterWidget::setBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget)
{
    // A custom strip is accepted only once both widgets are set; on false nothing has changed.
    if (!m_firstWidget || !m_secondWidget || !boundaryWidget)
        return false;
    if (m_boundaryWidget && m_boundaryWidget != boundaryWidget)
        m_boundaryWidget->deleteLater();
    installBoundaryWidget(boundaryWidget);
    adjustWidgetsGeometry();
    return true;
}

void SplitterWidget::installBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget)
{
    m_boundaryWidget = boundaryWidget;
    // The unique connection keeps a strip installed twice from shifting the boundary twice per
    // move.
    connect(boundaryWidget, &SplitterBoundaryBaseWidget::boundaryShiftRequested, this,
            &SplitterWidget::onBoundaryShiftRequested, Qt::UniqueConnection);
    boundaryWidget->show();
    boundaryWidget->raise();
}

int SplitterWidget::extent() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int SplitterWidget::boundaryPosition()
{
    const int length = extent();
    // Until a position is set or dragged, the seam stays in the middle at any size.
    if (m_boundaryPosition == unsetPosition)
        return length / 2;
    // 64-bit: a stored position far out must not overflow when subtracted.
    const qint64 raw =
        m_positionFromStart ? qint64(m_boundaryPosition) : qint64(length) - m_boundaryPosition;
    // With a length of 200 and minimums of 32, a position of 190 is cut to 168. The first widget's
    // minimum is applied last and wins when space is short: at length 50 the limit of 18 is raised
    // to 32, leaving 18 for the second.
    const qint64 limited = qMin<qint64>(raw, qint64(length) - m_secondWidgetMinimumSize);
    return int(qMax<qint64>(limited, m_firstWidgetMinimumSize));
}

void SplitterWidget::adjustWidgetsGeometry()
{
    const int w = width();
    const int h = height();
    const int d = boundaryPosition();
    const bool horizontal = m_orientation == Qt::Horizontal;
    if (m_firstWidget && m_secondWidget) {
        if (horizontal) {
            m_firstWidget->setGeometry(0, 0, d, h);
            m_secondWidget->setGeometry(d, 0, w - d, h);
        } else {
            m_firstWidget->setGeometry(0, 0, w, d);
            m_secondWidget->setGeometry(0, d, w, h - d);
        }
    } else if (QWidget* only = m_firstWidget ? m_firstWidget : m_secondWidget) {
        // A lone widget fills the whole area, whatever the boundary position.
        only->setGeometry(0, 0, w, h);
    }
    if (m_boundaryWidget) {
        // The strip straddles the seam: at d = 100 with margins of 8 it starts at 92 and is 16
        // wide.
        const int span = m_boundaryWidgetMarginBefore + m_boundaryWidgetMarginAfter;
        if (horizontal)
            m_boundaryWidget->setGeometry(d - m_boundaryWidgetMarginBefore, 0, span, h);
        else
            m_boundaryWidget->setGeometry(0, d - m_boundaryWidgetMarginBefore, w, span);
        m_boundaryWidget->raise();
    }
}

void SplitterWidget::resizeEvent(QResizeEvent*)
{
    adjustWidgetsGeometry();
}

void SplitterWidget::updateBaseBoundaryWidgetIfRequired()
{
    if (!m_firstWidget || !m_secondWidget) {
        if (m_boundaryWidget) {
            // Deferred, since the strip may still be handling an event of its own.
            m_boundaryWidget->deleteLater();
            m_boundaryWidget = nullptr;
        }
        return;
    }
    if (!m_boundaryWidget)
        installBoundaryWidget(new SplitterBoundaryBaseWidget(this));
}

void SplitterWidget::onBoundaryShiftRequested(QPoint delta)
{
    const int shift = m_orientation == Qt::Horizontal ? delta.x() : delta.y();
    // Starts from the limited position rather than the stored one, so a value beyond the limits
    // does not have to be dragged back first.
    const int moved = boundaryPosition() + shift;
    // Converted back to the end it is measured from: 150 in a length of 200 is stored as 50 when
    // counting from the end, and that distance then survives resizing.
    m_boundaryPosition = m_positionFromStart ? moved : extent() - moved;
    adjustWidgetsGeometry();
    emit boundaryMoved();
}

void SplitterWidget::onWidgetSet(QWidget* widget)
{
    // Changing the parent hides a widget, which is why it may need showing again below.
    widget->setParent(this);
    // Moved into a hidden splitter it shows with the splitter; showing it now
    // would lay it out at a size it never has on screen.
    if (widget->isHidden())
        widget->show();
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
    connect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed,
            Qt::UniqueConnection);
}

void SplitterWidget::onWidgetDestroyed(QObject* widget)
{
    // The object is already past its QWidget destructor here, so its address is merely compared.
    // The pointers must be cleared before the layout below, which would otherwise use the dead
    // widget.
    if (widget == m_firstWidget)
        m_firstWidget = nullptr;
    if (widget == m_secondWidget)
        m_secondWidget = nullptr;
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
}
