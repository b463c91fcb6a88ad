#pragma once

#include <QWidget>

// The rotating indicator shown while connecting: twelve fading spokes that
// turn 30 degrees per 80 ms tick and drift a little further each tick.
class ProgressSpinner : public QWidget
{
public:
    explicit ProgressSpinner(QWidget* parent = nullptr);
    ~ProgressSpinner() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimeout();

    int m_counter = 0;
};
