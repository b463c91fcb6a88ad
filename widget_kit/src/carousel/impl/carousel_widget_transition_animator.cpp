/*
 * Covers the page area with a child widget and moves pictures of the old and new page across it. A
 * timer calls step, each step counts a frame and repaints at once, and the paint code turns the
 * count into an offset. The real pages have already been switched underneath, so removing the
 * overlay reveals the new one.
 */
#include "carousel/impl/carousel_widget_transition_animator.h"

#include "carousel/carousel_widget.h"
#include "widget_util/widget_util.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 along half a sine wave, slow at both ends.
double ease(double t)
{
    return (std::sin((t + 1.5) * M_PI) + 1) * 0.5;
}

} // namespace

CarouselWidgetTransitionAnimator::CarouselWidgetTransitionAnimator(QWidget* oldPage,
                                                                   QWidget* newPage,
                                                                   CarouselWidget* carousel)
    : QWidget(carousel)
    , m_oldPage(oldPage)
    , m_newPage(newPage)
    , m_carousel(carousel)
{
    setAutoFillBackground(true);
    // Without an old page its index is -1, so the first page slides in forwards.
    m_forward = carousel->indexOf(oldPage) < carousel->indexOf(newPage);
    setGeometry(carousel->pagesRect());
    show();
    raise();
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &CarouselWidgetTransitionAnimator::step);
    m_timer->start();
    step();
}

CarouselWidgetTransitionAnimator::~CarouselWidgetTransitionAnimator() = default;

CarouselWidgetTransitionAnimator*
CarouselWidgetTransitionAnimator::animate(QWidget* oldPage, QWidget* newPage,
                                          CarouselWidget* carousel)
{
    return new CarouselWidgetTransitionAnimator(oldPage, newPage, carousel);
}

void CarouselWidgetTransitionAnimator::step()
{
    if (m_frameCount < frames) {
        ++m_frameCount;
        repaint();
        return;
    }
    m_timer->stop();
    // Deferred because this runs inside the timeout of a timer the widget owns.
    deleteLater();
}

int CarouselWidgetTransitionAnimator::offset() const
{
    const int w = m_carousel->pagesRect().width();
    // Eased twice for a softer start and stop. At a width of 800, frame 15 gives about 400 and
    // frame 30 the full 800.
    return int(w * ease(ease(double(m_frameCount) / frames)));
}

void CarouselWidgetTransitionAnimator::paintEvent(QPaintEvent*)
{
    // Each picture is taken at the first paint and reused for later frames. The page pointers turn
    // null if a page is deleted, and that side is then left out.
    if (m_oldImage.isNull() && m_oldPage)
        m_oldImage = WidgetUtil::renderToPixmap(m_oldPage);
    if (m_newImage.isNull() && m_newPage)
        m_newImage = WidgetUtil::renderToPixmap(m_newPage);
    const int w = m_carousel->pagesRect().width();
    const int c = offset();
    QPainter painter(this);
    const auto draw = [&painter](int x, const QPixmap& image) {
        if (!image.isNull())
            painter.drawPixmap(x, 0, image);
    };
    // With a width of 800 and an offset of 200, forwards puts the old page at -200 and the new one
    // at 600; backwards puts them at 200 and -600.
    if (m_forward) {
        draw(-c, m_oldImage);
        draw(w - c, m_newImage);
    } else {
        draw(c, m_oldImage);
        draw(c - w, m_newImage);
    }
}
