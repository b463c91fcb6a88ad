/*
 * Creates the group boxes of the options pages with one title form and one set of margins.
 * createHolding() builds on the other functions: it creates the group, installs a vertical layout
 * and adds the widgets in list order.
 */
#include "impl/option_group.h"

#include "graphics/dpi_info.h"
#include "mgroup_box/m_group_box.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

MGroupBox* OptionGroup::create(const QString& title, QWidget* parent)
{
    return new MGroupBox(OptionGroup::title(title), parent);
}

// For example, "A && B" becomes " A & B ".
QString OptionGroup::title(const QString& text)
{
    // The title is drawn as plain text: a doubled ampersand, written for
    // labels that take mnemonics, shows as one.
    const QString plain = QString(text).replace(QLatin1String("&&"), QLatin1String("&"));
    return QLatin1Char(' ') + plain + QLatin1Char(' ');
}

void OptionGroup::setLayout(MGroupBox* group, QLayout* layout, const DpiInfo& dpi)
{
    layout->setContentsMargins(dpi.scaled(QMargins(0, 4, 0, 0)));
    group->setLayout(layout);
}

MGroupBox* OptionGroup::createHolding(const QString& title, const QList<QWidget*>& widgets,
                                      QWidget* parent)
{
    MGroupBox* group = create(title, parent);
    auto* layout = new QVBoxLayout;
    setLayout(group, layout, DpiInfo(parent));
    // The layout is already installed, so adding a widget makes the group its parent; radio
    // buttons passed together exclude each other through that.
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return group;
}

} // namespace options_dialog_impl
