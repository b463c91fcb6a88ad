#pragma once

#include <QMetaType>

class UiPrefs;

// A load or save of a window's preferences, so the owner can keep more values
// at the same location at the same moments. The location is valid only during
// the emission: receivers must be connected directly.
struct UiPrefsEvent
{
    enum Kind
    {
        Loaded = 0,
        Saved = 1
    };

    Kind kind = Loaded;
    const UiPrefs* uiPrefs = nullptr;
};

Q_DECLARE_METATYPE(UiPrefsEvent)
