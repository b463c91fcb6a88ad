#pragma once

// How long a test waits for what another thread, a child process or a socket
// brings about: ample for a busy two-core machine running sanitized builds.
// Such waits end as soon as their condition holds, so a quick run costs nothing.
constexpr int generousWaitMs = 30000;
