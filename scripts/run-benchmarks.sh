#!/usr/bin/env bash
# Every measurement in one run: the language switch in the portable code (Google Benchmark),
# start time, memory and language switch of the exe against a minimal window program under
# Wine, and the exe's size.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${BENCH_RUNS:-31}

echo "== Language switch in the portable code (ENG, IT, back to native; files read and parsed)"
build/bench/bench/language_switch_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "Benchmark|median|mean"

echo
echo "== The exe under Wine against a minimal window program ($runs runs each, alternating)"
scripts/wine-session start
status=0
scripts/wine-exec build/windows/bench/startup_bench.exe "$runs" || status=$?
scripts/wine-session stop

echo
size=$(stat -c %s build/windows/bin/KelvoInstall.exe)
echo "== Size of KelvoInstall.exe with all artwork and resources: $((size / 1024)) KiB" \
  "(target <= 600 KB: $([ "$size" -le 600000 ] && echo met || echo missed))"
exit $status
