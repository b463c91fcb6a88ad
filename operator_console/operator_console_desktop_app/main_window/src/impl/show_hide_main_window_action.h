#pragma once

#include <QAction>

class MainWindow;

namespace main_window_impl {

// Shows a hidden or minimised window, hides a shown one to the tray. Its text
// says which it would do now.
class ShowHideMainWindowAction : public QAction
{
public:
    ShowHideMainWindowAction(MainWindow* mainWindow, QObject* parent);

    void updateText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isWindowAway() const;
    void onTriggered();

    MainWindow* m_mainWindow;
};

} // namespace main_window_impl
