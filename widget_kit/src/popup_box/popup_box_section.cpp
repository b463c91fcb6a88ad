#include "popup_box/popup_box_section.h"

#include "small_widgets/rounded_box_graphics_effect.h"

#include "palette/m_palette.h"

#include <QPaintEvent>
#include <QPainter>

// No palette of its own: fill and outline follow the pop-up the section is in
// at paint time, also when it was made before it had a parent.
PopupBoxSection::PopupBoxSection(QWidget* parent)
    : QWidget(parent)
{
    new RoundedBoxGraphicsEffect(this);
}

PopupBoxSection::~PopupBoxSection() = default;

void PopupBoxSection::paintEvent(QPaintEvent* event)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = palette->isDark() ? palette->bg(3) : palette->bg(0);
    for (const QRect& rect : event->region())
        painter.fillRect(rect, fill);
}
