#!/usr/bin/env bash
# Where a build's time went, from ninja's log: for every step of the current
# build graph its latest time, summed by kind, and the slowest steps. Step
# times are wall times of single-threaded processes, so their sum is close to
# the CPU time the steps took (more on a loaded machine). "wall" is the length
# of the last build run that the log holds.
# Usage: tools/build-report.sh [build folder (default build/test)] [slowest steps to list]
set -euo pipefail
build=${1:-build/test}
top=${2:-12}
log=$build/.ninja_log
[ -f "$log" ] || { echo "No ninja log in $build: build it first." >&2; exit 1; }
# Outputs of the current graph only: a log keeps steps of files since removed.
ninja -C "$build" -t targets all 2>/dev/null | sed 's/: [^:]*$//' >"$build/.build-report-targets"
awk -v top="$top" '
  FNR == NR { current[$0] = 1; next }
  /^#/ { next }
  {
    # Entries come in order of completion: times start again at each run.
    if ($2 < previous_end) run++
    previous_end = $2
    if (!($4 in current)) next
    entry[$4] = $1 " " $2 " " $5
    run_end[run] = ($2 > run_end[run]) ? $2 : run_end[run]
    last_run = run
  }
  END {
    for (out in entry) {
      split(entry[out], f, " ")
      key = entry[out]
      if (key in seen) continue     # one command, several outputs
      seen[key] = 1
      ms = f[2] - f[1]
      kind = "other"
      if (out ~ /_autogen\/timestamp$/ || out ~ /_autogen\/mocs_compilation\.cpp$/) kind = "automoc (moc runs)"
      else if (out ~ /qrc_[^\/]*\.cpp$/) kind = "rcc (resource generation)"
      else if (out ~ /qrc_[^\/]*\.cpp\.o$/) kind = "compile: resources"
      else if (out ~ /mocs_compilation\.cpp\.o$/ || out ~ /moc_[^\/]*\.cpp\.o$/) kind = "compile: moc output"
      else if (out ~ /\/(tests|benchmarks)\/.*\.o$/ || out ~ /_x?tests\.dir\/.*\.o$/) kind = "compile: tests and benchmarks"
      else if (out ~ /\.o$/) kind = "compile: libraries"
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
    printf "%-32s %7s %10.1f\n", "wall of the last run", "", run_end[last_run] / 1000
    printf "\nslowest steps (seconds):\n"
    m = 0
    for (o in step) list[++m] = o
    for (i = 1; i <= m && i <= top; i++) {
      best = i
      for (j = i + 1; j <= m; j++) if (step[list[j]] > step[list[best]]) best = j
      t = list[i]; list[i] = list[best]; list[best] = t
      printf "%8.1f  %s\n", step[list[i]] / 1000, list[i]
    }
  }' "$build/.build-report-targets" "$log"
rm -f "$build/.build-report-targets"
