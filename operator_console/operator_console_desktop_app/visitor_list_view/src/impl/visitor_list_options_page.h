#pragma once

#include "options_widget/options_page.h"

#include <QList>

class MCheckBox;
class MLabel;
class QListWidget;
class QStackedWidget;

namespace visitor_list_view_impl {

// The "Visitors" page of the options dialog: the visitor list's tool bar,
// filter and tool tip, and per column whether it shows and how.
class VisitorListOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit VisitorListOptionsPage(OptionsWidget* optionsWidget);
    ~VisitorListOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    // The 33 boxes in the order of the settings: the three URL choices are
    // 20 to 22 (indices 19 to 21).
    const QList<MCheckBox*>& checkBoxes() const { return m_checkBoxes; }
    QListWidget* columnList() const { return m_columnList; }
    QStackedWidget* columnPages() const { return m_columnPages; }
    MLabel* columnsCaption() const { return m_columnsCaption; }

private:
    QList<MCheckBox*> m_checkBoxes;
    MLabel* m_columnsCaption = nullptr;
    QListWidget* m_columnList;
    QStackedWidget* m_columnPages;
};

} // namespace visitor_list_view_impl
