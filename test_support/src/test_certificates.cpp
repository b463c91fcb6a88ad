#include "test_certificates.h"

#include <QDebug>
#include <QFile>
#include <QProcess>

namespace {

// Our own configuration, so the machine's openssl.cnf adds nothing.
const QByteArray OpensslConfig = R"(
[req]
distinguished_name = dn
prompt = no
[dn]
[ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";

const QStringList EcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool TestCertificates::generate()
{
    if (!m_dir.isValid() || !writeFile("openssl.cnf", OpensslConfig))
        return false;
    const QString config = m_dir.filePath("openssl.cnf");
    if (!runOpenssl(QStringList{"req", "-x509", "-new"} + EcKey +
                    QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj",
                                "/CN=Quillmere Test CA", "-config", config, "-extensions", "ca"}) ||
        !runOpenssl(QStringList{"req", "-new"} + EcKey +
                    QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                "/CN=127.0.0.1", "-config", config}) ||
        !runOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                     "-set_serial", "2", "-days", "2", "-out", "server.crt", "-extfile", config,
                     "-extensions", "server"})) {
        return false;
    }
    const auto ca = QSslCertificate::fromData(readFile(caFilePath()), QSsl::Pem);
    const auto server =
        QSslCertificate::fromData(readFile(m_dir.filePath("server.crt")), QSsl::Pem);
    m_serverKey = QSslKey(readFile(m_dir.filePath("server.key")), QSsl::Ec, QSsl::Pem);
    if (ca.size() != 1 || server.size() != 1 || m_serverKey.isNull()) {
        qWarning() << "TestCertificates: openssl wrote nothing usable in" << m_dir.path();
        return false;
    }
    m_caCertificate = ca.first();
    m_serverCertificate = server.first();
    return true;
}

QString TestCertificates::caFilePath() const
{
    return m_dir.filePath("ca.crt");
}

QSslConfiguration TestCertificates::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_caCertificate);
    return configuration;
}

bool TestCertificates::runOpenssl(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("openssl", arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        return true;
    }
    qWarning() << "TestCertificates: openssl" << arguments << "failed:" << process.errorString()
               << process.readAll();
    return false;
}

bool TestCertificates::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(m_dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
