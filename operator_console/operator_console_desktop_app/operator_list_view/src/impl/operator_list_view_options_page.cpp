/*
 * Presents the operator list's settings as check boxes, two general ones and one for each column.
 * load() copies the profile's section into the boxes, and save() builds a section from them and
 * writes it to the profile. Column boxes are matched to their settings by position alone.
 */
#include "impl/operator_list_view_options_page.h"

#include "impl/operator_list_view_config.h"
#include "operator_list_view_icons.h"
#include "operator_list_view_texts.h"

#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"

#include "graphics/dpi_info.h"

#include <QVBoxLayout>

namespace operator_list_view_impl {

// The boxes are created in the initialiser list, so columnCheckBoxes() can already be used in the
// body.
OperatorListViewOptionsPage::OperatorListViewOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_showToolBarCheckBox(new MCheckBox(OperatorListViewTexts::showToolBar(), this))
    , m_hideOfflineOperatorsCheckBox(
          new MCheckBox(OperatorListViewTexts::hideOperatorsWhoAreOffline(), this))
    , m_showStatusColumnCheckBox(new MCheckBox(OperatorListViewTexts::showStatusColumn(), this))
    , m_showNickNameColumnCheckBox(new MCheckBox(OperatorListViewTexts::showNicknameColumn(), this))
    , m_showFullNameColumnCheckBox(new MCheckBox(OperatorListViewTexts::showFullNameColumn(), this))
    , m_showDepartmentsColumnCheckBox(
          new MCheckBox(OperatorListViewTexts::showDepartmentColumn(), this))
    , m_showEmailAddressColumnCheckBox(
          new MCheckBox(OperatorListViewTexts::showEmailAddressColumn(), this))
    , m_showRoomsColumnCheckBox(new MCheckBox(OperatorListViewTexts::showRoomsColumn(), this))
{
    setIcon(OperatorListViewIcons::instance().optionsPage);
    setTitle(OperatorListViewTexts::operators());
    setConfigSectionClassName(OperatorListViewConfig::staticConfigSectionClassName());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(10));

    auto* generalBox = new MGroupBox(OperatorListViewTexts::general(), this);
    auto* generalLayout = new QVBoxLayout(generalBox);
    for (MCheckBox* box : {m_showToolBarCheckBox, m_hideOfflineOperatorsCheckBox}) {
        // The boxes start as children of the page and move to the group box whose layout places
        // them.
        box->setParent(generalBox);
        generalLayout->addWidget(box);
    }

    auto* columnsBox = new MGroupBox(OperatorListViewTexts::operatorListColumnsVisibility(), this);
    auto* columnsLayout = new QVBoxLayout(columnsBox);
    for (MCheckBox* box : columnCheckBoxes()) {
        box->setParent(columnsBox);
        columnsLayout->addWidget(box);
    }

    layout->addWidget(generalBox);
    layout->addWidget(columnsBox);
    // Takes up the spare height, which keeps both group boxes at the top of the page.
    layout->addStretch(0);

    // A new general box has to be added here as well as to the loop above; column boxes come in
    // through columnCheckBoxes().
    QList<QObject*> controls{m_showToolBarCheckBox, m_hideOfflineOperatorsCheckBox};
    for (MCheckBox* box : columnCheckBoxes())
        controls << box;
    watchControls(controls);
}

OperatorListViewOptionsPage::~OperatorListViewOptionsPage() = default;

QList<MCheckBox*> OperatorListViewOptionsPage::columnCheckBoxes() const
{
    // The order must equal that of columnVisibilityFlags(): box 4 is the e-mail address, as is
    // flag 4.
    return {m_showStatusColumnCheckBox,       m_showNickNameColumnCheckBox,
            m_showFullNameColumnCheckBox,     m_showDepartmentsColumnCheckBox,
            m_showEmailAddressColumnCheckBox, m_showRoomsColumnCheckBox};
}

void OperatorListViewOptionsPage::load()
{
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(profile());
    m_showToolBarCheckBox->setChecked(config.m_showToolBar);
    m_hideOfflineOperatorsCheckBox->setChecked(config.m_hideOfflineOperators);
    const QList<MCheckBox*> columnBoxes = columnCheckBoxes();
    // The flag array yields a member pointer for each column, so column 5 reads m_showRoomsColumn
    // into the rooms box. The loop runs over the boxes, so a seventh box would need a seventh
    // flag.
    for (int column = 0; column < columnBoxes.size(); ++column)
        columnBoxes[column]->setChecked(config.*columnVisibilityFlags()[column]);
}

void OperatorListViewOptionsPage::save()
{
    // Starts from the defaults, not from the stored section. All eight settings are overwritten
    // below; one added without a box would return to its default at each save.
    OperatorListViewConfig config;
    config.m_showToolBar = m_showToolBarCheckBox->isChecked();
    config.m_hideOfflineOperators = m_hideOfflineOperatorsCheckBox->isChecked();
    const QList<MCheckBox*> columnBoxes = columnCheckBoxes();
    for (int column = 0; column < columnBoxes.size(); ++column)
        config.*columnVisibilityFlags()[column] = columnBoxes[column]->isChecked();
    config.saveTo(profile());
}

} // namespace operator_list_view_impl
