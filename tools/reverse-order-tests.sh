#!/usr/bin/env bash
# Runs every Qt Test program that CTest knows with its test functions in
# reverse order (same command, folder and environment as CTest's), to find
# tests that lean on state an earlier function left behind.
# Usage: tools/reverse-order-tests.sh [build folder (default build/test)] [name regex]
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/test}
filter=${2:-.}
ctest --test-dir "$build" --show-only=json-v1 -R "$filter" 2>/dev/null | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    env = [e for e in props.get("ENVIRONMENT", [])]
    print("\x1f".join([test["name"], props.get("WORKING_DIRECTORY", "."), "\x1e".join(env)]
                      + test["command"]))
' >"$build/reverse-order-tests.list" || exit 1
failed=()
count=0
while IFS=$'\x1f' read -r -a fields; do
  name=${fields[0]} dir=${fields[1]}
  IFS=$'\x1e' read -r -a env <<<"${fields[2]}"
  command=("${fields[@]:3}")
  # run-test.sh <mode> <program> [test name, for a test batch program]
  mapfile -t functions < <(QT_QPA_PLATFORM=offscreen "${command[@]:2}" -functions 2>/dev/null |
                           sed -n 's/^\(.*\)()$/\1/p' | tac)
  [ ${#functions[@]} -eq 0 ] && continue
  count=$((count + 1))
  log=$build/reverse-$name.log
  if (cd "$dir" && env "${env[@]}" "${command[@]}" "${functions[@]}") >"$log" 2>&1; then
    echo "ok      $name"
  else
    echo "FAILED  $name (see $log)"
    failed+=("$name")
  fi
done <"$build/reverse-order-tests.list"
echo "$((count - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
