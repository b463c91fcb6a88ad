#pragma once

#include <QWidget>

// A rounded card on which a pop-up's content is grouped.
class PopupBoxSection : public QWidget
{
public:
    explicit PopupBoxSection(QWidget* parent = nullptr);
    ~PopupBoxSection() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
