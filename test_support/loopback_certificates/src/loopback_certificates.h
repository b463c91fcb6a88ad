#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

// A throwaway certificate authority and a server certificate it signed for
// 127.0.0.1 and localhost, made with the `openssl` command from our own
// configuration (the machine's openssl.cnf adds nothing).
struct LoopbackCertificates
{
    struct Options
    {
        QString caCommonName;
        QString serverCommonName;
        int validDays = 2;
        // The CA may then vouch only for 127.0.0.0/8 and localhost.
        bool nameConstrained = false;
        // Names the maker in warnings.
        QString warningPrefix = QStringLiteral("LoopbackCertificates");
    };

    // Writes openssl.cnf, ca.key, ca.crt, server.key, server.csr and server.crt
    // into the existing `folder`; nothing, with a warning that says why, when
    // anything fails.
    static std::optional<LoopbackCertificates> make(const QString& folder, const Options& options);
    // What make() wrote into `folder` earlier; nothing when a file is missing
    // or unreadable.
    static std::optional<LoopbackCertificates> load(const QString& folder);

    QString caFilePath;
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
};
