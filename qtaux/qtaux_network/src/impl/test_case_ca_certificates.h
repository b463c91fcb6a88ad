#pragma once

#include <QList>
#include <QStringList>

class QSslCertificate;

namespace qtaux_network_impl {

// The certificate authorities the test-case section "certificates" names, one
// absolute file path a line: the simulated service's CA for the demo. A file
// that is not a regular file of the user's own, or holds a certificate that
// is no CA, is refused with a critical log.
QList<QSslCertificate> caCertificatesFromTestCaseConfig();
// The same in two steps: the files named, read where the overrides live (the
// GUI thread), and their certificates, on any thread.
QStringList testCaseCaCertificateFiles();
QList<QSslCertificate> caCertificatesFromFiles(const QStringList& paths);

} // namespace qtaux_network_impl
