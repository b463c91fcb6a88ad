#pragma once

// The splitter keeps its boundary widget in a QPointer, which needs the class.
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

class QString;
class ViewContext;

// The chats workspace: the room tabs, the rooms and the side bar. It reaches
// the current room's input pane for those outside (canned responses).
class TopSplitter : public SplitterWidget
{
public:
    using SplitterWidget::SplitterWidget;

    static TopSplitter* create(ViewContext* context, QWidget* parent);

    // Only the current room's page gets them; nothing happens while no room
    // page is shown.
    virtual void insertTextIntoCurrentInputPane(const QString& text) = 0;
    virtual void focusInputPane() = 0;
};
