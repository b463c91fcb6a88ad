/*
 * Keeps a page's mark for unsaved changes. A change reported by the watcher runs through
 * onOptionChanged(), which adjusts the dependent controls and sets the mark; endLoading() and
 * resetUnsavedChanges() clear it.
 */
#include "options_widget/options_page.h"

#include "change_watchers/ui_control_change_watcher.h"

OptionsPage::OptionsPage(OptionsWidget* optionsWidget, QWidget* parent)
    : QWidget(parent)
    , m_uiControlChangeWatcher(new UiControlChangeWatcher(this))
    , m_optionsWidget(optionsWidget)
{
    connect(m_uiControlChangeWatcher, &UiControlChangeWatcher::changed, this,
            &OptionsPage::onOptionChanged);
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::watchControls(const QList<QObject*>& controls)
{
    m_uiControlChangeWatcher->addControls(controls);
}

void OptionsPage::beginLoading()
{
    // A plain flag, not a counter: the first endLoading() ends the bracket even if beginLoading()
    // was called twice.
    m_isLoading = true;
}

void OptionsPage::endLoading()
{
    m_isLoading = false;
    setHasUnsavedChanges(false);
}

void OptionsPage::resetUnsavedChanges()
{
    setHasUnsavedChanges(false);
}

void OptionsPage::load() {}

void OptionsPage::save() {}

void OptionsPage::adjustControls() {}

void OptionsPage::onOptionChanged()
{
    // Changes made by load() itself are not the user's.
    if (m_isLoading)
        return;
    // Runs before the mark is set, so slots of hasUnsavedChangesToggled() find the dependent
    // controls already adjusted.
    adjustControls();
    setHasUnsavedChanges(true);
}

void OptionsPage::setHasUnsavedChanges(bool value)
{
    // Only a flip is signalled: a second edit of a marked page emits nothing.
    if (value == m_hasUnsavedChanges)
        return;
    // Stored before the signal, so a slot that asks hasUnsavedChanges() gets the new value.
    m_hasUnsavedChanges = value;
    emit hasUnsavedChangesToggled();
}
