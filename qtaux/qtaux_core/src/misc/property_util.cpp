/*
 * Both accessors look the name up in the object's meta-object and check access before touching the
 * value. Dynamic properties are not part of the meta-object, so they count as missing.
 */
#include "misc/property_util.h"

#include <QMetaProperty>
#include <QObject>

namespace {

QMetaProperty findProperty(const QObject* object, const char* name)
{
    if (!object || !name)
        return {};
    const QMetaObject* metaObject = object->metaObject();
    // An unknown name gives index -1, for which Qt returns an invalid QMetaProperty.
    return metaObject->property(metaObject->indexOfProperty(name));
}

} // namespace

QVariant PropertyUtil::readProperty(QObject* object, const char* name)
{
    const QMetaProperty property = findProperty(object, name);
    if (!property.isValid() || !property.isReadable())
        return {};
    return property.read(object);
}

bool PropertyUtil::writeProperty(QObject* object, const char* name, const QVariant& value)
{
    const QMetaProperty property = findProperty(object, name);
    if (!property.isValid() || !property.isWritable())
        return false;
    return property.write(object, value);
}
