#pragma once

#include <QByteArray>
#include <QNetworkReply>

// A reply the test finishes by hand, with or without an error.
class FakeNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit FakeNetworkReply(QObject* parent = nullptr);

    void finishWith(const QByteArray& body, NetworkError error = NoError,
                    const QString& errorString = QString());

    void abort() override {}
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};
