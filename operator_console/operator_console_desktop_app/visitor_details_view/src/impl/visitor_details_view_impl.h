/*
 * Declares the widget that shows one visitor's details as three tab buttons over stacked pages,
 * with accessors that expose its parts.
 */
#pragma once

#include "visitor_details_view.h"

class MButton;
class ModelEvent;
class QStackedLayout;
class RoomDetailsView;
class VisitorNavigationsView;

namespace visitor_details_view_impl {

class VisitorGeneralInfoPane;

class VisitorDetailsViewImpl : public VisitorDetailsView
{
    Q_OBJECT

public:
    VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent);

    void showGeneralInfo() override;
    void showNavigations() override;
    void setVisitorId(qint64 visitorId) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The accessors below hand out pointers that the view's object tree still owns; they become
    // invalid when the window is closed and deleted.
    qint64 visitorId() const { return m_visitorId; }
    MButton* generalInfoButton() const { return m_generalInfoButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }
    MButton* roomDetailsButton() const { return m_roomDetailsButton; }
    QStackedLayout* pages() const { return m_pages; }
    VisitorGeneralInfoPane* generalInfoPage() const { return m_generalInfoPage; }
    VisitorNavigationsView* navigationsPage() const { return m_navigationsPage; }
    RoomDetailsView* roomDetailsPage() const { return m_roomDetailsPage; }

private slots:
    void onButtonClicked();
    void onModelEvent(const ModelEvent& event);

private:
    void updateRoomDetailsButton();

    // Not owned. It has to outlive the view, because the model is fetched through it again at each
    // room button update.
    ViewContext* m_viewContext;
    MButton* m_generalInfoButton;
    MButton* m_navigationsButton;
    MButton* m_roomDetailsButton;
    QStackedLayout* m_pages;
    // Stays -1 until setVisitorId() is called; a model event that arrives earlier looks up a room
    // for -1.
    qint64 m_visitorId = -1;
    VisitorGeneralInfoPane* m_generalInfoPage;
    VisitorNavigationsView* m_navigationsPage;
    RoomDetailsView* m_roomDetailsPage;
};

} // namespace visitor_details_view_impl
