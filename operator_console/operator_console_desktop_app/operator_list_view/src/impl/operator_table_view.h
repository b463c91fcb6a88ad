#pragma once

#include "styled_table_view.h"

class Model;
class Profile;
class ProfileUpdatedEvent;

namespace operator_list_view_impl {

class OperatorTableModel;

// The operator table: its column layout is kept per profile, its columns
// follow the profile's settings, and the selected operator stays selected
// across the model's rebuilds.
class OperatorTableView : public StyledTableView
{
    Q_OBJECT

public:
    OperatorTableView(Profile* profile, Model* model, QWidget* parent);

    OperatorTableModel* tableModel() const { return m_tableModel; }
    // The column the last menu was opened on; -1 when it was opened beside
    // every column.
    int contextMenuColumn() const { return m_contextMenuColumn; }
    // Hides the column here and in the profile's settings.
    void hideTableColumn(int column);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void rememberSelection();
    void restoreSelection();
    void recordContextMenuColumn(const QPoint& pos);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void applyColumnVisibility();
    void restoreLayout();
    void saveLayout();

    Profile* m_profile;
    OperatorTableModel* m_tableModel;
    qint64 m_selectedOperatorNumber = -1;
    int m_contextMenuColumn = 0;
};

} // namespace operator_list_view_impl
