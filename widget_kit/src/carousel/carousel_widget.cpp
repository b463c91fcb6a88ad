/*
 * Keeps a list of child pages of which the one at m_currentIndex is visible, all laid out in the
 * area under an optional title bar. Key releases and the slide slots go through slideTo, which
 * asks the owner first; setCurrentWidget skips that question, stores the index, announces it, lays
 * out the pages and starts the animation. Pages leave the list by being destroyed, and
 * updateLayout then brings the index back into range.
 */
#include "carousel/carousel_widget.h"

#include "carousel/carousel_widget_title_bar.h"
#include "carousel/impl/carousel_widget_transition_animator.h"

#include <QDebug>
#include <QKeyEvent>

CarouselWidget::CarouselWidget(QWidget* parent)
    : QWidget(parent)
{
    // Queued: the page takes the focus once the slide is under way and the
    // page is shown.
    connect(this, &CarouselWidget::currentChanged, this, &CarouselWidget::focusCurrentPage,
            Qt::QueuedConnection);
}

// The pages are children, so the QWidget destructor deletes them when m_pages is already gone.
// Without the disconnect, their destroyed signals would still reach onWidgetDestroyed and make it
// work on a dead list.
CarouselWidget::~CarouselWidget()
{
    for (QWidget* page : std::as_const(m_pages))
        disconnect(page, &QObject::destroyed, this, nullptr);
}

void CarouselWidget::focusCurrentPage()
{
    // The call arrives later through the event queue, and the last page may have gone by then.
    if (QWidget* page = currentWidget())
        page->setFocus(Qt::OtherFocusReason);
}

void CarouselWidget::addWidget(QWidget* page)
{
    if (!page)
        return;
    if (m_pages.contains(page)) {
        qCritical() << "Already contains this widget.";
        return;
    }
    page->setParent(this);
    m_pages.append(page);
    connect(page, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
    // The first page becomes current at once; later ones are only placed and kept hidden. The
    // insertion is announced last, when list and current index already agree.
    if (m_pages.size() == 1)
        setCurrentWidget(page);
    else
        updateLayout();
    emit widgetInserted(int(m_pages.size()) - 1);
}

QWidget* CarouselWidget::currentWidget() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_pages.size() ? m_pages[m_currentIndex]
                                                                  : nullptr;
}

void CarouselWidget::setCurrentWidget(QWidget* page)
{
    if (!page) {
        qCritical() << "Cannot set nullptr as a current widget";
        return;
    }
    if (!m_pages.contains(page)) {
        qCritical() << "The new current widget must already be contained in this CarouselWidget.";
        return;
    }
    QWidget* old = currentWidget();
    if (page == old)
        return;
    // The index changes before the signal, so receivers asking for the current page or its
    // neighbours get the new state. The layout shows the new page before the animator is put on
    // top of it.
    m_currentIndex = int(m_pages.indexOf(page));
    emit currentChanged(m_currentIndex);
    updateLayout();
    CarouselWidgetTransitionAnimator::animate(old, page, this);
}

QWidget* CarouselWidget::previousWidget() const
{
    if (m_currentIndex < 1 || m_currentIndex >= m_pages.size())
        return nullptr;
    return m_pages[m_currentIndex - 1];
}

QWidget* CarouselWidget::nextWidget() const
{
    if (m_currentIndex < 0 || m_currentIndex + 1 >= m_pages.size())
        return nullptr;
    return m_pages[m_currentIndex + 1];
}

int CarouselWidget::indexOf(QWidget* page) const
{
    return int(m_pages.indexOf(page));
}

void CarouselWidget::setTitleBar(CarouselWidgetTitleBar* titleBar)
{
    // Passing the bar already in use keeps it, and passing null deletes it and gives its space to
    // the pages.
    if (m_titleBar && m_titleBar != titleBar)
        delete m_titleBar;
    m_titleBar = titleBar;
    // A child added to a parent that is already on screen stays hidden until it is shown.
    if (titleBar)
        titleBar->show();
    updateLayout();
}

CarouselWidgetTitleBar* CarouselWidget::titleBar() const
{
    return m_titleBar;
}

QRect CarouselWidget::pagesRect() const
{
    const int top = m_titleBar ? m_titleBar->height() : 0;
    return QRect(0, top, width(), height() - top);
}

// Takes the largest need over all pages, not just the current one, so sliding never asks for a
// bigger window. Starting from 0 by 0 also absorbs the invalid hint of a page without a layout.
QSize CarouselWidget::minimumSizeHint() const
{
    QSize size(0, 0);
    for (QWidget* page : m_pages)
        size = size.expandedTo(page->minimumSizeHint().expandedTo(page->minimumSize()));
    if (m_titleBar)
        size.rheight() += m_titleBar->height();
    return size;
}

void CarouselWidget::updateLayout()
{
    // An index out of range moves to the last page: with two pages left, 2 becomes 1, and with
    // none it becomes -1. The old value is kept so the change is announced only after the pages
    // are in place.
    const int index = m_currentIndex;
    if (m_currentIndex < 0 || m_currentIndex >= m_pages.size())
        m_currentIndex = int(m_pages.size()) - 1;
    if (m_titleBar)
        m_titleBar->setGeometry(0, 0, width(), m_titleBar->height());
    const QRect rect = pagesRect();
    for (int i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setGeometry(rect);
        m_pages[i]->setVisible(i == m_currentIndex);
    }
    if (index != m_currentIndex)
        emit currentChanged(m_currentIndex);
}

// Returns whether there was a page to slide to, not whether the slide took place: a refusal by the
// owner also gives true. The flag lives on this stack frame, so receivers must answer during the
// emit, through a direct connection.
bool CarouselWidget::slideTo(QWidget* neighbour)
{
    if (!currentWidget() || !neighbour)
        return false;
    bool allow = true;
    emit leaveCurrentEvent(&allow);
    if (allow)
        setCurrentWidget(neighbour);
    return true;
}

void CarouselWidget::slideForward()
{
    slideTo(nextWidget());
}

void CarouselWidget::slideBackward()
{
    slideTo(previousWidget());
}

void CarouselWidget::keyReleaseEvent(QKeyEvent* event)
{
    const bool back = event->key() == Qt::Key_Back;
    const bool forward = event->key() == Qt::Key_Forward;
    QWidget* neighbour = back ? previousWidget() : forward ? nextWidget() : nullptr;
    // At either end of the list the key goes to the base class, which lets a parent have it.
    if (!neighbour) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // A held key sends repeated releases; they are swallowed here, so one press moves one page.
    if (event->isAutoRepeat())
        return;
    slideTo(neighbour);
}

void CarouselWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    focusCurrentPage();
}

void CarouselWidget::resizeEvent(QResizeEvent*)
{
    updateLayout();
}

void CarouselWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void CarouselWidget::onWidgetDestroyed(QObject* widget)
{
    // Compared as QObjects: the page is past its QWidget destructor here, so
    // it can neither be cast back nor hidden.
    int index = -1;
    // Pages removed before the current one shift it down: the same page
    // stays current.
    int shift = 0;
    // Runs backwards so that removing an entry does not move those still to be looked at.
    for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
        if (static_cast<QObject*>(m_pages[i]) == widget) {
            index = i;
            if (i < m_currentIndex)
                ++shift;
            m_pages.removeAt(i);
        }
    }
    // With pages A, B, C and C current at 2, losing A makes the index 1, still C. That is in
    // range, so updateLayout stays silent and the new number is announced below.
    m_currentIndex -= shift;
    updateLayout();
    if (shift > 0)
        emit currentChanged(m_currentIndex);
    if (index >= 0)
        emit widgetRemoved(index);
}
