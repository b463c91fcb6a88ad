/*
 * Wraps the working widget, which fills it, gives it its title and takes it along when it ends.
 * Calls are passed on while m_impl lives; the guarded pointer turns null once that widget is
 * destroyed, and they then do nothing or return an empty value. A close goes through at once if no
 * page has unsaved changes; otherwise the answer to the question decides when the widget ends.
 */
#include "options_widget/options_widget.h"

#include "options_widget/impl/options_page_tab_bar.h"
#include "options_widget/impl/options_page_tab_bar_scroll_area.h"
#include "options_widget/impl/options_widget_impl.h"
#include "palette_watcher/m_palette_watcher.h"

#include <QCloseEvent>
#include <QHBoxLayout>

using options_widget_impl::OptionsWidgetImpl;

OptionsWidget::OptionsWidget(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_impl(new OptionsWidgetImpl(profile, this))
    , m_paletteWatcher(new MPaletteWatcher(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_impl);
    m_impl->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_impl, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The implementation was constructed before the connection above, so a title set in its
    // constructor has to be fetched once by hand.
    setWindowTitle(m_impl->windowTitle());
    // Whatever ends the implementation ends the options widget.
    connect(m_impl, &QObject::destroyed, this, &QObject::deleteLater);
}

OptionsWidget::~OptionsWidget() = default;

void OptionsWidget::addOptionsPage(OptionsPage* page)
{
    if (m_impl)
        m_impl->addOptionsPage(page);
}

OptionsWidgetImpl* OptionsWidget::impl() const
{
    return m_impl;
}

Profile* OptionsWidget::profile() const
{
    return m_impl ? m_impl->profile() : nullptr;
}

void OptionsWidget::showOptionsPage(const QString& configSectionClassName)
{
    if (m_impl)
        m_impl->tabBarScrollArea()->tabBar()->setCurrentTab(configSectionClassName);
}

QSize OptionsWidget::minimumSizeHint() const
{
    return m_impl ? m_impl->minimumSizeHint() : QSize();
}

void OptionsWidget::closeEvent(QCloseEvent* event)
{
    if (!m_impl || m_impl->optionsPagesWithUnsavedChanges().isEmpty()) {
        deleteLater();
        event->accept();
        return;
    }
    event->ignore();
    // The lambda can hold a plain pointer because askAboutUnsavedChanges() calls back only while
    // the implementation lives.
    OptionsWidgetImpl* impl = m_impl;
    impl->askAboutUnsavedChanges([impl](bool isSaveRequested) {
        if (isSaveRequested)
            impl->apply();
        // Either answer ends the implementation, and its destroyed signal then ends this widget.
        // Calling close() again would not do: after "Don't Save" the pages are still marked, and
        // the question would come up anew.
        impl->deleteLater();
    });
}
