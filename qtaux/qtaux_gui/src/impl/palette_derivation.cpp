/*
 * Translates the levels and named colours of an MPalette into the roles that Qt widgets read.
 * MPalette::build() calls it near its end, because the background and text levels, the accent, the
 * link colours and the dark flag must all be final by then. The result is a separate value, so it
 * has to be derived again after each change of colours.
 */
#include "impl/palette_derivation.h"

#include "graphics/color_util.h"
#include "palette/m_palette.h"

#include <QPalette>

namespace qtaux_gui_impl {

QPalette derivedPalette(const MPalette& p)
{
    // Shifts the surfaces by one level: Window and Base are bg(2) and bg(1) when dark, bg(1) and
    // bg(0) when light. Disabled Base equals Window in both cases, so a disabled field has the
    // same colour as its window.
    const bool dark = p.isDark();
    // The QRgb constructor ignores the alpha byte, so this grey is opaque.
    const QColor disabledText(0x808080);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor bgAverage = ColorUtil::average({p.bg(0), p.bg(1)});

    // The Disabled and Inactive rows come after All, which sets every group.
    QPalette result;
    // A later call overwrites an earlier one for the same group and role, so moving an All row
    // below its Disabled row would lose the disabled colour.
    const auto set = [&result](QPalette::ColorGroup group, QPalette::ColorRole role,
                               const QColor& colour) {
        result.setBrush(group, role, QBrush(colour));
    };
    set(QPalette::All, QPalette::Window, dark ? p.bg(2) : p.bg(1));
    set(QPalette::All, QPalette::WindowText, p.text(0));
    set(QPalette::Disabled, QPalette::WindowText, disabledText);
    set(QPalette::All, QPalette::Base, dark ? p.bg(1) : p.bg(0));
    set(QPalette::Disabled, QPalette::Base, dark ? p.bg(2) : p.bg(1));
    set(QPalette::All, QPalette::Text, p.text(0));
    set(QPalette::Disabled, QPalette::Text, disabledText);
    set(QPalette::All, QPalette::Button, p.bg(1));
    set(QPalette::All, QPalette::ButtonText, p.text(0));
    set(QPalette::Disabled, QPalette::ButtonText, disabledText);
    set(QPalette::All, QPalette::Highlight, p.accent());
    set(QPalette::Disabled, QPalette::Highlight, dark ? p.bg(4) : p.bg(3));
    set(QPalette::Inactive, QPalette::Highlight, p.accent());
    set(QPalette::All, QPalette::HighlightedText, white);
    set(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    set(QPalette::Inactive, QPalette::HighlightedText, white);
    set(QPalette::All, QPalette::Link, p.link());
    set(QPalette::All, QPalette::LinkVisited, p.visitedLink());
    set(QPalette::All, QPalette::PlaceholderText,
        dark ? QColor::fromRgba(0x80FFFFFF) : QColor::fromRgba(0x80000000));
    set(QPalette::All, QPalette::ToolTipBase, dark ? p.bg(3) : QColor(0xFFFFE0));
    set(QPalette::All, QPalette::ToolTipText,
        dark ? p.text(1) : ColorUtil::average({p.text(0), p.text(1)}));
    set(QPalette::All, QPalette::Light, p.bg(0));
    set(QPalette::All, QPalette::Midlight, bgAverage);
    set(QPalette::All, QPalette::Mid, ColorUtil::average({p.bg(1), p.bg(9)}));
    set(QPalette::All, QPalette::Dark, p.bg(9));
    set(QPalette::All, QPalette::Shadow, dark ? white : black);
    set(QPalette::All, QPalette::BrightText, ColorUtil::inverted(p.text(0)));
    set(QPalette::All, QPalette::AlternateBase, bgAverage);
    return result;
}

} // namespace qtaux_gui_impl
