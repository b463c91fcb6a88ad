#pragma once

#include <QNetworkAccessManager>

// A QNetworkAccessManager whose requests go out only once the program's root
// certificates are in the default SSL configuration: they are loaded on a
// thread of their own at start, and a request takes that configuration as it
// is made.
class CaReadyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};
