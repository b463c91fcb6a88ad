#pragma once

#include <QLatin1String>

// The console's identity in the settings store: the organisation and
// application names fix where its settings lie below the configuration
// folder, so the console and the tools that write its settings share them.
namespace ApplicationIdentity {

inline constexpr QLatin1String organisationName("Quillmere");
inline constexpr QLatin1String applicationName("QuillmereConsole");

} // namespace ApplicationIdentity
