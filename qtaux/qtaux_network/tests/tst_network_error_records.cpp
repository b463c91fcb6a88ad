#include "generous_wait.h"
#include "logged_network_access_manager.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A server that answers every request with one raw status line.
class RawStatusServer : public QTcpServer
{
public:
    explicit RawStatusServer(const QByteArray& statusLine)
        : m_statusLine(statusLine)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write(m_statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }

private:
    QByteArray m_statusLine;
};

class TestNetworkErrorRecords : public QObject
{
    Q_OBJECT

private slots:
    void longReasonPhraseIsCutShort()
    {
        const QByteArray phrase = QByteArray(400, 'a') + QByteArray(2000, 'z');
        RawStatusServer server("HTTP/1.1 500 " + phrase);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        LoggedNetworkAccessManager manager;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server.serverPort())));
        LoggedNetworkAccessManager::assignNetworkRequestId(request);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^\"reply=QNetworkReply\\["));
        QNetworkReply* reply = manager.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(generousWaitMs));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().size(),
                 phrase.size());
        QVERIFY(!manager.networkLogRecords.isEmpty());
        for (const NetworkLogRecord& record : std::as_const(manager.networkLogRecords)) {
            QVERIFY2(record.m_text.size() < 1000, qPrintable(record.m_text.left(100)));
            QVERIFY(!record.m_text.contains(QByteArray(2000, 'z')));
            QVERIFY(record.m_text.contains(QString(400, QLatin1Char('a')) +
                                           QString(112, QLatin1Char('z')) + QChar(0x2026)));
        }
        delete reply;
    }
};

QTEST_GUILESS_MAIN(TestNetworkErrorRecords)
#include "tst_network_error_records.moc"
