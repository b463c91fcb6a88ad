#pragma once

#include <QWidget>

class ProfileManagerNeeds;

// The window that lists every profile: open or close each, create one for
// another account, rename and delete them. The caller shows it; with a null
// parent it is a top-level window.
class ProfileManagerWidget : public QWidget
{
    Q_OBJECT

public:
    // The window takes the needs object over.
    static ProfileManagerWidget* create(ProfileManagerNeeds* needs, QWidget* parent);

protected:
    explicit ProfileManagerWidget(QWidget* parent)
        : QWidget(parent)
    {}
};
