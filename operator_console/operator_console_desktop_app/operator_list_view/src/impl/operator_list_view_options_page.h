#pragma once

#include "options_widget/options_page.h"

class MCheckBox;

namespace operator_list_view_impl {

// The "Operators" page of the options dialog: the operator list's tool bar,
// whether Offline operators are listed, and which columns are shown.
class OperatorListViewOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit OperatorListViewOptionsPage(OptionsWidget* optionsWidget);
    ~OperatorListViewOptionsPage() override;

    void load() override;
    void save() override;

    MCheckBox* showToolBarCheckBox() const { return m_showToolBarCheckBox; }
    MCheckBox* hideOfflineOperatorsCheckBox() const { return m_hideOfflineOperatorsCheckBox; }
    // The six column boxes in column order.
    QList<MCheckBox*> columnCheckBoxes() const;

private:
    MCheckBox* m_showToolBarCheckBox;
    MCheckBox* m_hideOfflineOperatorsCheckBox;
    MCheckBox* m_showStatusColumnCheckBox;
    MCheckBox* m_showNickNameColumnCheckBox;
    MCheckBox* m_showFullNameColumnCheckBox;
    MCheckBox* m_showDepartmentsColumnCheckBox;
    MCheckBox* m_showEmailAddressColumnCheckBox;
    MCheckBox* m_showRoomsColumnCheckBox;
};

} // namespace operator_list_view_impl
