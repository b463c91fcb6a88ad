#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the chat rooms while there are none: it shows, page by page,
// where the profile's connection stands and offers the login.
class IntroPage : public QWidget
{
public:
    using QWidget::QWidget;

    static IntroPage* create(ViewContext* context, QWidget* parent);
};
