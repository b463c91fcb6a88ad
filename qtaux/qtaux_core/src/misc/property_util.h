#pragma once

#include <QVariant>

class QObject;

// Reads and writes a QObject's declared (meta-object) property by name.
class PropertyUtil
{
public:
    // An invalid QVariant when there is no such readable property.
    static QVariant readProperty(QObject* object, const char* name);
    // False when there is no such writable property or the write fails.
    static bool writeProperty(QObject* object, const char* name, const QVariant& value);
};
