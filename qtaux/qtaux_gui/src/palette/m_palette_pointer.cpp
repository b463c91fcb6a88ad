#include "palette/m_palette_pointer.h"

#include "palette/m_palette.h"

namespace {
const QString& pointerName()
{
    static const QString name = QStringLiteral("MPalettePointer");
    return name;
}
} // namespace

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent)
    : QObject(parent)
    , m_palette(palette)
{
    setObjectName(pointerName());
}

void MPalettePointer::attach(MPalette* palette, QObject* object)
{
    new MPalettePointer(palette, object);
}

MPalettePointer* MPalettePointer::findFor(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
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
