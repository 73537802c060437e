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

echo
echo "== The medium check's SHA-256 (BCrypt under Wine) against sha256sum, 300 MB, best of 5"
big=build/bench/medium-300MB.bin
[ -f "$big" ] || head -c 300000000 /dev/urandom >"$big"
cat "$big" >/dev/null  # both read from the page cache
best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s.%N); expected=$(sha256sum "$big" | cut -d' ' -f1); end=$(date +%s.%N)
  t=$(echo "$end - $start" | bc -l)
  if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
done
read -r digest wizard rate < <(scripts/wine-exec build/windows/bench/hash_bench.exe \
  "$(winepath -w "$big" 2>/dev/null)" 5 | tr -d '\r')
ratio=$(echo "$wizard / $best" | bc -l)
printf 'sha256sum %.3f s, wizard %.3f s (%s MB/s): %.2f x sha256sum (goal <= 1.50) %s\n' \
  "$best" "$wizard" "$rate" "$ratio" "$([ "$(echo "$ratio <= 1.5" | bc -l)" = 1 ] && echo met || echo missed)"
[ "$digest" = "$expected" ] || { echo "DIGESTS DIFFER: $digest vs $expected"; status=1; }
scripts/wine-session stop
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
