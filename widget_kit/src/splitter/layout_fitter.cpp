/*
 * Chooses among layout arrangements by applying them and measuring the result, once at
 * construction and again at each resize of the widget. Variants are therefore run repeatedly and
 * must tolerate being applied over one another.
 */
#include "splitter/layout_fitter.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutFitter::LayoutFitter(const QList<LayoutVariant>& layoutVariants, QWidget* widget)
    : QObject(widget)
    , m_layoutVariants(layoutVariants)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    fit();
}

LayoutFitter::~LayoutFitter() = default;

bool LayoutFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

int LayoutFitter::minimumLayoutWidth() const
{
    QLayout* layout = m_widget->layout();
    return layout ? layout->minimumSize().width() : 0;
}

void LayoutFitter::fit()
{
    if (m_layoutVariants.isEmpty())
        return;
    const int last = int(m_layoutVariants.size()) - 1;
    // The last variant goes first to set the minimum width. With minimums of 400, 280 and 200 and
    // a width of 300, that is 200, and the loop then stops at index 1.
    m_layoutVariants[last]();
    m_widget->setMinimumWidth(minimumLayoutWidth());
    m_current = last;
    for (int i = 0; i < last; ++i) {
        m_layoutVariants[i]();
        if (minimumLayoutWidth() <= m_widget->width()) {
            m_current = i;
            return;
        }
    }
    // The loop left the last candidate it tried in place, so the fallback is applied again.
    m_layoutVariants[last]();
}
