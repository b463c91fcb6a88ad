#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

// The info pane's Visitors page: the account's live visitors in a table, with
// its tool bar, menus and find dialog, and the details window it opens.
class VisitorListView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    static VisitorListView* create(ViewContext* viewContext, QWidget* parent);
    // The "Visitors" page of the options dialog; the caller owns it.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

public slots:
    // Opens the details window when there is none; its page stays.
    virtual void showVisitorDetails(qint64 visitorId) = 0;
    // In the middle of the primary screen, also when it is open already.
    virtual void showPopupFindDialog() = 0;
    virtual void setCurrentVisitor(qint64 visitorId) = 0;
    // Nothing without a current row.
    virtual void scrollToCurrentVisitor() = 0;
};
