#pragma once

#include "log_event.h"

#include <QMetaObject>
#include <QWidget>

class QAction;
class QTextBrowser;

// Shows the logger's records live, one paragraph each, while it runs. A view
// scrolled to the bottom follows new records; one scrolled up stays put.
class LogViewerWidget : public QWidget
{
    Q_OBJECT

public:
    // Older records leave at the top beyond this many.
    static constexpr int maximumRecordCount = 20000;

    explicit LogViewerWidget(QWidget* parent = nullptr);
    ~LogViewerWidget() override;

    QSize sizeHint() const override;

    QAction* startAction() const { return m_startAction; }
    QAction* stopAction() const { return m_stopAction; }
    QAction* clearAction() const { return m_clearAction; }
    QTextBrowser* browser() const { return m_browser; }

public slots:
    void start();
    void stop();
    void clear();

private slots:
    void onLogEvent(LogEvent logEvent);

private:
    QAction* m_startAction;
    QAction* m_stopAction;
    QAction* m_clearAction;
    QTextBrowser* m_browser;
    QMetaObject::Connection m_connection;
};
