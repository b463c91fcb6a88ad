#pragma once

// The splitter keeps its boundary widget in a QPointer, which needs the class.
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

#include <QPointer>

class Profile;
class ViewContext;

namespace central_splitter_impl {

class LeftPane;
class WorkspaceSplitter;

// The room tabs on the left of the workspace; the boundary between them is
// kept in the profile's preferences.
class CentralSplitter : public SplitterWidget
{
public:
    CentralSplitter(ViewContext* context, QWidget* parent);
    ~CentralSplitter() override;

    LeftPane* leftPane() const { return m_leftPane; }
    WorkspaceSplitter* workspaceSplitter() const { return m_workspaceSplitter; }

private:
    ViewContext* m_context;
    QPointer<Profile> m_profile;
    LeftPane* m_leftPane;
    WorkspaceSplitter* m_workspaceSplitter;
};

} // namespace central_splitter_impl
