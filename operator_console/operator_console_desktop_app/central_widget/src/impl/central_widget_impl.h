#pragma once

#include "central_widget.h"

#include "current_view_index.h"

class InfoPanePlace;
class ModelEvent;

namespace central_widget_impl {

// Shows one of its two children at a time, both over the whole rectangle.
class CentralWidgetImpl : public CentralWidget
{
public:
    CentralWidgetImpl(ViewContext* context, QWidget* parent);

    TopSplitter* topSplitter() const override { return m_topSplitter; }
    // The full-size info pane's place.
    InfoPanePlace* infoPanePlace() const { return m_infoPanePlace; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showView(CurrentViewIndex index);
    void onModelEvent(const ModelEvent& event);

    ViewContext* m_context;
    TopSplitter* m_topSplitter;
    InfoPanePlace* m_infoPanePlace;
};

} // namespace central_widget_impl
