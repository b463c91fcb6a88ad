#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// Logs the operator out on every device; offered only while logged in.
class ForceLogoutAction : public QAction
{
public:
    ForceLogoutAction(ViewContext* viewContext, QObject* parent);

private:
    void updateEnabled();

    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
