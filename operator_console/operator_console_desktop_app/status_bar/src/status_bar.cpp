/*
 * Paints the bar's background and top edge, and sizes the row of labels by hand on each resize,
 * since the row is not added through QStatusBar's own layout.
 */
#include "status_bar.h"

#include "impl/status_bar_widget.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QFontMetrics>
#include <QPainter>

StatusBar::StatusBar(ViewContext* viewContext, QWidget* parent)
    : QStatusBar(parent)
    , m_widget(new status_bar_impl::StatusBarWidget(viewContext, this))
{
    setFixedHeight(int(1.3 * QFontMetrics(font()).height()));
}

void StatusBar::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(2));
    ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::TopEdge, &painter);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    // The right margin leaves room for the window's size grip.
    const DpiInfo dpi(this);
    // At scale 1, a bar 600 wide gives the row 600 - 6 - 16 = 578, starting at 6.
    m_widget->setGeometry(dpi.scaled(6), 0, width() - dpi.scaled(6) - dpi.scaled(16), height());
}
