#pragma once

#include <QWidget>

// A spot of the central area kept for a pane that another module makes: it
// shows at most one widget over its whole rectangle and owns it.
class PanePlace : public QWidget
{
public:
    explicit PanePlace(QWidget* parent = nullptr);

    // Takes the pane over; a pane there before is deleted.
    void setPane(QWidget* pane);
    QWidget* pane() const;
};
