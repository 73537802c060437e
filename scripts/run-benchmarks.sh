#!/usr/bin/env bash
# Every measurement in one run: the language switch in the portable code (Google Benchmark), then
# the exe under Wine against its NSIS peer and a one-window program, with one line per goal.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${BENCH_ROUNDS:-31}

echo "== Language switch in the portable code (ENG, IT, back to native; files read and parsed)"
build/bench/bench/language_switch_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E "Benchmark|median|mean"

echo
echo "== The exe under Wine against its NSIS peer and a one-window program"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
peer="Z:$PWD/build/bench/bench/KelvoPeer.exe"
scripts/wine-session start
status=0
scripts/wine-exec build/windows/bench/startup_bench.exe "$rounds" "${peer//\//\\}" || status=$?
scripts/wine-session stop
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
