/*
 * Appends the logger's events to a text browser while a signal connection to the logger exists.
 * start() makes that connection and stop() cuts it, each setting the two actions so that just the
 * useful one is enabled. The constructor ends with start(), so a new view is running; events sent
 * while stopped are not collected.
 */
#include "log_viewer_widget.h"

#include "application_logger.h"
#include "application_logger_texts.h"

#include <QAction>
#include <QFontMetricsF>
#include <QPalette>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

LogViewerWidget::LogViewerWidget(QWidget* parent)
    : QWidget(parent)
    , m_startAction(new QAction(ApplicationLoggerTexts::start(), this))
    , m_stopAction(new QAction(ApplicationLoggerTexts::stop(), this))
    , m_clearAction(new QAction(ApplicationLoggerTexts::clear(), this))
    , m_browser(new QTextBrowser(this))
{
    setWindowTitle(ApplicationLoggerTexts::logViewer());
    setAutoFillBackground(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setTabStopDistance(4 * QFontMetricsF(m_browser->font()).horizontalAdvance(u' '));
    m_browser->document()->setMaximumBlockCount(maximumRecordCount);
    // The records carry fixed colours made for a light page (blue, dark red,
    // navy): the page stays light under a dark palette too.
    QPalette page = m_browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    m_browser->setPalette(page);

    auto* toolBar = new QToolBar(this);
    toolBar->addAction(m_startAction);
    toolBar->addAction(m_stopAction);
    toolBar->addAction(m_clearAction);
    connect(m_startAction, &QAction::triggered, this, &LogViewerWidget::start);
    connect(m_stopAction, &QAction::triggered, this, &LogViewerWidget::stop);
    connect(m_clearAction, &QAction::triggered, this, &LogViewerWidget::clear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser);
    start();
}

LogViewerWidget::~LogViewerWidget()
{
    // Cut here, before the base class destructor deletes the browser that onLogEvent() writes to.
    disconnect(m_connection);
}

QSize LogViewerWidget::sizeHint() const
{
    // 96 dpi counts as factor 1; 144 dpi gives 1.5 and a side of 720.
    const double scale = qBound(1.0, logicalDpiX() / 96.0, 3.0);
    const int side = int(480 * scale);
    return QSize(side, side);
}

void LogViewerWidget::start()
{
    // Drops a connection still in place, or a second start() would show each record twice. On the
    // first call m_connection is empty and disconnect() does nothing.
    stop();
    m_connection = connect(ApplicationLogger::instance(), &ApplicationLogger::logEvent, this,
                           &LogViewerWidget::onLogEvent);
    m_startAction->setEnabled(false);
    m_stopAction->setEnabled(true);
}

void LogViewerWidget::stop()
{
    disconnect(m_connection);
    m_startAction->setEnabled(true);
    m_stopAction->setEnabled(false);
}

void LogViewerWidget::clear()
{
    m_browser->clear();
}

void LogViewerWidget::onLogEvent(LogEvent logEvent)
{
    QScrollBar* bar = m_browser->verticalScrollBar();
    // Read before append(), which can raise the maximum: at 500 of 500 the view is at the bottom,
    // but afterwards 500 of 515 would look scrolled up.
    const bool atBottom = bar->value() == bar->maximum();
    m_browser->append(logEvent.html());
    if (atBottom)
        bar->setValue(bar->maximum());
}
