#pragma once

#include <QObject>
#include <QPointer>

class MPalette;

// Attached as a child to an object, makes a palette govern that object and
// everything below it (see MPalette::forObject).
class MPalettePointer : public QObject
{
    Q_OBJECT

public:
    MPalettePointer(MPalette* palette, QObject* parent);

    // Null once the palette has been destroyed.
    MPalette* palette() const { return m_palette; }

    static void attach(MPalette* palette, QObject* object);
    // The first pointer among the direct children of the object, then of each
    // ancestor in turn; pointers attached to siblings do not count.
    static MPalettePointer* findFor(const QObject* object);

private:
    QPointer<MPalette> m_palette;
};
