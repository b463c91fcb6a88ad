/*
 * Shows the pool of blocked addresses as rows that a search text filters. The constructor builds
 * the fixed widgets once; from then on rebuild drops the rows and makes new ones, at the end of
 * construction, when the search text changes and when the pool is updated. With an empty pool the
 * title and the search field give way to the placeholder, whereas a search without a match leaves
 * them in place above an empty list.
 */
#include "impl/access_restrictions_view_impl.h"

#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "access_restrictions_view_texts.h"
#include "graphics/dpi_info.h"
#include "impl/access_restriction_ip_address_view.h"
#include "impl/access_restrictions_search.h"
#include "model.h"
#include "model_event.h"
#include "mscroll/m_scroll_area.h"
#include "view_context.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace access_restrictions_view_impl {

namespace {

constexpr int sideMargin = 15;

} // namespace

AccessRestrictionsViewImpl::AccessRestrictionsViewImpl(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    const DpiInfo dpiInfo(this);
    const int side = dpiInfo.scaled(sideMargin);
    m_search = new AccessRestrictionsSearch(this);
    connect(viewContext->model(), &Model::modelEvent, this,
            &AccessRestrictionsViewImpl::onModelEvent);

    auto* layout = new QVBoxLayout(this);
    const QMargins defaults = layout->contentsMargins();
    // The side margins are zero so that the scroll area reaches both edges; the search row and the
    // list add their own.
    layout->setContentsMargins(0, defaults.top(), 0, defaults.bottom());
    layout->setAlignment(Qt::AlignTop);

    m_titleLabel = new QLabel(AccessRestrictionsViewTexts::blockedIps(), this);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(m_titleLabel);
    layout->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(side, 0, side, 0);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    auto* list = new QWidget;
    m_listLayout = new QVBoxLayout(list);
    const QMargins listDefaults = m_listLayout->contentsMargins();
    m_listLayout->setContentsMargins(side, listDefaults.top(), side, listDefaults.bottom());
    auto* scrollArea = new MScrollArea(list, this);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scrollArea);

    m_placeholderLabel = new QLabel(AccessRestrictionsViewTexts::blockedIpsPlaceholder(), list);
    m_placeholderLabel->setAlignment(Qt::AlignCenter);
    m_placeholderLabel->setWordWrap(true);
    m_placeholderLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listLayout->addWidget(m_placeholderLabel);

    // rebuild uses the list layout and the placeholder, so both have to exist before it can run.
    connect(m_search, &QLineEdit::textChanged, this, &AccessRestrictionsViewImpl::rebuild);
    rebuild();
}

void AccessRestrictionsViewImpl::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::AccessRestrictionsPoolUpdated)
        rebuild();
}

void AccessRestrictionsViewImpl::rebuild()
{
    // A row's field may have its context menu open, or be the sender of what
    // runs now: it goes once control is back in the event loop.
    for (AccessRestrictionIpAddressView* row : std::as_const(m_rows)) {
        // The old row lives on until its deferred deletion, so it is taken out of the layout and
        // hidden, or it would show beside the new ones.
        m_listLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();

    const QList<AccessRestrictionsIpAddress*>& entries =
        m_viewContext->model()->accessRestrictionsPool()->ipAddresses();
    // The pool decides this, not the number of matches: otherwise a search that finds nothing
    // would hide the field needed to change it.
    if (entries.isEmpty()) {
        m_listLayout->setAlignment(Qt::AlignCenter);
        m_titleLabel->hide();
        m_search->hide();
        m_placeholderLabel->show();
        return;
    }
    m_listLayout->setAlignment(Qt::AlignTop);
    m_placeholderLabel->hide();
    m_titleLabel->show();
    m_search->show();

    const QString search = m_search->text();
    for (const AccessRestrictionsIpAddress* entry : entries) {
        // A match in either text keeps the entry, whatever the case: "BOT" finds an address
        // described as "Spam bot".
        if (!search.isEmpty() && !entry->ipAddress().contains(search, Qt::CaseInsensitive) &&
            !entry->description().contains(search, Qt::CaseInsensitive))
            continue;
        // The view is the parent just for the moment; adding the row to the layout moves it to the
        // list widget inside the scroll area.
        auto* row = new AccessRestrictionIpAddressView(m_viewContext, entry, this);
        m_rows.append(row);
        m_listLayout->addWidget(row);
    }
}

} // namespace access_restrictions_view_impl
