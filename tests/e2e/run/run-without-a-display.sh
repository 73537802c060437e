#!/usr/bin/env bash
# An unattended run whose windows cannot be made (no display to open) ends by itself with 1603
# and says why in its log; no box waits for anyone. Run as Wine's loader is, with a display that
# is not there: a real failure of the system, no seam.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/wine-env.sh"
medium=$(mktemp -d)
trap 'rm -rf "$medium"' EXIT
cp "$KELVO_WIN_BUILD"/bin/KelvoInstall.exe "$KELVO_WIN_BUILD"/bin/*.lng "$medium/"
mkdir -p "$medium/Setup"
cp "$KELVO_WIN_BUILD/bin/stubs/Setup.exe" "$medium/Setup/"
status=0
for mode in /quiet /passive; do
  log=$(winepath -w "$medium")"\\run${mode#/}.log"
  code=0
  (cd "$medium" && DISPLAY=:9999 KELVO_STUB_LOG=$(winepath -w "$medium")'\stubs.log' timeout 60 wine KelvoInstall.exe "$mode" /sql=no "/log=$log" \
    >/dev/null 2>&1) || code=$?
  text=$(tr -d '\r' <"$medium/run${mode#/}.log" 2>/dev/null || true)
  # The loader passes on the low 8 bits: 1603 arrives as 67.
  if [ "$code" != 67 ] || ! grep -q "Failure: CreateWindowExW (" <<<"$text" ||
    ! grep -q "Exit code: 1603" <<<"$text" || [ -e "$medium/stubs.log" ]; then
    echo "FAILED $mode: exit $code, log:"; echo "$text"; status=1
  else
    echo "ok $mode: ended by itself with 1603, the window's failure in the log"
  fi
done
exit $status
