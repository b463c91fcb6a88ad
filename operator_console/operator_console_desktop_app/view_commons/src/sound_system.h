#pragma once

#include "audio_output.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QObject;

// The system's audio outputs and one sound played on one of them. It is
// implemented over Qt Multimedia in a module of its own, loaded at the first
// use: the program starts without Qt Multimedia, the sound server's client
// and the codecs, none of which it needs before the first sound.
class SoundSystem
{
public:
    virtual ~SoundSystem() = default;

    // In the system's order; the default is null without any output. Any thread.
    virtual QList<AudioOutput> outputs() const = 0;
    virtual AudioOutput defaultOutput() const = 0;

    // Plays the file once on the output at the volume (0 to 1) on the calling
    // thread, whose event loop must run. The sound lives as a child of
    // `owner`; once it has played or failed (failures are logged) it goes,
    // and `owner` with it, by deleteLater.
    virtual void play(const AudioOutput& output, const QString& soundFilePathName, double volume,
                      QObject* owner) = 0;

    // The module's, loaded at the first call from the program's own folder;
    // null, logged once, when it cannot be loaded. Any thread.
    static SoundSystem* instance();
};

// The module's one export. The program finds it by this name.
extern "C" Q_DECL_EXPORT SoundSystem* quillmere_create_sound_system();
