#pragma once

#include "fake_https_server.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <utility>

// The live-update web service on 127.0.0.1 over TLS, for tests. Below
// serverPath() it answers "get-update-info" with the body the test set,
// "get-checksum" with the checksum of the setup file's first "offset" bytes and
// "download" with the setup file from byte "offset" on; what it has not been
// given, or an unknown path, gets 404, and a missing or bad "offset" 400. Any
// answer can be changed for a fault before it is sent (an error status, a
// truncated or cut body, silence, a wrong checksum):
//   feed.changeNextReply(FakeUpdateFeed::Download,
//                        [](FakeHttpReply r) { r.body.chop(10); return r; });
class FakeUpdateFeed : public FakeHttpsServer
{
    Q_OBJECT

public:
    enum Command
    {
        GetUpdateInfo,
        GetChecksum,
        Download,
    };
    using ReplyChange = std::function<FakeHttpReply(FakeHttpReply)>;

    explicit FakeUpdateFeed(const TestCertificates& certificates, QObject* parent = nullptr);

    // "https://127.0.0.1:<port>/console-update", as a client is configured.
    QString serverPath() const;
    static QByteArray commandName(Command command);

    void setUpdateInfoBody(const QByteArray& body);
    // A complete get-update-info answer.
    static QByteArray updateInfoBody(const QString& version, const QString& filename, qint64 size,
                                     qint64 checksum, bool isCritical, bool isNotify);
    // The setup file that get-checksum and download read, at each request.
    void setSetupFile(const QString& path);

    // Applied, in the order given, to the next answers of that command.
    void changeNextReply(Command command, const ReplyChange& change);

    // The requests of one command, oldest first.
    QList<FakeHttpRequest> requestsOf(Command command) const;
    // A request's query items, decoded, in the order sent.
    static QList<std::pair<QString, QString>> queryItems(const FakeHttpRequest& request);
    // The first item of that name; a null string when there is none.
    static QString queryItem(const FakeHttpRequest& request, const QString& name);

protected:
    FakeHttpReply replyTo(const FakeHttpRequest& request) override;

private:
    FakeHttpReply plainReplyTo(Command command, const FakeHttpRequest& request) const;
    bool commandOf(const QByteArray& path, Command* command) const;

    QByteArray m_updateInfoBody;
    QString m_setupFilePath;
    QHash<int, QList<ReplyChange>> m_changes;
};

// For test data tables.
Q_DECLARE_METATYPE(FakeUpdateFeed::ReplyChange)
