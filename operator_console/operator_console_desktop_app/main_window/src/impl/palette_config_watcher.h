#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

// Gives the main window a palette of its own and a window icon in its
// colours, both rebuilt when the profile's palette settings change.
class PaletteConfigWatcher : public QObject
{
public:
    PaletteConfigWatcher(ViewContext* viewContext, QObject* parent);

    void apply();

private:
    ViewContext* m_viewContext;
};

} // namespace main_window_impl
