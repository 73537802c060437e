#!/usr/bin/env bash
# Builds what `make run` needs and nothing more: the wizard with its language files and the
# stand-in programs of the demo medium, not the tests. One line per step; the build's own output
# goes to a log that is shown only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log=build/demo-build.log
: >"$log"

step() {
  local what=$1
  shift
  echo "$what"
  if ! "$@" >>"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "Failed: $what (the whole output is in $log)" >&2
    exit 1
  fi
}

step "Configuring the Windows build" cmake --preset windows
step "Building the wizard and the stand-in installers (output in $log)" \
  cmake --build --preset windows --target KelvoInstall kelvo_stubs
