#include "impl/option_group.h"

#include "graphics/dpi_info.h"
#include "mgroup_box/m_group_box.h"

#include <QLayout>

namespace options_dialog_impl {

MGroupBox* OptionGroup::create(const QString& title, QWidget* parent)
{
    return new MGroupBox(QLatin1Char(' ') + title + QLatin1Char(' '), parent);
}

void OptionGroup::setLayout(MGroupBox* group, QLayout* layout, const DpiInfo& dpi)
{
    layout->setContentsMargins(dpi.scaled(QMargins(0, 4, 0, 0)));
    group->setLayout(layout);
}

} // namespace options_dialog_impl
