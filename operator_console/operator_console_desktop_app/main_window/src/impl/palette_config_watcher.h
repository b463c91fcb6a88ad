#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

// Gives the main window a palette of its own and a window icon in its
// colours, both rebuilt when the profile's palette settings change. The icon
// comes with the window's first frame: drawn in five sizes and sent to the
// window system, it showed nothing in that frame and held it up.
class PaletteConfigWatcher : public QObject
{
public:
    PaletteConfigWatcher(ViewContext* viewContext, QObject* parent);

    void apply();
    // For a window that paints no frame soon; the first frame's is then none.
    void applyIconNow();

private:
    void applyIcon();

    ViewContext* m_viewContext;
    bool m_iconWanted = false;
};

} // namespace main_window_impl
