#!/usr/bin/env bash
# The folder that goes onto an installation medium: dist/KelvoInstall (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-dist/KelvoInstall}
rm -rf "$out"
mkdir -p "$out"
cp build/windows/bin/KelvoInstall.exe build/windows/bin/*.lng res/dist/KelvoInstall.ini \
   res/dist/MEDIUM.txt "$out/"
echo "Medium folder: $out"
ls -l "$out"
