#!/usr/bin/env bash
# Runs one benchmark executable with one short pass per benchmark. It fails when the
# executable crashes or exits with an error, or when any benchmark stops with an error
# (a missing example, a form that did not open): a benchmark that cannot run is a fault.
set -euo pipefail
bin="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
SONITUS_BENCH_ONCE=1 "$bin" --benchmark_min_time=0.000001 --benchmark_out="$out" --benchmark_out_format=json
if grep -q '"error_occurred": true' "$out"; then
  grep -B2 -A1 '"error_occurred": true' "$out" >&2
  exit 1
fi
grep -q '"benchmarks": \[$' "$out" && grep -q '"name":' "$out"
