#include "impl/system_theme_backend.h"

#include "moc_system_theme_backend.cpp"
