#include "impl/accept_call_button_styles.h"

#include "mbutton/m_button.h"
#include "palette/m_palette.h"

#include <QTimer>

namespace room_tab_pane_impl {

namespace {

constexpr int blinkIntervalMs = 400;

QColor steadyBackgroundColor(const MButton* button)
{
    return MPalette::forObject(button)->isDark() ? QColor::fromRgba(0x600080FF)
                                                 : QColor::fromRgba(0xFF80D0FF);
}

} // namespace

AcceptCallButtonBlinkStyle* AcceptCallButtonBlinkStyle::instance()
{
    static AcceptCallButtonBlinkStyle style;
    return &style;
}

AcceptCallButtonBlinkStyle::AcceptCallButtonBlinkStyle()
    : m_timer(new QTimer(this))
{
    m_timer->setInterval(blinkIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &AcceptCallButtonBlinkStyle::onTimeout);
    m_timer->start();
}

QColor AcceptCallButtonBlinkStyle::textColor(const MButton* button) const
{
    return MPalette::forObject(button)->text(0);
}

QColor AcceptCallButtonBlinkStyle::backgroundColor(const MButton* button) const
{
    if (!m_phaseOn)
        return steadyBackgroundColor(button);
    return MPalette::forObject(button)->isDark() ? QColor::fromRgba(0x60FF8000)
                                                 : QColor::fromRgba(0xFFFFD080);
}

void AcceptCallButtonBlinkStyle::onTimeout()
{
    m_phaseOn = !m_phaseOn;
    // Colours only: a thousand waiting calls must not lay out their tabs anew.
    emit colorsChanged();
}

AcceptCallButtonNoBlinkStyle* AcceptCallButtonNoBlinkStyle::instance()
{
    static AcceptCallButtonNoBlinkStyle style;
    return &style;
}

QColor AcceptCallButtonNoBlinkStyle::textColor(const MButton* button) const
{
    return MPalette::forObject(button)->text(0);
}

QColor AcceptCallButtonNoBlinkStyle::backgroundColor(const MButton* button) const
{
    return steadyBackgroundColor(button);
}

} // namespace room_tab_pane_impl
