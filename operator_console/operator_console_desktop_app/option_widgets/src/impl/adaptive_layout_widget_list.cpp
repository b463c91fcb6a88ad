/*
 * Arranges widgets in a grid whose column count follows the width. setWidgets() and a resize both
 * lead to relayout(), which rebuilds the grid from fittingColumnCount() and stores the count that
 * the next resize is compared with.
 */
#include "impl/adaptive_layout_widget_list.h"

#include "graphics/dpi_info.h"

#include <QGridLayout>

#include <algorithm>

namespace option_widgets_impl {

AdaptiveLayoutWidgetList::AdaptiveLayoutWidgetList(int maxColumns, QWidget* parent)
    : QWidget(parent)
    , m_maxColumns(maxColumns < 2 ? 1 : maxColumns)
{}

void AdaptiveLayoutWidgetList::setWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (widget && !m_widgets.contains(widget))
            m_widgets.append(widget);
    }
    relayout();
    updateGeometry();
}

int AdaptiveLayoutWidgetList::spacing() const
{
    return DpiInfo(this).scaled(8);
}

int AdaptiveLayoutWidgetList::fittingColumnCount() const
{
    if (m_widgets.isEmpty())
        return 0;
    // As many widgets as fit side by side at their preferred widths.
    const int s = spacing();
    // With a spacing of 8 and four hints of 160, a width of 500 holds 160, 328 and 496 but not
    // 664, so three widgets fit.
    int fitting = 0;
    int rowWidth = 0;
    for (const QWidget* widget : m_widgets) {
        rowWidth += (fitting > 0 ? s : 0) + widget->sizeHint().width();
        if (rowWidth > width())
            break;
        ++fitting;
    }
    // At least 1 even when the first widget is too wide, as relayout() divides by the count.
    return std::min(std::max(fitting, 1), m_maxColumns);
}

void AdaptiveLayoutWidgetList::relayout()
{
    // Installing a layout resizes the list, which would come back here.
    if (m_isRelayouting)
        return;
    m_isRelayouting = true;
    // A widget takes a new layout only once the old one is gone; deleting a layout leaves its
    // widgets alive.
    delete layout();
    m_columnCount = fittingColumnCount();
    if (!m_widgets.isEmpty()) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(spacing());
        for (int k = 0; k < m_widgets.size(); ++k) {
            grid->addWidget(m_widgets.at(k), k / m_columnCount, k % m_columnCount);
            m_widgets.at(k)->show();
        }
    }
    m_isRelayouting = false;
}

QSize AdaptiveLayoutWidgetList::sizeHint() const
{
    const QSize plain = QWidget::sizeHint();
    if (m_widgets.isEmpty())
        return plain;
    int widest = 0;
    for (const QWidget* widget : m_widgets)
        widest = std::max(widest, widget->sizeHint().width());
    // Room for all columns at the widest hint: 5 of 160 with a spacing of 8 need 832.
    return QSize(widest * m_maxColumns + spacing() * (m_maxColumns - 1), plain.height());
}

void AdaptiveLayoutWidgetList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Most resizes keep the columns: the grid is rebuilt only when they change.
    if (fittingColumnCount() != m_columnCount)
        relayout();
}

} // namespace option_widgets_impl
