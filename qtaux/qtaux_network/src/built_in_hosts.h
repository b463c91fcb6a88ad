#pragma once

#include <QLatin1String>

// The chat service's hosts that are built into the program. They all lie under
// the reserved domain quillmere.example, so a build never reaches anybody's real
// server; each is overridden where its user reads a test-case override or a setting.
namespace BuiltInHosts {

inline constexpr QLatin1String organisationDomain("quillmere.example");

// The dispatchers, in the order they are asked. The address entry reaches the
// second dispatcher without a name lookup and names it in its Host header. It is
// a documentation address: a loopback one would let any local service on the
// port answer as the dispatcher (tests reach theirs through the overrides).
inline constexpr QLatin1String dispatcherHost1("dispatcher-1.quillmere.example");
inline constexpr QLatin1String dispatcherHost2("dispatcher-2.quillmere.example");
inline constexpr QLatin1String dispatcherAddress("192.0.2.1");
inline constexpr QLatin1String dispatcherHost3("dispatcher-3.quillmere.example");
inline constexpr QLatin1String dispatcherHost4("dispatcher-4.quillmere.example");
inline constexpr QLatin1String dispatcherHosts[] = {
    dispatcherHost1, dispatcherHost2, dispatcherAddress, dispatcherHost3, dispatcherHost4,
};

// The account web API (canned responses, blocked addresses); HTTPS only.
inline constexpr QLatin1String accountWebApiHost("webapi.quillmere.example");

// The live-update web service (new versions and their setup files); HTTPS only.
inline constexpr QLatin1String liveUpdateHost("update.quillmere.example");

// The error-report form handler; HTTPS only. No server answers it yet.
inline constexpr QLatin1String errorReportHost("errors.quillmere.example");

// The maker's web site (home page, sign-up, chat apps, terms of service), the
// browser-based console (password recovery) and the support chat page; opened
// in the desktop's browser, HTTPS only.
inline constexpr QLatin1String websiteHost("www.quillmere.example");
// The maker's Chinese web site (the shortcuts page in Chinese).
inline constexpr QLatin1String chineseWebsiteHost("cn.quillmere.example");
inline constexpr QLatin1String webConsoleHost("app.quillmere.example");
inline constexpr QLatin1String supportChatHost("chat.quillmere.example");

} // namespace BuiltInHosts
