#pragma once

#include <QMenuBar>

class ViewContext;

// The window's menu bar with the six main menus. A right click on it opens
// nothing, not even the window's own context menu.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MainMenuBar(ViewContext* viewContext, QWidget* parent);
};
