#pragma once

#include <QFrame>

// A thin line in the palette's border colour between groups of tool-bar buttons.
class ToolBarSeparatorWidget : public QFrame
{
public:
    explicit ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ToolBarSeparatorWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
};
