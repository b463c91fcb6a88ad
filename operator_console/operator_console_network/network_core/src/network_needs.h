#pragma once

#include "prime/version.h"

#include <QObject>
#include <QString>

// What a connection asks of its owner. The connection becomes the parent of
// the object it is given.
class NetworkNeeds : public QObject
{
    Q_OBJECT

public:
    explicit NetworkNeeds(QObject* parent = nullptr);

    // Read anew for every request set, so a changed login is seen at once.
    virtual QString accountName() const = 0;
    virtual bool isLoginInfoValid() const = 0;
    virtual Version applicationVersion() const = 0;
    virtual QString applicationTargetPlatformId() const = 0;
};
