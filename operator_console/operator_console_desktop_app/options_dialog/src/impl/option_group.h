#pragma once

#include <QString>

class DpiInfo;
class MGroupBox;
class QLayout;
class QWidget;

namespace options_dialog_impl {

// The groups of the options pages share their look: the title stands between
// two blanks, and the controls start a little below it.
class OptionGroup
{
public:
    static MGroupBox* create(const QString& title, QWidget* parent);
    // Gives the group its layout with the shared margins.
    static void setLayout(MGroupBox* group, QLayout* layout, const DpiInfo& dpi);
};

} // namespace options_dialog_impl
