#pragma once

#include <QString>
#include <QWidget>

class ViewContext;

// The right-hand column of a main window, beside the current chat room: the
// visitor's details or navigation with the room's translation settings above,
// the canned responses below.
class SideBar : public QWidget
{
    Q_OBJECT

public:
    // Owned by the parent.
    static SideBar* create(ViewContext* context, QWidget* parent);

signals:
    // A canned response's text for the current room's input pane.
    void insertCannedResponseTextRequested(QString text);
    void cannedResponseItemActionPerformed();

protected:
    using QWidget::QWidget;
};
