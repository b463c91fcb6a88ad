#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CarouselWidget;
class QTimer;

// Paints one slide between two pages over 30 frames of 10 ms, then deletes
// itself.
class CarouselWidgetTransitionAnimator : public QWidget
{
    Q_OBJECT

public:
    static CarouselWidgetTransitionAnimator* animate(QWidget* oldPage, QWidget* newPage,
                                                     CarouselWidget* carousel);
    ~CarouselWidgetTransitionAnimator() override;

    static constexpr int frames = 30;

    void step();
    int frameCount() const { return m_frameCount; }
    bool isForward() const { return m_forward; }
    // How far the old page has moved out, in pixels.
    int offset() const;
    QTimer* timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CarouselWidgetTransitionAnimator(QWidget* oldPage, QWidget* newPage, CarouselWidget* carousel);

    QPointer<QWidget> m_oldPage;
    QPointer<QWidget> m_newPage;
    QPixmap m_oldImage;
    QPixmap m_newImage;
    CarouselWidget* m_carousel;
    int m_frameCount = 0;
    QTimer* m_timer = nullptr;
    bool m_forward = true;
};
