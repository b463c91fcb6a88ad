#pragma once

#include "mmenu/m_menu.h"

namespace options_widget_impl {

class OptionsWidgetImpl;

// Lists the pages with unsaved changes and asks whether to save them. A box
// dismissed without an answer says nothing.
class UnsavedChangesBox : public MMenu
{
    Q_OBJECT

public:
    explicit UnsavedChangesBox(OptionsWidgetImpl* optionsWidget);
    ~UnsavedChangesBox() override;

    static QString text(OptionsWidgetImpl* optionsWidget);

signals:
    void done(bool isSaveRequested);

private:
    OptionsWidgetImpl* m_optionsWidget;
};

} // namespace options_widget_impl
