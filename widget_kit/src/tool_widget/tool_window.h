#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// The top-level window of an undocked tool widget, with the desktop's own
// frame. Closing only asks the content; the window goes when it is destroyed.
class ToolWindow : public QWidget
{
    Q_OBJECT

public:
    // Centred over the active window, or on the cursor when there is none,
    // and kept on that screen.
    ToolWindow(QWidget* content, QWidget* parent = nullptr);
    ~ToolWindow() override;

    bool hasHeightForWidth() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<QWidget> m_content;
    QRect m_activeWindowFrame;
};
