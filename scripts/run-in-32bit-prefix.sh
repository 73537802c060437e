#!/usr/bin/env bash
# Runs a test program of the build in a 32-bit Windows (a WINEARCH=win32 prefix beside the
# project's own), with a wineserver of its own that is ended afterwards.
set -euo pipefail
build=${KELVO_WIN_BUILD:?the Windows build folder}
export KELVO_WINEPREFIX=$build/wineprefix32 WINEARCH=win32
source "$(dirname "$0")/wine-env.sh"
if [ ! -f "$WINEPREFIX/.kelvo-ready" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 </dev/null || true
  wineserver -w
  touch "$WINEPREFIX/.kelvo-ready"
fi
wineserver -p >/dev/null 2>&1 </dev/null
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null
wine "$@"
