/*
 * Makes a short-lived certificate authority and a loopback server certificate by running the
 * openssl command, then reads them back as Qt objects. make() writes the configuration, runs three
 * openssl steps that pass files to each other in the folder, and ends in load(), so a fresh set
 * and an earlier one go through the same checks. The fixed file names in the folder are what ties
 * the two together.
 */
#include "loopback_certificates.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace {

// The optional constraint line belongs to [ca], so it has to come before the [server] heading. The
// first raw string ends in a line break, which gives that line a start of its own. [dn] can stay
// empty because the subject comes with -subj.
QByteArray opensslConfig(bool nameConstrained)
{
    return QByteArray(R"([req]
distinguished_name = dn
prompt = no
[dn]
[ca]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
)") +
           (nameConstrained ? "nameConstraints = critical, permitted;IP:127.0.0.0/255.0.0.0, "
                              "permitted;DNS:localhost\n"
                            : "") +
           R"([server]
basicConstraints = CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";
}

// -nodes leaves the key unencrypted, so openssl asks for no passphrase and load() needs none.
const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

// A file that cannot be opened reads as empty, which load() then rejects through its own checks.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // Permissions are narrowed while the file is still empty, before the content goes in.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size();
}

bool runOpenssl(const QString& folder, const QStringList& arguments, const QString& prefix)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merged, so the warning below also shows what openssl wrote to its error output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // literal wait: the simulated service makes its certificates outside the tests too
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        return true;
    }
    qWarning().noquote() << prefix + QStringLiteral(": openssl") << arguments
                         << "failed:" << process.errorString() << process.readAll();
    return false;
}

} // namespace

std::optional<LoopbackCertificates> LoopbackCertificates::make(const QString& folder,
                                                               const Options& options)
{
    const QDir dir(folder);
    const QString config = dir.filePath(QStringLiteral("openssl.cnf"));
    if (!writePrivateFile(config, opensslConfig(options.nameConstrained))) {
        qWarning().noquote() << options.warningPrefix + QStringLiteral(": cannot write") << config;
        return std::nullopt;
    }
    const QString days = QString::number(options.validDays);
    const auto run = [&](const QStringList& arguments) {
        return runOpenssl(dir.path(), arguments, options.warningPrefix);
    };
    // The chain stops at the first failure, as the signing step needs the files of both steps
    // before it. That step names the extension section itself because x509 does not by default
    // take extensions over from a request. Giving the serial here spares openssl a serial file.
    if (!run(QStringList{"req", "-x509", "-new"} + ecKey +
             QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", days, "-subj",
                         "/CN=" + options.caCommonName, "-config", config, "-extensions", "ca"}) ||
        !run(QStringList{"req", "-new"} + ecKey +
             QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj",
                         "/CN=" + options.serverCommonName, "-config", config}) ||
        !run({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
              "-set_serial", "2", "-days", days, "-out", "server.crt", "-extfile", config,
              "-extensions", "server"})) {
        return std::nullopt;
    }
    std::optional<LoopbackCertificates> made = load(folder);
    if (!made) {
        qWarning().noquote() << options.warningPrefix +
                                    QStringLiteral(": openssl wrote nothing usable in")
                             << dir.path();
    }
    return made;
}

std::optional<LoopbackCertificates> LoopbackCertificates::load(const QString& folder)
{
    const QDir dir(folder);
    LoopbackCertificates made;
    made.caFilePath = dir.filePath(QStringLiteral("ca.crt"));
    const auto ca = QSslCertificate::fromData(readFile(made.caFilePath), QSsl::Pem);
    const auto server =
        QSslCertificate::fromData(readFile(dir.filePath(QStringLiteral("server.crt"))), QSsl::Pem);
    made.serverKey =
        QSslKey(readFile(dir.filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    // Exactly one certificate per file is accepted; a missing or unparsable file yields none and
    // ends here.
    if (ca.size() != 1 || server.size() != 1 || made.serverKey.isNull())
        return std::nullopt;
    made.caCertificate = ca.first();
    made.serverCertificate = server.first();
    return made;
}
