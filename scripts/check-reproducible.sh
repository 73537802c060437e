#!/usr/bin/env bash
# Builds the program a second time, from a copy of the sources in another folder, and compares it
# with the build's own, byte for byte: whoever builds a commit gets the exe that was shipped.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELVO_WIN_BUILD:-$PWD/build/windows}
copy=$build/reproducible
first=$build/bin/KelvoInstall.exe
second=$copy/src/build/windows/bin/KelvoInstall.exe

# No path of the build's in the program (read whole: a grep that stops early breaks the pipe).
for path in "$PWD" "$build"; do
  if { strings -a "$first" && strings -a -e l "$first"; } | grep -F "$path" >/dev/null; then
    echo "FAILED: $first holds the build's path $path" >&2
    exit 1
  fi
done

rm -rf "$copy"
mkdir -p "$copy/src"
tar -c --exclude=./.git --exclude=./build --exclude=./demo --exclude=./dist --exclude=./screenshots \
  . | tar -x -C "$copy/src"
(cd "$copy/src" && cmake --preset windows >/dev/null &&
  cmake --build --preset windows --target KelvoInstall >"$copy/build.log")

if ! cmp "$first" "$second"; then
  echo "FAILED: the second build differs; it is kept in $copy" >&2
  exit 1
fi
rm -rf "$copy"
echo "A second build in another folder gave the same program:" \
  "SHA-256 $(sha256sum <"$first" | cut -d' ' -f1)"
