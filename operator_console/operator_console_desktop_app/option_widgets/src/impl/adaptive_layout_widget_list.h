#pragma once

#include <QList>
#include <QWidget>

namespace option_widgets_impl {

// Widgets in a grid of as many columns as fit the list's width, at most
// maxColumns and at least one, filled row by row.
class AdaptiveLayoutWidgetList : public QWidget
{
public:
    AdaptiveLayoutWidgetList(int maxColumns, QWidget* parent = nullptr);

    // Adds the widgets not held yet, in order.
    void setWidgets(const QList<QWidget*>& widgets);
    void relayout();

    int maxColumns() const { return m_maxColumns; }
    int columnCount() const { return m_columnCount; }
    const QList<QWidget*>& widgets() const { return m_widgets; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int spacing() const;
    int fittingColumnCount() const;

    int m_maxColumns;
    int m_columnCount = 0;
    QList<QWidget*> m_widgets;
    bool m_isRelayouting = false;
};

} // namespace option_widgets_impl
