#pragma once

#include "mbutton/m_button_style_base.h"

// Frameless and transparent until checked, then white on the accent.
class MButtonStyleLight : public MButtonStyleBase
{
public:
    using MButtonStyleBase::MButtonStyleBase;
    ~MButtonStyleLight() override;

    static MButtonStyleLight* defaultStyle();

    QFont font(const MButton* button) const override;
    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;
    // The icon size: an icon-only button is its icon and margins.
    QSize minimumSize() const override;
    QMargins contentsMargins() const override;
    double frameWidth() const override;
    double borderRadius() const override;
};
