#pragma once

#include <QAction>

class ModelEvent;

namespace main_window_impl {

class MainWindowImpl;

// Brings up the window's canned responses window, made on first use.
class ShowCannedResponsesAction : public QAction
{
public:
    ShowCannedResponsesAction(MainWindowImpl* mainWindow, QObject* parent);

private:
    MainWindowImpl* m_mainWindow;
};

// Ctrl+B: brings up the blocked IP addresses window, made on first use.
// Enabled only while the operator may block visitors.
class ShowAccessRestrictionsAction : public QAction
{
public:
    ShowAccessRestrictionsAction(MainWindowImpl* mainWindow, QObject* parent);

    void updateEnabledState();

private:
    void onModelEvent(const ModelEvent& event);

    MainWindowImpl* m_mainWindow;
};

// Ctrl+M: brings the files transfer window back in its normal state.
class ShowFileTransferManagerAction : public QAction
{
public:
    ShowFileTransferManagerAction(MainWindowImpl* mainWindow, QObject* parent);

private:
    MainWindowImpl* m_mainWindow;
};

} // namespace main_window_impl
