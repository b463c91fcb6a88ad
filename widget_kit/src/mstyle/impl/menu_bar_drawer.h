#pragma once

#include "mstyle/impl/style_drawer.h"

namespace mstyle_impl {

// Qt's menu bars: the base colour with a hairline along the bottom, the
// current item on the accent in white. Texts are shown as they are, without
// mnemonics.
class MenuBarDrawer : public StyleDrawer
{
public:
    explicit MenuBarDrawer(QStyle* style);

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace mstyle_impl
