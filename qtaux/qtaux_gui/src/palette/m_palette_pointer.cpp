#include "palette/m_palette_pointer.h"

#include "palette/m_palette.h"

#include <QVariant>

namespace {
const QString& pointerName()
{
    static const QString name = QStringLiteral("MPalettePointer");
    return name;
}

// Marks an object that holds (or held) a pointer, so that a lookup scans the
// children of those objects only: a list of thousands of rows asks for its
// palette from every row, and scanning each ancestor's children made that
// quadratic. A pointer stays with the object it was made for.
constexpr char holderProperty[] = "_qm_palette_pointer_holder";

void markHolder(QObject* object)
{
    if (object && !object->property(holderProperty).isValid())
        object->setProperty(holderProperty, true);
}
} // namespace

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
{
    setObjectName(pointerName());
    markHolder(parent);
}

void MPalettePointer::attach(MPalette* palette, QObject* object)
{
    new MPalettePointer(palette, object);
}

MPalettePointer* MPalettePointer::findFor(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (!o->property(holderProperty).isValid())
            continue;
        // children() keeps creation order, so the first attached pointer wins.
        for (QObject* child : o->children()) {
            auto* pointer = qobject_cast<MPalettePointer*>(child);
            if (pointer && pointer->objectName() == pointerName())
                return pointer;
        }
    }
    return nullptr;
}

#include "moc_m_palette_pointer.cpp"
