#!/usr/bin/env bash
# Lays out a demo installation medium with the program, its language data and stand-ins for the
# installers, puts a stand-in configuration program below the Wine prefix's Program Files
# folder, and starts the wizard there. With no display it runs on a virtual one, saves a
# screenshot of the window and says where.
set -euo pipefail
user_display=${DISPLAY:-}
# A prefix of its own: the demo's configuration program must not be seen by the tests.
export KELVO_WINEPREFIX=${KELVO_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build/windows/demo-prefix}
source "$(dirname "$0")/wine-env.sh"
# The demo is for the person at this display, not for a test session's virtual one.
if [ -n "$user_display" ]; then export DISPLAY=$user_display; else unset DISPLAY; fi
bin=$KELVO_WIN_BUILD/bin
medium=$kelvo_root/build/demo-medium
shots=$kelvo_root/build/screenshots

rm -rf "$medium"
mkdir -p "$medium/Setup" "$medium/SqlExpress" "$medium/SqlExpressX64" "$shots"
cp "$bin/KelvoInstall.exe" "$bin"/*.lng "$medium/"
cp "$bin/stubs/Setup.exe" "$medium/Setup/"
cp "$bin/stubs/SQLEXPR_x86_DEU.exe" "$medium/SqlExpress/"
cp "$bin/stubs/SQLEXPR_x64_DEU.exe" "$medium/SqlExpressX64/"

"$(dirname "$0")/wine-session" prefix
headless=0
if [ -z "$user_display" ]; then
  headless=1
  for n in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
fi

config="$WINEPREFIX/drive_c/Program Files (x86)/Brenholt/Kelvo"
mkdir -p "$config"
cp "$bin/stubs/KelvoConfig.exe" "$config/"

# The stand-ins take a few seconds, so the wait panel can be seen; they note what they got.
export KELVO_STUB_SLEEP_MS=${KELVO_STUB_SLEEP_MS:-3000}
export KELVO_STUB_LOG="$medium/stub-log.txt"
echo "Demo medium: $medium (the stand-ins write what they receive to stub-log.txt)"

cd "$medium"
if [ "$headless" = 0 ]; then
  exec wine KelvoInstall.exe
fi

wine KelvoInstall.exe >/dev/null 2>&1 &
wizard=$!
for _ in $(seq 150); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Kelvo Installation"' && break
  sleep 0.2
done
sleep 1
import -window root "$shots/wizard.png"
kill "$wizard" 2>/dev/null || true
wait "$wizard" 2>/dev/null || true
echo "No display is set: the wizard ran on a virtual one. Screenshot: $shots/wizard.png"
