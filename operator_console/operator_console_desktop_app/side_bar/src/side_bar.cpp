/*
 * Keeps the concrete side bar class out of the public header.
 */
#include "side_bar.h"

#include "impl/side_bar_impl.h"

SideBar* SideBar::create(ViewContext* context, QWidget* parent)
{
    return new side_bar_impl::SideBarImpl(context, parent);
}
