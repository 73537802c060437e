#!/usr/bin/env bash
# Pictures of the wizard from a real run under Wine, into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
shots=build/screenshots
mkdir -p "$out" "$shots"
rm -f "$shots"/*.bmp
scripts/wine-session start
status=0
scripts/wine-exec build/windows/tests/screenshot_tour.exe "Z:$(pwd | tr / '\\')\\build\\screenshots" ||
  status=$?
scripts/wine-session stop
for bmp in "$shots"/*.bmp; do
  convert "$bmp" "$out/$(basename "${bmp%.bmp}").png"
done
echo "Screenshots: $out"
exit $status
