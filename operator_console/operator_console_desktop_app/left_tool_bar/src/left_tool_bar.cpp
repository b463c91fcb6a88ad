/*
 * Builds the bar's concrete class behind the public one, handing callers the base pointer.
 */
#include "left_tool_bar.h"

#include "impl/left_tool_bar_impl.h"

LeftToolBar* LeftToolBar::create(ViewContext* viewContext, QWidget* parent)
{
    return new left_tool_bar_impl::LeftToolBarImpl(viewContext, parent);
}

LeftToolBar::LeftToolBar(QWidget* parent)
    : QToolBar(parent)
{}
