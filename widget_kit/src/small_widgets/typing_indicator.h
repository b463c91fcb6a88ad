#pragma once

#include <QColor>
#include <QWidget>

// Three dots whose sizes pulse one after another while someone types.
class TypingIndicator : public QWidget
{
public:
    explicit TypingIndicator(QWidget* parent = nullptr);

    // An invalid colour means the palette's accent.
    void setColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimeout();

    QColor m_colour;
    int m_ticks = 0;
};
