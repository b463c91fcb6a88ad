#pragma once

#include <QMainWindow>

class ViewContext;

// The top-level window of one open profile. It owns the profile's view
// context, which its registry makes the window's child right after creating
// both, so the account's model, connection and controller live exactly as long
// as the window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // No parent: every main window is a top-level window.
    MainWindow();
    ~MainWindow() override;

    // The main window module's window, built whole for the context; defined
    // there, called by the registry of main windows, which then makes the
    // context the window's child.
    static MainWindow* create(ViewContext* viewContext);

    // Never null while the window exists.
    virtual ViewContext* viewContext() const = 0;
    // Closes for good: logs the account out first, then deletes the window.
    virtual void closeMainWindow() = 0;

    // From the start of its closing on, the window only waits for its logout
    // to go out; it never comes back.
    bool isGentleDeletionInProgress() const;
    void setGentleDeletionInProgress();

    // Asks the operator first while texts they sent still wait for the chat
    // server, since those go with the window; false when they keep it.
    bool mayCloseMainWindow();

signals:
    // Once, after the window's first painted frame has gone to the screen:
    // start work the frame does not show waits for it.
    void firstFrameShown();
};
