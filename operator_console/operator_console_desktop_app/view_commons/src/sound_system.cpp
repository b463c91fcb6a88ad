#include "sound_system.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <dlfcn.h>

namespace {

SoundSystem* loadSoundModule()
{
    const QString dirPath = QCoreApplication::applicationDirPath();
    if (dirPath.isEmpty()) {
        qCritical() << "Can't load the sound module: the program's folder is unknown.";
        return nullptr;
    }
    // An absolute path: the loader then searches neither its library path
    // nor the current folder, where anyone may have put a file of that name.
    const QByteArray path = QFile::encodeName(dirPath + QStringLiteral("/libquillmere-sound.so"));
    void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "quillmere_create_sound_system") : nullptr;
    if (!entry) {
        qCritical().noquote() << "Can't load the sound module:"
                              << QString::fromLocal8Bit(dlerror());
        if (module)
            dlclose(module);
        return nullptr;
    }
    // Never unloaded: sounds may play until the process ends.
    return reinterpret_cast<decltype(&quillmere_create_sound_system)>(entry)();
}

} // namespace

SoundSystem* SoundSystem::instance()
{
    // The sound thread and the GUI thread may be first at once: a static
    // local is made once, and they wait for it.
    static SoundSystem* const system = loadSoundModule();
    return system;
}
