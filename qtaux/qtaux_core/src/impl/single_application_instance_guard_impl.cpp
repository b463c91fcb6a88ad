#include "impl/single_application_instance_guard_impl.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace qtaux_core_impl {

namespace {

constexpr int kConnectTimeoutMs = 30000;
constexpr int kWriteTimeoutMs = 30000;

void requestQuit()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

// The user's runtime folder, or a private folder under the temporary location (Qt checks
// that it is the user's own and 0700); empty when neither is usable. Looked up once, so a
// missing XDG_RUNTIME_DIR is reported once.
QString runtimeFolder()
{
    static const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder;
}

QString pathInRuntimeFolder(const QString& key, const char* suffix)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + key + QLatin1String(suffix);
}

} // namespace

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(QObject* parent)
    : SingleApplicationInstanceGuardImpl(instanceKey(), parent)
{}

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(const QString& key,
                                                                       QObject* parent)
    : QObject(parent)
{
    const QString lockPath = lockFilePath(key);
    if (!lockPath.isEmpty()) {
        m_lockFile = std::make_unique<QLockFile>(lockPath);
        // Staleness by age would hand the lock of a long-running primary to a later start;
        // a lock is stale only when the process that holds it is gone.
        m_lockFile->setStaleLockTime(0);
        if (m_lockFile->tryLock(0)) {
            becomePrimary(key);
            return;
        }
        const bool heldByOther = m_lockFile->error() == QLockFile::LockFailedError;
        m_lockFile.reset();
        if (heldByOther) {
            becomeSecondary(key);
            return;
        }
    }
    // Without the lock this process counts as primary, but it must not take over a socket
    // that another primary may own.
    m_localServer = new QLocalServer(this);
    qCritical() << "Failed to start QLocalServer: cannot lock" << lockPath;
    requestQuit();
}

SingleApplicationInstanceGuardImpl::~SingleApplicationInstanceGuardImpl() = default;

QString SingleApplicationInstanceGuardImpl::instanceKey()
{
    static const QString key = [] {
        const QByteArray input = QCoreApplication::applicationName().toUtf8() +
                                 QCoreApplication::organizationName().toUtf8() +
                                 QCoreApplication::organizationDomain().toUtf8() +
                                 userName().toUtf8();
        return QString::fromLatin1(
            QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex());
    }();
    return key;
}

QString SingleApplicationInstanceGuardImpl::userName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
        return QString();
    return QString::fromLocal8Bit(result->pw_name);
}

QString SingleApplicationInstanceGuardImpl::lockFilePath(const QString& key)
{
    return pathInRuntimeFolder(key, ".lock");
}

QString SingleApplicationInstanceGuardImpl::serverPath(const QString& key)
{
    return pathInRuntimeFolder(key, ".socket");
}

bool SingleApplicationInstanceGuardImpl::isPrimaryInstance() const
{
    return m_localServer != nullptr;
}

void SingleApplicationInstanceGuardImpl::becomePrimary(const QString& key)
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this,
            &SingleApplicationInstanceGuardImpl::onServerNewConnection);
    const QString path = serverPath(key);
    // Holding the lock, this process owns the name: a socket there is a crashed primary's.
    QLocalServer::removeServer(path);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_localServer->listen(path)) {
        qCritical() << "Failed to start QLocalServer:" << m_localServer->errorString();
        requestQuit();
    }
}

void SingleApplicationInstanceGuardImpl::becomeSecondary(const QString& key)
{
    m_localSocket = new QLocalSocket(this);
    m_localSocket->connectToServer(serverPath(key), QIODevice::WriteOnly);
    if (!m_localSocket->waitForConnected(kConnectTimeoutMs)) {
        qCritical() << "Failed to connect to QLocalServer:" << m_localSocket->errorString();
        requestQuit();
    }
}

void SingleApplicationInstanceGuardImpl::sendMessage(const QByteArray& message)
{
    if (!m_localSocket || m_localSocket->state() != QLocalSocket::ConnectedState)
        return;
    m_localSocket->write(message + "\r\n");
    // One bounded wait for the whole message instead of one per chunk.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (m_localSocket->bytesToWrite() > 0 &&
           m_localSocket->state() == QLocalSocket::ConnectedState) {
        if (!m_localSocket->waitForBytesWritten(int(deadline.remainingTime())))
            break;
    }
    if (m_localSocket->bytesToWrite() > 0) {
        qCritical() << "Failed to send message to QLocalServer:" << m_localSocket->errorString();
        requestQuit();
    }
}

void SingleApplicationInstanceGuardImpl::onServerNewConnection()
{
    if (!m_localServer || !m_localServer->hasPendingConnections())
        return;
    QLocalSocket* socket = m_localServer->nextPendingConnection();
    connect(socket, &QLocalSocket::readyRead, this,
            &SingleApplicationInstanceGuardImpl::onSocketReadyRead);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void SingleApplicationInstanceGuardImpl::onSocketReadyRead()
{
    const QPointer<QLocalSocket> socket = qobject_cast<QLocalSocket*>(sender());
    while (socket && socket->canReadLine()) {
        // readLine keeps room for a terminating null: one byte more gives the whole bound.
        QByteArray line = socket->readLine(maxLineLength + 1);
        if (!line.endsWith('\n')) {
            dropConnection(socket);
            return;
        }
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        emit messageFromSecondary(line);
    }
    // A pending line that already fills the bound cannot end within it.
    if (socket && socket->bytesAvailable() >= maxLineLength)
        dropConnection(socket);
}

void SingleApplicationInstanceGuardImpl::dropConnection(QLocalSocket* socket)
{
    qCritical() << "Dropped a connection to QLocalServer: a line is longer than" << maxLineLength
                << "bytes";
    socket->abort();
    socket->deleteLater();
}

} // namespace qtaux_core_impl

#include "moc_single_application_instance_guard_impl.cpp"
