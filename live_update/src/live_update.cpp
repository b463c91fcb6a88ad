/*
 * Gives the application one object through which to reach the live-update service. Calls go down
 * to the implementation, and its two signals are passed up unchanged. instance() creates the
 * object on demand, without a lock.
 */
#include "live_update.h"

#include "impl/live_update_impl.h"
#include "impl/test_case_config_watcher.h"
#include "live_update_config.h"

#include <utility>

LiveUpdate::LiveUpdate()
    : m_impl(new live_update_impl::LiveUpdateImpl())
{
    connect(m_impl, &live_update_impl::LiveUpdateImpl::criticalUpdateDetected, this,
            &LiveUpdate::criticalUpdateDetected);
    connect(m_impl, &live_update_impl::LiveUpdateImpl::applicationQuitRequired, this,
            &LiveUpdate::applicationQuitRequired);
}

namespace {

LiveUpdate* s_instance = nullptr;

} // namespace

LiveUpdate::~LiveUpdate()
{
    // The config watcher goes too, being a child of the implementation.
    delete m_impl;
}

LiveUpdate* LiveUpdate::instance()
{
    if (!s_instance)
        s_instance = new LiveUpdate();
    return s_instance;
}

void LiveUpdate::deleteInstance()
{
    // The pointer is cleared before the destructor runs; a second call deletes null, which does
    // nothing.
    delete std::exchange(s_instance, nullptr);
}

void LiveUpdate::configure(const LiveUpdateConfig& config)
{
    // Reusing the watcher keeps one base config and one connection to the overrides, however often
    // this is called.
    auto* watcher = m_impl->findChild<live_update_impl::TestCaseConfigWatcher*>(
        QStringLiteral("TestCaseConfigWatcher"), Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new live_update_impl::TestCaseConfigWatcher(m_impl);
    watcher->setLiveUpdateConfig(config);
}

void LiveUpdate::startManualCheckForUpdate()
{
    m_impl->startManualCheckForUpdate();
}

bool LiveUpdate::isCriticalUpdateDetected() const
{
    return m_impl->isCriticalUpdateDetected();
}

#include "moc_live_update.cpp"
