#pragma once

#include <QWidget>

class Model;
class Profile;

// A visitor's navigation: the pages the visitor has seen, as an HTML list (the
// side bar) or as a sortable table (the visitor details window).
class VisitorNavigationsView : public QWidget
{
public:
    using QWidget::QWidget;

    static VisitorNavigationsView* createListView(Model* model, QWidget* parent);
    // The profile keeps the table's column layout.
    static VisitorNavigationsView* createTableView(Profile* profile, Model* model, QWidget* parent);

    // 0 for none.
    virtual void setVisitorId(qint64 visitorId) = 0;
};
