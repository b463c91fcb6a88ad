#include "input_pane.h"

#include "impl/input_pane_impl.h"

InputPane* InputPane::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new input_pane_impl::InputPaneImpl(roomId, viewContext, parent);
}

InputPane::InputPane(QWidget* parent)
    : QWidget(parent)
{}
