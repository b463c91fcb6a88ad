/*
 * Adds the buttons section to the widget gallery: a grid with one row per look and one column per
 * state. A registration object at namespace scope announces it during static initialisation, while
 * the widgets are built later, when the gallery calls createButtons().
 */
#include "gallery_section.h"

#include "mbutton/info_button_style.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mbutton/m_button_style_light.h"
#include "mbutton/m_button_style_light_small.h"
#include "mbutton/m_button_style_title_bar.h"

#include "icons/glyphs.h"

#include <QGridLayout>
#include <QWidget>

namespace {

QWidget* createButtons(QWidget* parent)
{
    struct Look
    {
        MButtonStyleBase* style;
        const SvgIcon* icon;
        QString text;
    };
    // Filled inside the function, so styles and glyphs are fetched when the section is built
    // rather than during static initialisation. A null icon stands for a button with text alone.
    const Look looks[] = {
        {MButtonStyleBase::defaultStyle(), nullptr, QStringLiteral("Button")},
        {MButtonStyleBase::defaultStyle(), &Glyphs::search(), QStringLiteral("Search")},
        {MButtonStyleLight::defaultStyle(), &Glyphs::settings(), QStringLiteral("Settings")},
        {MButtonStyleLightSmall::defaultStyle(), &Glyphs::windowClose(), QString()},
        {MButtonStyleTitleBar::defaultStyle(), &Glyphs::windowUndock(), QString()},
        {InfoButtonStyle::defaultStyle(), &Glyphs::information(), QString()},
    };
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    for (int row = 0; row < int(std::size(looks)); ++row) {
        // Normal, checked, disabled.
        for (int column = 0; column < 3; ++column) {
            auto* button =
                new MButton(looks[row].icon ? *looks[row].icon : SvgIcon(), looks[row].text);
            button->setButtonStyle(looks[row].style);
            // Has to come before setChecked(), which Qt ignores on a button that isn't checkable.
            button->setCheckable(true);
            button->setChecked(column == 1);
            button->setEnabled(column != 2);
            grid->addWidget(button, row, column, Qt::AlignCenter);
        }
    }
    return widget;
}

const GallerySectionRegistration registration(20, QStringLiteral("Buttons"), &createButtons);

} // namespace
