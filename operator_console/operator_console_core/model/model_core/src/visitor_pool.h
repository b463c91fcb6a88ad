#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class Model;
class QTimer;
class Visitor;
class VisitorSnapshot;
class WebPage;

// The visitors on the company's sites, one record per visitor id, as the
// server reports them. Forgets a visitor whose pages have not changed for
// five minutes. Also steers the server's visitor stream: the progress of a
// visitor load and whether visitor monitoring is on, with a delayed
// switch-off. Announces every change on the model.
class VisitorPool : public QObject
{
    Q_OBJECT

public:
    static constexpr int servicePeriodMillis = 1000;
    static constexpr int visitorMonitoringOffDelayMillis = 60000;

    explicit VisitorPool(Model* model);
    ~VisitorPool() override;

    // While monitoring is off only visitors in rooms are taken. A new visitor
    // needs at least one page.
    void addOrUpdateVisitor(const VisitorSnapshot& snapshot);
    // Unknown ids are ignored.
    void updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages);

    void startLoading(int expectedVisitorCount);
    void finishLoading();
    bool isLoading() const { return m_isLoading; }
    // 100 unless loading; may exceed 100 when visitors were there before.
    qint64 loadingProgressPercent() const;

    bool isVisitorMonitoringOn() const { return m_isVisitorMonitoringOn; }
    // Milliseconds since the epoch (UTC) of the last update received, taken or not.
    qint64 lastUpdateUtcMillis() const { return m_lastUpdateUtcMillis; }

    // The pool keeps ownership.
    Visitor* findVisitorById(qint64 visitorId) const { return m_visitors.value(visitorId); }
    bool containsVisitor(qint64 visitorId) const { return m_visitors.contains(visitorId); }
    // Only the visitors on the site.
    QList<Visitor*> visitors() const;
    qsizetype visitorCount() const { return m_visitors.size(); }

    void setVisitorMonitoringOn();
    // Switches monitoring off a minute after the first call that finds no
    // switch-off pending.
    void startVisitorMonitoringOffTimer();

    // Forgets the visitors outside rooms and the load; keeps the monitoring flag.
    void clear();

public slots:
    void setVisitorMonitoringOff();

private slots:
    void onService();

private:
    bool isInRoom(qint64 visitorId) const;
    void dropVisitorMonitoringOffTimer();
    // Takes out, copies and deletes the visitors that match; one event for all.
    template <typename Predicate>
    void removeVisitors(Predicate shouldRemove);

    Model* m_model;
    QHash<qint64, Visitor*> m_visitors;
    bool m_isLoading = false;
    bool m_isVisitorMonitoringOn = false;
    int m_expectedVisitorCount = 0;
    qint64 m_lastUpdateUtcMillis = 0;
    QTimer* m_visitorMonitoringOffTimer = nullptr;
};
