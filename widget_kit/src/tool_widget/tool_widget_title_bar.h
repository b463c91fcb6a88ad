#pragma once

#include <QPointer>
#include <QWidget>

class MButton;
class MLabel;

// The title row of a docked tool widget: its window title, an undock button
// when it can be undocked, and a close button when it can be closed.
class ToolWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent = nullptr);
    ~ToolWidgetTitleBar() override;

    MButton* closeButton() const { return m_closeButton; }
    MButton* undockButton() const { return m_undockButton; }
    const MLabel* title() const { return m_title; }

public slots:
    void setMaximized(bool maximized);

signals:
    void closeRequested();
    void undockRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLayout();

    MLabel* m_title;
    MButton* m_undockButton;
    MButton* m_closeButton;
    bool m_maximized = false;
};
