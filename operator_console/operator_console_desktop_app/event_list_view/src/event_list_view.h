#pragma once

#include <QWidget>

class Model;
class Profile;

// The info pane's Events page: the notices the model keeps for the window
// (calls, missed calls, presence changes), newest first.
class EventListView : public QWidget
{
    Q_OBJECT

public:
    static EventListView* create(Profile* profile, Model* model, QWidget* parent);

protected:
    using QWidget::QWidget;
};
