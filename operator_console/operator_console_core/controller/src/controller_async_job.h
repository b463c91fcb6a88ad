#pragma once

#include <QObject>
#include <QString>

class WebApiResponseJob;

// One account web-API request started by the controller. Its outcome is
// recorded when the request finishes, so it can be read for as long as the job
// lives, also after the web-API client behind it is gone.
class ControllerAsyncJob : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Running = 0,
        Succeeded = 1,
        Failed = 2,
    };

    // Takes the job over as its child.
    ControllerAsyncJob(WebApiResponseJob* job, QObject* parent);

    virtual State state() const;
    // Empty unless the request failed.
    virtual QString errorText() const;

signals:
    // Once, when the request has finished and its outcome is recorded.
    void finished();

private slots:
    void onJobFinished();

private:
    WebApiResponseJob* m_job;
    State m_state = Running;
    QString m_errorText;
};
