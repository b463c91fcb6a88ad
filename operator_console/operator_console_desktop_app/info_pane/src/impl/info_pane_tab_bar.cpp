/*
 * Draws a row of four checkable buttons and keeps the one at the current index checked. A click or
 * a call to setCurrentIndex stores the index, updates the buttons and then emits
 * currentIndexChanged; repeating the current index emits nothing, which ends the exchange when the
 * listener sets the same index back.
 */
#include "impl/info_pane_tab_bar.h"

#include "info_pane_texts.h"

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>

namespace info_pane_impl {

void paintTopHairline(QWidget* widget)
{
    QPainter painter(widget);
    ImageUtil::drawFrameSides(MPalette::forObject(widget)->faintSeparator(), Qt::TopEdge, &painter);
}

InfoPaneTabBar::InfoPaneTabBar(QWidget* parent)
    : QWidget(parent)
{
    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.scaled(10), 0, dpi.scaled(10), 0);
    // The order fixes the indices: a button's place in m_buttons is the index emitted, so it must
    // match the order of the pane's views.
    for (const QString& text : {InfoPaneTexts::team(), InfoPaneTexts::visitors(),
                                InfoPaneTexts::location(), InfoPaneTexts::events()}) {
        auto* button = new MButton(this);
        button->setText(text);
        button->setCheckable(true);
        button->setClickOnPress(true);
        button->setButtonStyle(MButtonStyleLight::defaultStyle());
        connect(button, &MButton::clicked, this, &InfoPaneTabBar::onButtonClicked);
        layout->addWidget(button);
        m_buttons.append(button);
    }
    // Takes up the spare width, keeping the buttons together at the leading edge.
    layout->addStretch(1);
    adjust();
}

void InfoPaneTabBar::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    adjust();
    emit currentIndexChanged(index);
}

void InfoPaneTabBar::adjust()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == m_currentIndex);
}

void InfoPaneTabBar::onButtonClicked()
{
    const int index = int(m_buttons.indexOf(static_cast<MButton*>(sender())));
    // indexOf gives -1 when the slot is called directly and there is no sender; nothing is emitted
    // then.
    if (index >= 0 && index != m_currentIndex) {
        m_currentIndex = index;
        adjust();
        emit currentIndexChanged(index);
    }
    // A click on the checked button unchecked it.
    adjust();
}

void InfoPaneTabBar::paintEvent(QPaintEvent*)
{
    paintTopHairline(this);
}

} // namespace info_pane_impl

#include "moc_info_pane_tab_bar.cpp"
