#include "info_button/info_button.h"

#include "info_button/info_button_overlay.h"
#include "mbutton/info_button_style.h"

#include "icons/glyphs.h"
#include "icons/svg_icon.h"

InfoButton::InfoButton(const QString& infoText, QWidget* parent)
    : MButton(Glyphs::information(), parent)
    , m_infoText(infoText)
{
    setFocusPolicy(Qt::NoFocus);
    setButtonStyle(InfoButtonStyle::defaultStyle());
    // Queued: the bubble grabs the mouse, which must wait until the click
    // that opens it has been handled completely.
    connect(this, &QAbstractButton::clicked, this, &InfoButton::onClicked, Qt::QueuedConnection);
}

InfoButton::InfoButton(QWidget* parent)
    : InfoButton(QString(), parent)
{}

InfoButton::~InfoButton() = default;

void InfoButton::setInfoText(const QString& text)
{
    if (text == m_infoText)
        return;
    m_infoText = text;
    update();
}

void InfoButton::onClicked()
{
    setCursor(Qt::ArrowCursor);
    auto* overlay = new InfoButtonOverlay(this);
    overlay->place();
    overlay->show();
    update();
}
