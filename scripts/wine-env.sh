# Sourced: the project's private Wine prefix and, while a test session runs, its virtual display.
kelvo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export KELVO_WIN_BUILD=${KELVO_WIN_BUILD:-$kelvo_root/build/windows}
export WINEPREFIX=${KELVO_WINEPREFIX:-$KELVO_WIN_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# A running test session's own display wins over whatever DISPLAY the caller has.
if [ -f "$KELVO_WIN_BUILD/wine-session/display" ]; then
  DISPLAY=$(cat "$KELVO_WIN_BUILD/wine-session/display")
  export DISPLAY
fi
