#pragma once

#include <QWidget>

class Network;

namespace intro_page_impl {

// While the console chooses a server, connects and authenticates: the state's
// picture, a spinner and the state's name.
class ConnectingPage : public QWidget
{
    Q_OBJECT

public:
    ConnectingPage(Network* network, QWidget* parent);
};

} // namespace intro_page_impl
