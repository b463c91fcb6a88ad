#pragma once

#include <QList>
#include <QObject>

class Model;
class QTimer;
class QWidget;

namespace info_pane_impl {

// Keeps the profile's visitor monitoring on while any watched visitor list or
// map can be seen within its window (the window itself may be minimised or in
// the tray), and lets the pool switch it off a minute after none can. One per
// model, shared by every pane of the profile.
class VisitorMonitoringAdjuster : public QObject
{
    Q_OBJECT

public:
    static constexpr int servicePeriodMillis = 1000;

    static VisitorMonitoringAdjuster* getOrCreateInstance(Model* model);

    // A widget added twice is logged and kept once.
    void addWatchedWidget(QWidget* widget);
    const QList<QWidget*>& watchedWidgets() const { return m_watchedWidgets; }
    QTimer* timer() const { return m_timer; }

public slots:
    void onService();
    void onWatchedWidgetDestroyed();

private:
    explicit VisitorMonitoringAdjuster(Model* model);

    Model* m_model;
    QList<QWidget*> m_watchedWidgets;
    QTimer* m_timer;
};

} // namespace info_pane_impl
