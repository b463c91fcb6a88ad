/*
 * Keeps a column of tabs whose checked flags are the record of the current page. A click asks the
 * owner for permission before the check moves and currentTabChanged goes out, while
 * setCurrentTab() switches without asking. The current section name is written to the settings on
 * destruction and read back after the next construction.
 */
#include "options_widget/impl/options_page_tab_bar.h"

#include "carousel/carousel_widget.h"
#include "options_widget/impl/options_page_tab.h"
#include "options_widget/options_page.h"

#include "impl/settings_access.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

using application_config_core_impl::SettingsAccess;

namespace options_widget_impl {

namespace {

const QString currentPageKey = QStringLiteral("OptionsPageListWidget/CurrentOptionsPage");

} // namespace

OptionsPageTabBar::OptionsPageTabBar(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<options_widget_impl::OptionsPageTab*>();
    // Before the options widget's first load: the remembered page is chosen
    // before the pages are loaded.
    QTimer::singleShot(0, this, &OptionsPageTabBar::recallCurrentOptionsPage);
}

OptionsPageTabBar::~OptionsPageTabBar()
{
    // The tabs still exist here, as QWidget deletes its children after this body. With no current
    // page the stored name stays untouched.
    if (const OptionsPage* page = currentOptionsPage()) {
        SettingsAccess access(SettingsAccess::ForWriting);
        access.settings().setValue(currentPageKey, page->configSectionClassName());
    }
}

void OptionsPageTabBar::addTab(OptionsPage* page)
{
    auto* tab = new OptionsPageTab(page, this);
    connect(tab, &OptionsPageTab::clicked, this, &OptionsPageTabBar::onTabClicked);
    updateLayout();
}

QList<OptionsPageTab*> OptionsPageTabBar::tabs() const
{
    // The child list serves as the tab list, so there is no second list to keep in step.
    return findChildren<OptionsPageTab*>(QString(), Qt::FindDirectChildrenOnly);
}

OptionsPage* OptionsPageTabBar::currentOptionsPage() const
{
    for (const OptionsPageTab* tab : tabs()) {
        if (tab->isChecked())
            return tab->optionsPage();
    }
    return nullptr;
}

void OptionsPageTabBar::setCurrentTab(const QString& configSectionClassName)
{
    const OptionsPage* before = currentOptionsPage();
    for (OptionsPageTab* tab : tabs()) {
        const OptionsPage* page = tab->optionsPage();
        tab->setChecked(page && page->configSectionClassName() == configSectionClassName);
    }
    // Choosing the page that is already current is silent.
    if (currentOptionsPage() != before)
        emit currentTabChanged(configSectionClassName);
}

void OptionsPageTabBar::onTabClicked(OptionsPageTab* clickedTab)
{
    bool allowChange = false;
    // The answer comes back through a pointer to a local, so the receiver has to be connected
    // directly. Without one the click is refused.
    emit changeCurrentTabPermissionRequested(&allowChange);
    if (!allowChange)
        return;
    for (OptionsPageTab* tab : tabs())
        tab->setChecked(tab == clickedTab);
    // Sent even when the clicked tab was already checked: in the carousel, that click must still
    // slide to the page.
    if (const OptionsPage* page = currentOptionsPage())
        emit currentTabChanged(page->configSectionClassName());
}

void OptionsPageTabBar::recallCurrentOptionsPage()
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Recalling a page would emit currentTabChanged and slide the carousel away from the tab
        // list.
        if (qobject_cast<CarouselWidget*>(ancestor))
            return;
    }
    QString name;
    {
        // The inner scope ends the settings access before setCurrentTab() sends its signal.
        SettingsAccess access(SettingsAccess::ForReading);
        name = access.settings().value(currentPageKey).toString();
    }
    // A page chosen before the timer fires wins over the remembered one.
    if (!name.isEmpty() && !currentOptionsPage())
        setCurrentTab(name);
}

void OptionsPageTabBar::updateLayout()
{
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        layout->addWidget(child);
}

void OptionsPageTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MPalette::forObject(this)->palette().color(QPalette::Base));
}

} // namespace options_widget_impl
