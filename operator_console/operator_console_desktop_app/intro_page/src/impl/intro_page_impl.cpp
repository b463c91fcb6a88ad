/*
 * Switches the intro page between its sub-pages as the connection's state changes. Network events
 * and palette changes both end in updatePage(), which maps the state to a page class and replaces
 * the current page only when the class differs. At most one page exists at a time.
 */
#include "impl/intro_page_impl.h"

#include "impl/connecting_page.h"
#include "impl/online_page.h"
#include "impl/steady_offline_page.h"
#include "impl/temporary_failure_offline_page.h"

#include "network.h"
#include "network_event.h"
#include "view_context.h"

#include "palette/m_palette.h"

#include <QVBoxLayout>

namespace intro_page_impl {

namespace {

// Pages serve several states; a state change within one keeps the page.
const QMetaObject* pageClassFor(const NetworkState& state)
{
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
        return &SteadyOfflinePage::staticMetaObject;
    case NetworkState::TemporaryFailureOffline:
        return &TemporaryFailureOfflinePage::staticMetaObject;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        return &ConnectingPage::staticMetaObject;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        return &OnlinePage::staticMetaObject;
    }
    // A state without a case gives null, and updatePage() then leaves the current page alone.
    return nullptr;
}

} // namespace

IntroPageImpl::IntroPageImpl(ViewContext* context, QWidget* parent)
    : IntroPage(parent)
    , m_viewContext(context)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Qt calls slots in the order of connection. Connecting before any page is built lets this
    // handler replace the page before the page's own handlers would run.
    connect(context->network(), &Network::networkEvent, this, &IntroPageImpl::onNetworkEvent);
    connect(MPalette::forObject(this), &MPalette::changed, this, &IntroPageImpl::onPaletteChanged);
    updatePage();
}

void IntroPageImpl::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        updatePage();
}

void IntroPageImpl::onPaletteChanged()
{
    delete m_page;
    // Without a page, updatePage() cannot take its early return for an unchanged class, so the
    // same kind of page is built afresh with the new colours.
    m_page = nullptr;
    updatePage();
}

void IntroPageImpl::updatePage()
{
    const QMetaObject* pageClass = pageClassFor(m_viewContext->network()->networkState());
    if (!pageClass)
        return;
    // Going from Connecting to Authenticating ends here, so the spinner runs on undisturbed.
    if (m_page && m_page->metaObject() == pageClass)
        return;
    // At once: the old page's connections must not see the event being delivered.
    delete m_page;
    if (pageClass == &SteadyOfflinePage::staticMetaObject)
        m_page = new SteadyOfflinePage(m_viewContext, this);
    else if (pageClass == &TemporaryFailureOfflinePage::staticMetaObject)
        m_page = new TemporaryFailureOfflinePage(m_viewContext, this);
    else if (pageClass == &ConnectingPage::staticMetaObject)
        m_page = new ConnectingPage(m_viewContext->network(), this);
    else
        m_page = new OnlinePage(m_viewContext, this);
    // A layout drops a deleted widget by itself, so the new page is its only item.
    layout()->addWidget(m_page);
}

} // namespace intro_page_impl
