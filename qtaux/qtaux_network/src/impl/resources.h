#pragma once

#include <QByteArray>

namespace qtaux_network_impl {

// The module's resources, read once per process.
class Resources
{
public:
    static Resources& instance();

    // The PEM bundle of root certificates the program carries; empty when unreadable.
    QByteArray caCertificatesBundle;

private:
    Resources();
};

} // namespace qtaux_network_impl
