#pragma once

#include <QPointer>
#include <QWidget>

class ToolWidgetTitleBar;

// The frame of a docked tool widget: a title bar over the tool widget, and a
// hairline border while it does not fill the overlay.
class ToolWidgetFrame : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetFrame(QWidget* toolWidget, QWidget* parent = nullptr);
    ~ToolWidgetFrame() override;

    ToolWidgetTitleBar* titleBar() const { return m_titleBar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onUndockRequested();
    void onCloseRequested();

private:
    QPointer<QWidget> m_toolWidget;
    ToolWidgetTitleBar* m_titleBar;
};
