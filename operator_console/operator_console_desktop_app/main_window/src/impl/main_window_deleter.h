#pragma once

#include <QObject>
#include <QPointer>

class MainWindow;

namespace main_window_impl {

// Closes a main window for good without cutting its account off: the window
// vanishes at once and hears no more of its connection, the operator is
// logged out (or the connection dropped), and the window, with its view
// context, goes once the connection had a moment to send that. Lives without
// a parent from the start until one pass after the window's deletion.
class MainWindowDeleter : public QObject
{
    Q_OBJECT

public:
    // A window already on its way out is left to the deletion under way.
    // Returns the deleter started, or null.
    static MainWindowDeleter* startGentleDeletion(MainWindow* mainWindow);

private slots:
    void finalizeDeletion();

private:
    explicit MainWindowDeleter(MainWindow* mainWindow);

    void start();

    // Someone else may delete the window during the wait (a deleted profile).
    QPointer<MainWindow> m_mainWindow;
};

} // namespace main_window_impl
