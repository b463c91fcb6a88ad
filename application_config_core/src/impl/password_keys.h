#pragma once

#include <QString>

namespace application_config_core_impl {

// Keys whose values are passwords: every printed or exported form of the
// settings shows passwordMask() in their place.
bool isPasswordKey(const QString& key);
QString passwordMask();

} // namespace application_config_core_impl
