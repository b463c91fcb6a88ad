/*
 * Declares the carousel's title bar, whose accessors hand out child widgets that the bar keeps
 * owning.
 */
#pragma once

#include <QWidget>

class CarouselWidget;
class MButton;
class MLabel;

// Back and forward arrows, the carousel's window title and a close button.
class CarouselWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselWidgetTitleBar(CarouselWidget* carousel);
    ~CarouselWidgetTitleBar() override;

    MButton* backButton() const { return m_backButton; }
    MButton* forwardButton() const { return m_forwardButton; }
    MButton* closeButton() const { return m_closeButton; }
    MLabel* title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Connected to the carousel's page signals, so it must stay valid to call after any insertion,
    // removal or change of page.
    void updateButtons();

    // Also the parent given at construction; not owned.
    CarouselWidget* m_carousel;
    MButton* m_backButton;
    MLabel* m_title;
    MButton* m_forwardButton;
    MButton* m_closeButton;
};
