#!/usr/bin/env bash
# Runs one test program with its own empty home and XDG folders, so that no
# test reads or writes the real account. Usage: run-test.sh offscreen|xserver program [args...]
set -euo pipefail
mode=$1; shift
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/qm-test.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox"/{home,config,data,cache,runtime,tmp}
chmod 0700 "$sandbox"/*
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export TMPDIR="$sandbox/tmp"
# No session bus of the developer's desktop either.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$sandbox/runtime/no-bus"
# Nor a sound server: one that libpulse started on demand would outlive the test.
export PULSE_SERVER="unix:$sandbox/runtime/no-sound-server"
unset DISPLAY WAYLAND_DISPLAY
supp=$(dirname "$0")/lsan.supp
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "$mode" = xserver ]; then
  export QT_QPA_PLATFORM=xcb
  # A test run at a scale factor asks for a screen that fits its windows.
  xvfb-run -a -s "-screen 0 ${QM_XVFB_SCREEN:-1280x1024x24}" "$@"
  exit $?
fi
export QT_QPA_PLATFORM=offscreen
"$@"
