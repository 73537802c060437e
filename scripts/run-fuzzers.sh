#!/usr/bin/env bash
# Runs every built libFuzzer program for FUZZ_RUNS executions (default one million) with its
# own corpus folder, started from its seeds in tests/fuzz/corpus/<target>/ where there are any;
# fails when one of them finds a failing input.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzzers=$root/build/fuzz/fuzzers
runs=${FUZZ_RUNS:-1000000}
shopt -s nullglob
programs=("$fuzzers"/*_fuzzer)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no fuzzers built in $fuzzers" >&2
  exit 1
fi
status=0
for program in "${programs[@]}"; do
  name=$(basename "$program")
  corpus=$root/build/fuzz/corpus/$name
  artifacts=$root/build/fuzz/artifacts/$name/
  seeds=$root/tests/fuzz/corpus/${name%_fuzzer}
  mkdir -p "$corpus" "$artifacts"
  folders=("$corpus")
  if [ -d "$seeds" ]; then folders+=("$seeds"); fi
  echo "== $name: $runs runs"
  if ! "$program" -runs="$runs" -artifact_prefix="$artifacts" -print_final_stats=1 "${folders[@]}" \
      2>"$root/build/fuzz/$name.log"; then
    echo "$name FAILED; see build/fuzz/$name.log and $artifacts" >&2
    tail -n 30 "$root/build/fuzz/$name.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|Done" "$root/build/fuzz/$name.log" || true
  fi
done
exit $status
