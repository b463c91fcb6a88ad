/*
 * Follows the connection as a picture. A state change reported by the network only schedules a
 * repaint; the repaint asks the network for the state it is in by then, picks and tints the
 * matching icon, and draws it. No picture or state is kept between paints, so there is nothing to
 * keep in step with the network.
 */
#include "impl/network_state_indicator_widget.h"

#include "impl/intro_page_icons.h"

#include "network.h"
#include "network_event.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

namespace intro_page_impl {

NetworkStateIndicatorWidget::NetworkStateIndicatorWidget(Network* network, QWidget* parent)
    : QWidget(parent)
    , m_network(network)
{
    setFixedSize(256, 256);
    connect(network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
            update();
    });
}

QImage NetworkStateIndicatorWidget::stateImage() const
{
    const SvgIcon* icon = nullptr;
    const int state = m_network->networkState().toInt();
    switch (state) {
    case NetworkState::GettingChatWebConfig:
        icon = &Icons::instance().choosingServer;
        break;
    // Both share one picture; the label's wording tells them apart.
    case NetworkState::Connecting:
    case NetworkState::Reconnecting:
        icon = &Icons::instance().connecting;
        break;
    case NetworkState::Authenticating:
        icon = &Icons::instance().authenticating;
        break;
    // Known states without a picture return here, so they don't reach the log below.
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
    case NetworkState::LoggedIn:
        return QImage();
    // A state without a case above is logged at each paint and shows no picture.
    default:
        qCritical().noquote() << "Unhandled NetworkState:" << state;
        return QImage();
    }
    // The size is already scaled; only the device pixel ratio remains.
    const QImage image =
        icon->toImage(QSizeF(size()), DpiInfo(96, 96, devicePixelRatioF()), Qt::IgnoreAspectRatio);
    return ColorFilter(0, 0, 0, MPalette::forObject(this)->bg(5)).filtered(image);
}

void NetworkStateIndicatorWidget::paintEvent(QPaintEvent*)
{
    const QImage image = stateImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

} // namespace intro_page_impl
