#pragma once

#include "styled_table_view.h"

class Model;
class Profile;

namespace visitor_navigations_view_impl {

class VisitorNavigationTableModel;

// The pages in a table, newest first at the start; the column layout is kept
// per profile. URL cells act as links: a hand and an underline under the
// pointer, a click opens the page.
class VisitorNavigationTable : public StyledTableView
{
public:
    VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent);

    VisitorNavigationTableModel* tableModel() const { return m_tableModel; }
    void onClicked(const QModelIndex& index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void restoreLayout();
    void saveLayout();

    Profile* m_profile;
    VisitorNavigationTableModel* m_tableModel;
};

} // namespace visitor_navigations_view_impl
