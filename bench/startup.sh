#!/usr/bin/env bash
# The process part of the start-up: program start, Qt and the language check, up to
# the exit of a program folder without "Language.lng" (no window is made). Together
# with bench_StartupBench (application object to the shown main window) this gives
# the time from process start to the main window with an example project.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$root/build/bin}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp "$bin/sonitus" "$tmp/"
runs=10
start=$(date +%s%N)
for _ in $(seq $runs); do
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" "$tmp/sonitus" >/dev/null 2>&1 || true
done
end=$(date +%s%N)
echo "process start to the language check: $(( (end - start) / runs / 1000000 )) ms per run ($runs runs)"
