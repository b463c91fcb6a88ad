#pragma once

#include <QMainWindow>

class LogViewerWidget;

// The one log viewer window; closing it stores its geometry and destroys it,
// and the next request builds a new, empty one.
class LogViewerWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Never null.
    static LogViewerWindow* instance();
    ~LogViewerWindow() override;

    void showAndActivate();
    LogViewerWidget* viewer() const { return m_viewer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LogViewerWindow();

    LogViewerWidget* m_viewer;
};
