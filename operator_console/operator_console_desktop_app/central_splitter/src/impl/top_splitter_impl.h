#pragma once

#include "top_splitter.h"

#include <QPointer>

class PanePlace;
class ProfileUpdatedEvent;

namespace central_splitter_impl {

class CentralSplitter;

// The central splitter, and the side bar's place on the right while the
// profile's view settings show the side bar.
class TopSplitterImpl : public TopSplitter
{
public:
    TopSplitterImpl(ViewContext* context, QWidget* parent);

    void insertTextIntoCurrentInputPane(const QString& text) override;
    void focusInputPane() override;

    CentralSplitter* centralSplitter() const { return m_centralSplitter; }
    // Null while the side bar is off.
    PanePlace* sideBarPlace() const { return m_sideBarPlace; }

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void updateSideBar();

    ViewContext* m_context;
    CentralSplitter* m_centralSplitter;
    QPointer<PanePlace> m_sideBarPlace;
};

} // namespace central_splitter_impl
