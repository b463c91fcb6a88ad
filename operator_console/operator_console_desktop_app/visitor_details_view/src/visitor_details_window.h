#pragma once

#include <QMainWindow>

class ViewContext;
class VisitorDetailsView;

// The window the visitor list opens on one visitor. It deletes itself when
// closed, so a guarded pointer to it turns null, and keeps its geometry in
// the profile's "VisitorDetailsWindow" preferences. Shows itself when made.
class VisitorDetailsWindow : public QMainWindow
{
    Q_OBJECT

public:
    VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent);

    void showGeneralInfo();
    void showNavigations();
    void setVisitorId(qint64 visitorId);

    VisitorDetailsView* view() const { return m_view; }

private:
    VisitorDetailsView* m_view;
};
