#pragma once

#include "mbutton/m_button_style_base.h"

class QTimer;

namespace room_tab_pane_impl {

// The look of a waiting call: one process-wide phase, so every waiting call
// blinks in step with the others.
class AcceptCallButtonBlinkStyle : public MButtonStyleBase
{
    Q_OBJECT

public:
    static AcceptCallButtonBlinkStyle* instance();

    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;

    bool isPhaseOn() const { return m_phaseOn; }
    QTimer* timer() const { return m_timer; }

private slots:
    void onTimeout();

private:
    AcceptCallButtonBlinkStyle();

    bool m_phaseOn = false;
    QTimer* m_timer;
};

// The steady look of the join button.
class AcceptCallButtonNoBlinkStyle : public MButtonStyleBase
{
    Q_OBJECT

public:
    static AcceptCallButtonNoBlinkStyle* instance();

    QColor textColor(const MButton* button) const override;
    QColor backgroundColor(const MButton* button) const override;

private:
    AcceptCallButtonNoBlinkStyle() = default;
};

} // namespace room_tab_pane_impl
