#pragma once

#include <QScrollArea>

// A frameless, widget-resizable scroll area with the kit's thin scroll bars
// over the content. It takes its size hints and window title from its widget.
class MScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit MScrollArea(QWidget* widget = nullptr, QWidget* parent = nullptr);
    ~MScrollArea() override;

    void setWidget(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

protected:
    bool viewportEvent(QEvent* event) override;
};
