/*
 * Supplies the default button look, worked out from the palette and the button's live state. The
 * colour methods read the widget attributes and the palette afresh on each call and keep nothing,
 * so one instance can serve many buttons. The outline colour derives from the virtual textColor,
 * so a subclass that changes the text colour changes its outline too.
 */
#include "mbutton/m_button_style_base.h"

#include "mbutton/m_button.h"

#include "fonts/typography.h"
#include "graphics/color_util.h"
#include "palette/m_palette.h"

MButtonStyleBase::MButtonStyleBase(QObject* parent)
    : QObject(parent)
{}

MButtonStyleBase::~MButtonStyleBase() = default;

MButtonStyleBase* MButtonStyleBase::defaultStyle()
{
    // Built on the first call and destroyed at program exit, so callers must not delete it.
    static MButtonStyleBase style;
    return &style;
}

QColor MButtonStyleBase::iconColor(const MButton*) const
{
    return QColor();
}

bool MButtonStyleBase::isTextUnderIcon() const
{
    return false;
}

QFont MButtonStyleBase::font(const MButton*) const
{
    return Typography::instance().baseButtonFont();
}

QColor MButtonStyleBase::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    if (button->testAttribute(Qt::WA_Disabled))
        return palette->text(5);
    if (button->testAttribute(Qt::WA_UnderMouse))
        return palette->text(0);
    return palette->text(1);
}

QColor MButtonStyleBase::frameColor(const MButton* button) const
{
    QColor colour = textColor(button);
    if (!button->testAttribute(Qt::WA_Disabled))
        colour.setAlpha(colour.alpha() / 2);
    return colour;
}

QColor MButtonStyleBase::backgroundColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    // Doubles as an index offset: an enabled button starts from bg(2) in a light palette and bg(3)
    // in a dark one.
    const int dark = palette->isDark() ? 1 : 0;
    if (button->testAttribute(Qt::WA_Disabled))
        return palette->bg(1 + dark);
    // Each active state adds one faint layer, so the number of states sets the tint: checked alone
    // looks like hovered alone, and checked, hovered and held together stack three.
    const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    QList<QColor> layers{palette->bg(2 + dark)};
    if (button->isChecked())
        layers.append(overlay);
    if (button->testAttribute(Qt::WA_UnderMouse))
        layers.append(overlay);
    if (button->isDown())
        layers.append(overlay);
    return ColorUtil::blend(layers);
}

QSize MButtonStyleBase::iconSize() const
{
    return QSize(16, 16);
}

QSize MButtonStyleBase::minimumSize() const
{
    return QSize(48, 28);
}

QMargins MButtonStyleBase::contentsMargins() const
{
    return QMargins(14, 2, 14, 2);
}

double MButtonStyleBase::frameWidth() const
{
    return 2.0 / 3.0;
}

double MButtonStyleBase::borderRadius() const
{
    return 6;
}
