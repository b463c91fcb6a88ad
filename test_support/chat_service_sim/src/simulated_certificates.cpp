#include "simulated_certificates.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace chat_service_sim {

namespace {

// Our own configuration, so the machine's openssl.cnf adds nothing. The name
// constraints keep the CA from vouching for any host beyond this machine.
const QByteArray opensslConfig = R"(
[req]
distinguished_name = dn
prompt = no
[dn]
[ca]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
nameConstraints = critical, permitted;IP:127.0.0.0/255.0.0.0, permitted;DNS:localhost
[server]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";

const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size();
}

} // namespace

bool SimulatedCertificates::generate(const QString& folder)
{
    m_folder = QDir(folder).absolutePath();
    if (!QDir().mkpath(m_folder) ||
        !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning() << "SimulatedCertificates: cannot make the private folder" << m_folder;
        return false;
    }
    const QString config = QDir(m_folder).filePath(QStringLiteral("openssl.cnf"));
    if (!writePrivateFile(config, opensslConfig))
        return false;
    // The keys land in the private folder, whatever mode openssl gives them.
    if (!runOpenssl(QStringList{"req", "-x509", "-new"} + ecKey +
                    QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "30", "-subj",
                                "/CN=Quillmere Simulated Service CA", "-config", config,
                                "-extensions", "ca"}) ||
        !runOpenssl(QStringList{"req", "-new"} + ecKey +
                    QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                                "/CN=localhost", "-config", config}) ||
        !runOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                     "-set_serial", "2", "-days", "30", "-out", "server.crt", "-extfile", config,
                     "-extensions", "server"})) {
        return false;
    }
    const QDir dir(m_folder);
    m_caFilePath = dir.filePath(QStringLiteral("ca.crt"));
    const auto ca = QSslCertificate::fromData(readFile(m_caFilePath), QSsl::Pem);
    const auto server =
        QSslCertificate::fromData(readFile(dir.filePath(QStringLiteral("server.crt"))), QSsl::Pem);
    m_serverKey =
        QSslKey(readFile(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    if (ca.size() != 1 || server.size() != 1 || m_serverKey.isNull()) {
        qWarning() << "SimulatedCertificates: openssl wrote nothing usable in" << m_folder;
        return false;
    }
    m_caCertificate = ca.first();
    m_serverCertificate = server.first();
    return true;
}

QSslConfiguration SimulatedCertificates::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_serverCertificate);
    configuration.setPrivateKey(m_serverKey);
    return configuration;
}

bool SimulatedCertificates::runOpenssl(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        return true;
    }
    qWarning() << "SimulatedCertificates: openssl" << arguments
               << "failed:" << process.errorString() << process.readAll();
    return false;
}

} // namespace chat_service_sim
