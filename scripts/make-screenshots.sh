#!/usr/bin/env bash
# Pictures of every page from a real run under Wine, into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out" build/screenshots
rm -f build/screenshots/*.bmp
scripts/wine-session start
status=0
scripts/wine-exec build/windows/tests/screenshot_tour.exe "$(winepath_out=$(WINEPREFIX=build/windows/wineprefix winepath -w build/screenshots 2>/dev/null); echo "$winepath_out")" || status=$?
scripts/wine-session stop
for bmp in build/screenshots/*.bmp; do
  convert "$bmp" "$out/$(basename "${bmp%.bmp}").png"
done
echo "Screenshots: $out"
exit $status
