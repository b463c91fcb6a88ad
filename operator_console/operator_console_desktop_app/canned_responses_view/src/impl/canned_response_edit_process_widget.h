#pragma once

#include "message_box/m_message_box.h"

#include <QPointer>
#include <QString>

class CannedResponsePool;
class CannedResponsesView;
class ControllerAsyncJob;
class ModelEvent;
class QTimer;
class ViewContext;

namespace canned_responses_view_impl {

// Follows a create or update request: its text and no button while it runs;
// on success it says so and goes 10 s later, or earlier when the new list of
// responses brings the one it waits for, which it then selects in the view;
// on failure the error and a Close button. Owns the job.
class CannedResponseEditProcessWidget : public MMessageBox
{
    Q_OBJECT

public:
    static constexpr int closeDelayMs = 10000;

    // Runs once the request succeeded; the test may fire it early.
    QTimer* closeTimer() const { return m_closeTimer; }

signals:
    void success();

protected:
    CannedResponseEditProcessWidget(ViewContext* viewContext, CannedResponsesView* view,
                                    const QString& runningText, ControllerAsyncJob* job,
                                    QWidget* parent);

    // The response of the request in the new list; "" while it is not there.
    virtual QString awaitedCannedResponseId(const CannedResponsePool* pool) const = 0;

private slots:
    void updateView();
    void onModelEvent(const ModelEvent& event);

private:
    ViewContext* m_viewContext;
    QPointer<CannedResponsesView> m_view;
    QString m_runningText;
    ControllerAsyncJob* m_job;
    QTimer* m_closeTimer;
};

// Waits for the first response whose bracketed path and title is the title sent.
class CannedResponseCreateProcessWidget : public CannedResponseEditProcessWidget
{
    Q_OBJECT

public:
    CannedResponseCreateProcessWidget(ViewContext* viewContext, CannedResponsesView* view,
                                      const QString& title, ControllerAsyncJob* job,
                                      QWidget* parent);

protected:
    QString awaitedCannedResponseId(const CannedResponsePool* pool) const override;

private:
    QString m_title;
};

// Takes any new list as the one with the change.
class CannedResponseUpdateProcessWidget : public CannedResponseEditProcessWidget
{
    Q_OBJECT

public:
    CannedResponseUpdateProcessWidget(ViewContext* viewContext, CannedResponsesView* view,
                                      const QString& cannedResponseId, ControllerAsyncJob* job,
                                      QWidget* parent);

protected:
    QString awaitedCannedResponseId(const CannedResponsePool* pool) const override;

private:
    QString m_cannedResponseId;
};

} // namespace canned_responses_view_impl
