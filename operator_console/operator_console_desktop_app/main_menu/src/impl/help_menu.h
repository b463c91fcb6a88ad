#pragma once

#include <QMenu>

class ViewContext;

namespace main_menu_impl {

// The service's web pages, the error report, the update check and the About box.
class HelpMenu : public QMenu
{
    Q_OBJECT

public:
    HelpMenu(ViewContext* viewContext, QWidget* parent);
};

} // namespace main_menu_impl
