#pragma once

#include <QWidget>

class Network;

namespace intro_page_impl {

// The picture of the connection's state, tinted in the palette's background.
class NetworkStateIndicatorWidget : public QWidget
{
public:
    NetworkStateIndicatorWidget(Network* network, QWidget* parent);

    // Null for the states without a picture.
    QImage stateImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Network* m_network;
};

} // namespace intro_page_impl
