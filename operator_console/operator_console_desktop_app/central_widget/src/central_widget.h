#pragma once

#include <QWidget>

class TopSplitter;
class ViewContext;

// The centre of a main window: the chats workspace (the top splitter) or, for
// every other view, the full-size info pane.
class CentralWidget : public QWidget
{
public:
    using QWidget::QWidget;

    static CentralWidget* create(ViewContext* context, QWidget* parent);

    virtual TopSplitter* topSplitter() const = 0;
};
