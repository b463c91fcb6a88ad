#pragma once

#include <QByteArray>

class QString;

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

// Reads a whole file (resource paths work); logs why and leaves `data` alone on failure.
bool readAll(const QString& path, QByteArray* data);

} // namespace qtaux_network_impl
