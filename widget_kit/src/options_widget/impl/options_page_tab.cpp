/*
 * Shows one options page as a clickable row and reports a click with itself as the argument. It
 * does not check itself: whoever receives clicked() calls setChecked(). The title is composed anew
 * when the page's unsaved state toggles, and the background is chosen at paint time from checked
 * state, palette and mouse position.
 */
#include "options_widget/impl/options_page_tab.h"

#include "mlabel/m_label.h"
#include "mlabel/mouse_click_watcher.h"
#include "options_widget/options_page.h"
#include "small_widgets/svg_icon_widget.h"

#include "fonts/typography.h"
#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPalette>

namespace options_widget_impl {

OptionsPageTab::OptionsPageTab(OptionsPage* page, QWidget* parent)
    : QWidget(parent)
    , m_optionsPage(page)
    , m_iconWidget(new SvgIconWidget(this))
    , m_titleLabel(new MLabel(page->title(), this))
{
    const DpiInfo dpi(this);
    m_iconWidget->setFixedSize(dpi.squareSize(24));
    m_iconWidget->setIcon(page->icon());
    m_iconWidget->setContrastLevel(1);
    m_titleLabel->setElided(true);
    m_titleLabel->setContrastLevel(1);
    Typography::scaleWidgetFont(1.25, m_titleLabel);

    auto* watcher = new MouseClickWatcher(this);
    watcher->setClickOnPress(true);
    connect(watcher, &MouseClickWatcher::leftButtonClicked, this, [this] { emit clicked(this); });
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsPageTab::updateTitle);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpi.scaled(QMargins(10, 10, 16, 10)));
    layout->setSpacing(dpi.scaled(12));
    layout->addWidget(m_iconWidget);
    layout->addWidget(m_titleLabel);
}

OptionsPage* OptionsPageTab::optionsPage() const
{
    return m_optionsPage;
}

void OptionsPageTab::setChecked(bool checked)
{
    // No signal goes out, so the tab bar can check and uncheck tabs without setting off another
    // click.
    m_isChecked = checked;
    update();
}

void OptionsPageTab::updateTitle()
{
    if (!m_optionsPage)
        return;
    const QString title = m_optionsPage->title();
    // Composed from the page's title and not from the label's text, so marks cannot pile up.
    m_titleLabel->setText(m_optionsPage->hasUnsavedChanges() ? QStringLiteral("* ") + title
                                                             : title);
}

QColor OptionsPageTab::fillColor(bool hovered) const
{
    const MPalette* palette = MPalette::forObject(this);
    const QColor base = m_isChecked ? palette->accent() : palette->palette().color(QPalette::Base);
    if (!hovered)
        return base;
    // White at 0x30, about 19 percent, lightens a dark or checked tab; black at 0x10, about 6
    // percent, darkens a light one.
    const QColor overlay =
        palette->isDark() || m_isChecked ? QColor(255, 255, 255, 0x30) : QColor(0, 0, 0, 0x10);
    return ColorUtil::blend({base, overlay});
}

void OptionsPageTab::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The fill depends on underMouse(), which is read only while painting, so entering and leaving
    // must each ask for a repaint.
    update();
}

void OptionsPageTab::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void OptionsPageTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fillColor(underMouse()));
}

} // namespace options_widget_impl
