#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace qtaux_core_impl {

// The primary holds a lock file in the user's runtime folder and listens on a local
// socket beside it; a secondary connects to that socket and writes lines ending in CR LF.
class SingleApplicationInstanceGuardImpl : public QObject
{
    Q_OBJECT

public:
    // A pending line longer than this (its ending included) drops the connection.
    static constexpr qint64 maxLineLength = 64 * 1024;

    explicit SingleApplicationInstanceGuardImpl(QObject* parent = nullptr);
    SingleApplicationInstanceGuardImpl(const QString& key, QObject* parent);
    ~SingleApplicationInstanceGuardImpl() override;

    // Lower-case hex SHA-1 of the application, organisation and domain names and the
    // user name; computed once per process.
    static QString instanceKey();
    // The login name of the effective user; empty when there is none.
    static QString userName();
    static QString lockFilePath(const QString& key);
    static QString serverPath(const QString& key);

    bool isPrimaryInstance() const;
    void sendMessage(const QByteArray& message);

signals:
    void messageFromSecondary(const QByteArray& message);

private slots:
    void onServerNewConnection();
    void onSocketReadyRead();

private:
    void becomePrimary(const QString& key);
    void becomeSecondary(const QString& key);
    void dropConnection(QLocalSocket* socket);

    std::unique_ptr<QLockFile> m_lockFile;
    QLocalServer* m_localServer = nullptr;
    QLocalSocket* m_localSocket = nullptr;
};

} // namespace qtaux_core_impl
