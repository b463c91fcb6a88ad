#include "impl/central_widget_impl.h"

#include "info_pane_place.h"
#include "top_splitter.h"

#include "model.h"
#include "model_event.h"
#include "view_context.h"

namespace central_widget_impl {

CentralWidgetImpl::CentralWidgetImpl(ViewContext* context, QWidget* parent)
    : CentralWidget(parent)
    , m_context(context)
    , m_topSplitter(TopSplitter::create(context, this))
    , m_infoPanePlace(new InfoPanePlace(context, this))
{
    connect(context, &ViewContext::currentViewChanged, this, &CentralWidgetImpl::showView);
    connect(context->model(), &Model::modelEvent, this, &CentralWidgetImpl::onModelEvent);
    showView(CurrentViewIndex::Chats);
}

void CentralWidgetImpl::showView(CurrentViewIndex index)
{
    const bool chats = index == CurrentViewIndex::Chats;
    // The index first: a pane built as its place shows builds that view alone.
    if (!chats)
        m_infoPanePlace->setCurrentIndex(index.value() - 1);
    m_topSplitter->setVisible(chats);
    m_infoPanePlace->setVisible(!chats);
}

void CentralWidgetImpl::onModelEvent(const ModelEvent& event)
{
    // The view index itself is the left tool bar's to set.
    if (event.type() == ModelEventType::RoomCreated)
        showView(CurrentViewIndex::Chats);
}

void CentralWidgetImpl::resizeEvent(QResizeEvent*)
{
    // The hidden child keeps its size too, so showing it costs no layout.
    m_topSplitter->setGeometry(rect());
    m_infoPanePlace->setGeometry(rect());
}

} // namespace central_widget_impl
