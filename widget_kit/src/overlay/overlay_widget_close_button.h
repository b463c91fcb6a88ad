#pragma once

#include "mbutton/m_button.h"

// The round floating button in the top-right corner of an overlay that
// closes it.
class OverlayWidgetCloseButton : public MButton
{
    Q_OBJECT

public:
    // The overlay as parent.
    explicit OverlayWidgetCloseButton(QWidget* overlay);
    ~OverlayWidgetCloseButton() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updatePosition();
};
