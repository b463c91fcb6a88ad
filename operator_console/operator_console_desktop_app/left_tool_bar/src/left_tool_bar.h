#pragma once

#include <QToolBar>

class ViewContext;

// The narrow bar along the left edge of a main window: the view buttons, the
// main menu, options, light/dark, billing and login buttons; Ctrl+T steps
// through the views. The window adds it to its left tool bar area.
class LeftToolBar : public QToolBar
{
    Q_OBJECT

public:
    static LeftToolBar* create(ViewContext* viewContext, QWidget* parent);

protected:
    explicit LeftToolBar(QWidget* parent);
};
