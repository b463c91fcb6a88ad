#pragma once

#include <QByteArray>
#include <QString>

// One audio output of the system, as the sound system lists it: its id
// picks it, its description is what the operator sees and the settings
// store. Null stands for no output at all.
struct AudioOutput
{
    QByteArray id;
    QString description;

    bool isNull() const { return id.isEmpty(); }
};
