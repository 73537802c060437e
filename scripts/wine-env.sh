# Sourced: the project's private Wine prefix and, when no display is set, the session's virtual one.
kelvo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export KELVO_WIN_BUILD=${KELVO_WIN_BUILD:-$kelvo_root/build/windows}
export WINEPREFIX=${KELVO_WINEPREFIX:-$KELVO_WIN_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ -z "${DISPLAY:-}" ] && [ -f "$KELVO_WIN_BUILD/wine-session/display" ]; then
  DISPLAY=$(cat "$KELVO_WIN_BUILD/wine-session/display")
  export DISPLAY KELVO_SESSION_DISPLAY=1  # the session's own display, not the user's
fi
