#pragma once

#include "mlabel/m_label.h"

class Network;

namespace intro_page_impl {

// The connection's state in words, a little larger than the text around it.
class NetworkStateLabel : public MLabel
{
public:
    NetworkStateLabel(Network* network, QWidget* parent);

private:
    void updateText();

    Network* m_network;
};

} // namespace intro_page_impl
