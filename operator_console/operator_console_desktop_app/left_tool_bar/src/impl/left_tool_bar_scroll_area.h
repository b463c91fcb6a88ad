#pragma once

#include <QScrollArea>

class ViewContext;

namespace left_tool_bar_impl {

class InnerWidget;

// Lets the bar's buttons scroll in a window too low to show them all.
class LeftToolBarScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent);

    InnerWidget* innerWidget() const { return m_innerWidget; }

private:
    InnerWidget* m_innerWidget;
};

} // namespace left_tool_bar_impl
