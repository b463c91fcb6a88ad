/*
 * Stacks option pages, each wrapped in a scroll area, so a stack index leads to the scroll area
 * and optionsPage() unwraps the page. Lookup by section name is a linear search over the stack.
 * addOptionsPage() insists on a unique, non-empty name, which gives setCurrentOptionsPage() at
 * most one match.
 */
#include "options_widget/impl/options_page_stacked_widget.h"

#include "mscroll/m_scroll_area.h"
#include "options_widget/options_page.h"

#include "graphics/dpi_info.h"

#include <QDebug>
#include <QLayout>

namespace options_widget_impl {

OptionsPageStackedWidget::OptionsPageStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{}

void OptionsPageStackedWidget::addOptionsPage(OptionsPage* page)
{
    // The meta-object names the derived class, so the fatal messages point at the page concerned.
    const QByteArray className = page->metaObject()->className();
    if (page->title().isEmpty())
        qFatal("%s", qPrintable(QStringLiteral("OptionsPage::title() is empty for ") +
                                QLatin1String(className)));
    if (page->configSectionClassName().isEmpty())
        qFatal("%s",
               qPrintable(QStringLiteral("OptionsPage::configSectionClassName() is empty for ") +
                          QLatin1String(className)));
    if (indexOfOptionsPage(page->configSectionClassName()) >= 0)
        qFatal("%s",
               qPrintable(QStringLiteral("This OptionsDialogBase already contains OptionsPage "
                                         "with the configSectionClassName() \"") +
                          page->configSectionClassName() + QStringLiteral("\" for ") +
                          QLatin1String(className)));
    // Margins reach only a layout that is already set, so a page has to build its layout before it
    // is added.
    if (QLayout* layout = page->layout())
        layout->setContentsMargins(DpiInfo(this).scaled(QMargins(10, 6, 6, 6)));
    auto* scrollArea = new MScrollArea(page, this);
    // It shows nothing of its own when focused: Tab goes straight to the page's controls.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    addWidget(scrollArea);
}

QList<OptionsPage*> OptionsPageStackedWidget::optionsPages() const
{
    QList<OptionsPage*> pages;
    // Positions match stack indexes: a scroll area without a page gives a null entry and is not
    // skipped.
    for (int i = 0; i < count(); ++i)
        pages.append(optionsPage(i));
    return pages;
}

OptionsPage* OptionsPageStackedWidget::optionsPage(int index) const
{
    if (index < 0 || index >= count()) {
        qCritical() << "Invalid options page index:" << index;
        return nullptr;
    }
    auto* scrollArea = qobject_cast<MScrollArea*>(widget(index));
    return scrollArea ? qobject_cast<OptionsPage*>(scrollArea->widget()) : nullptr;
}

OptionsPage* OptionsPageStackedWidget::currentOptionsPage() const
{
    // An empty stack has the current index -1, which optionsPage() would log as critical.
    return count() == 0 ? nullptr : optionsPage(currentIndex());
}

int OptionsPageStackedWidget::indexOfOptionsPage(const QString& configSectionClassName) const
{
    for (int i = 0; i < count(); ++i) {
        const OptionsPage* page = optionsPage(i);
        if (page && page->configSectionClassName() == configSectionClassName)
            return i;
    }
    return -1;
}

void OptionsPageStackedWidget::setCurrentOptionsPage(const QString& configSectionClassName)
{
    const int index = indexOfOptionsPage(configSectionClassName);
    // An unknown name leaves the current page as it is.
    if (index >= 0)
        setCurrentIndex(index);
}

QSize OptionsPageStackedWidget::sizeHint() const
{
    QSize size(0, 0);
    // Takes the largest width and the largest height separately: pages of 300x200 and 250x400 give
    // 300x400, so the hint does not depend on which page is current.
    for (const OptionsPage* page : optionsPages())
        size = size.expandedTo(page->sizeHint());
    return size;
}

} // namespace options_widget_impl
