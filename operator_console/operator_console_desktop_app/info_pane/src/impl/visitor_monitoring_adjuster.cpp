/*
 * Checks once a second whether any watched widget can be seen, and tells the visitor pool to keep
 * monitoring on or to start its switch-off timer. The adjuster is a child of the model, which
 * serves as the place to find it again, so it lives as long as the model does. Widgets are not
 * owned here; each drops out of the list through its destroyed signal.
 */
#include "impl/visitor_monitoring_adjuster.h"

#include "model.h"
#include "visitor_pool.h"

#include "prime/string_util.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace info_pane_impl {

namespace {

QString objectNameOfAdjuster()
{
    return StringUtil::shortClassNameFromFullMethodName(
        QStringLiteral("info_pane_impl::VisitorMonitoringAdjuster::getOrCreateInstance"));
}

} // namespace

VisitorMonitoringAdjuster* VisitorMonitoringAdjuster::getOrCreateInstance(Model* model)
{
    const QString name = objectNameOfAdjuster();
    if (auto* existing = model->findChild<VisitorMonitoringAdjuster*>(name))
        return existing;
    auto* adjuster = new VisitorMonitoringAdjuster(model);
    // The lookup above goes by this name, so without it every call would make another adjuster.
    adjuster->setObjectName(name);
    return adjuster;
}

VisitorMonitoringAdjuster::VisitorMonitoringAdjuster(Model* model)
    : QObject(model)
    , m_model(model)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(servicePeriodMillis);
    connect(m_timer, &QTimer::timeout, this, &VisitorMonitoringAdjuster::onService);
    m_timer->start();
}

void VisitorMonitoringAdjuster::addWatchedWidget(QWidget* widget)
{
    if (m_watchedWidgets.contains(widget)) {
        qCritical().noquote() << "This QWidget already added";
        return;
    }
    m_watchedWidgets.append(widget);
    connect(widget, &QObject::destroyed, this,
            &VisitorMonitoringAdjuster::onWatchedWidgetDestroyed);
}

void VisitorMonitoringAdjuster::onWatchedWidgetDestroyed()
{
    // The sender is no QWidget any more: compare as QObject.
    const QObject* gone = sender();
    m_watchedWidgets.removeIf([gone](const QWidget* widget) { return widget == gone; });
}

void VisitorMonitoringAdjuster::onService()
{
    for (const QWidget* widget : std::as_const(m_watchedWidgets)) {
        // Asks about visibility up to the window only: a hidden pane counts as unseen, a hidden
        // window does not.
        if (widget->isVisibleTo(widget->window())) {
            m_model->visitorPool()->setVisitorMonitoringOn();
            // One visible widget is enough.
            return;
        }
    }
    m_model->visitorPool()->startVisitorMonitoringOffTimer();
}

} // namespace info_pane_impl

#include "moc_visitor_monitoring_adjuster.cpp"
