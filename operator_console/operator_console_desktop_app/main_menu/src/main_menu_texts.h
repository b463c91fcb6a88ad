#pragma once

#include <QString>

namespace main_menu_impl {

// The main menus' titles in the current display language (English where it
// has none).
class MainMenuTexts
{
public:
    static const QString& file();
    static const QString& view();
    static const QString& room();
    static const QString& tools();
    static const QString& help();
    static const QString& diagnostics();
    static const QString& myStatus();
};

} // namespace main_menu_impl
