#!/usr/bin/env bash
# Where a build's time went, from ninja's log: the time of every step of the
# last build of each output, summed by kind, and the slowest steps. Step times
# are wall times of single-threaded processes, so their sum is close to the CPU
# time the build took (more on a loaded machine); the wall time is first start
# to last end of the steps read.
# Usage: tools/build-report.sh [build folder (default build/test)] [slowest steps to list]
set -euo pipefail
build=${1:-build/test}
top=${2:-12}
log=$build/.ninja_log
[ -f "$log" ] || { echo "No ninja log in $build: build it first." >&2; exit 1; }
awk -v top="$top" '
  /^#/ { next }
  # A later entry for the same output replaces the earlier one.
  { entry[$4] = $1 " " $2 " " $5 }
  END {
    for (out in entry) {
      split(entry[out], f, " ")
      key = entry[out]
      if (key in seen) continue     # one command, several outputs
      seen[key] = 1
      ms = f[2] - f[1]
      if (first == "" || f[1] < first) first = f[1]
      if (f[2] > last) last = f[2]
      kind = "other"
      if (out ~ /_autogen\/timestamp$/ || out ~ /_autogen\/mocs_compilation\.cpp$/) kind = "automoc (moc runs)"
      else if (out ~ /qrc_[^\/]*\.cpp$/) kind = "rcc (resource generation)"
      else if (out ~ /qrc_[^\/]*\.cpp\.o$/) kind = "compile: resources"
      else if (out ~ /mocs_compilation\.cpp\.o$/ || out ~ /moc_[^\/]*\.cpp\.o$/) kind = "compile: moc output"
      else if (out ~ /\/(tests|benchmarks)\/.*\.o$/) kind = "compile: tests and benchmarks"
      else if (out ~ /unity_[0-9]+_cxx\.cxx\.o$/ || out ~ /\.o$/) kind = "compile: libraries"
      else if (out ~ /\.a$/) kind = "archive (.a)"
      else if (out !~ /\.[a-z]+$/) kind = "link: programs"
      total[kind] += ms; count[kind]++; all += ms
      step[out] = ms
    }
    printf "%-32s %7s %10s %6s\n", "kind", "steps", "seconds", "share"
    n = 0
    for (k in total) order[++n] = k
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
      if (total[order[j]] > total[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
    for (i = 1; i <= n; i++)
      printf "%-32s %7d %10.1f %5.1f%%\n", order[i], count[order[i]], total[order[i]] / 1000, 100 * total[order[i]] / all
    printf "%-32s %7s %10.1f\n", "sum of step times", "", all / 1000
    printf "%-32s %7s %10.1f\n", "wall (first start to last end)", "", (last - first) / 1000
    printf "\nslowest steps (seconds):\n"
    m = 0
    for (o in step) list[++m] = o
    for (i = 1; i <= m && i <= top; i++) {
      best = i
      for (j = i + 1; j <= m; j++) if (step[list[j]] > step[list[best]]) best = j
      t = list[i]; list[i] = list[best]; list[best] = t
      printf "%8.1f  %s\n", step[list[i]] / 1000, list[i]
    }
  }' "$log"
