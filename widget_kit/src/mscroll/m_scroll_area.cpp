/*
 * Sizes a scroll area by its content: size queries go to the inner widget while there is one, and
 * the window title follows that widget through a signal connection. setWidget() moves the
 * connection from the old widget to the new. It hides a base method that isn't virtual, so a call
 * through a QScrollArea pointer skips this.
 */
#include "mscroll/m_scroll_area.h"

#include "mscroll/m_scroll_bar.h"

#include <QEvent>

MScrollArea::MScrollArea(QWidget* widget, QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(widget);
    setFrameStyle(0);
    // With the area as parent, each bar installs its event filter on it.
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setWidgetResizable(true);
}

MScrollArea::~MScrollArea() = default;

void MScrollArea::setWidget(QWidget* widget)
{
    if (QWidget* previous = this->widget()) {
        // Done before the base call, because QScrollArea deletes the widget it replaces.
        disconnect(previous, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    QScrollArea::setWidget(widget);
    if (widget) {
        connect(widget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(widget->windowTitle());
    }
}

QSize MScrollArea::sizeHint() const
{
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

QSize MScrollArea::minimumSizeHint() const
{
    return widget() ? widget()->minimumSizeHint() : QSize(-1, -1);
}

int MScrollArea::heightForWidth(int width) const
{
    return widget() ? widget()->heightForWidth(width) : QScrollArea::heightForWidth(width);
}

bool MScrollArea::hasHeightForWidth() const
{
    return widget() ? widget()->hasHeightForWidth() : QScrollArea::hasHeightForWidth();
}

bool MScrollArea::viewportEvent(QEvent* event)
{
    // Size hints follow the widget.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
