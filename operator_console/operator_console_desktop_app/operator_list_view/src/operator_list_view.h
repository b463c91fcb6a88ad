#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

// The company's operators as a table with a tool bar to call, invite and
// write to the selected one; a widget of the info pane.
class OperatorListView : public QWidget
{
    Q_OBJECT

public:
    static OperatorListView* create(ViewContext* viewContext, QWidget* parent);

    // Registers the list's settings section with every profile, then makes
    // its options page; the caller owns the page.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

protected:
    using QWidget::QWidget;
};
