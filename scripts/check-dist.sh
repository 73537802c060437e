#!/usr/bin/env bash
# Makes the medium folder the way `make dist` does and runs the wizard from it under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
folder=$KELVO_WIN_BUILD/dist-check
scripts/make-dist.sh "$folder" >/dev/null
KELVO_DIST_FOLDER=$(winepath -w "$folder" 2>/dev/null) exec scripts/wine-exec \
  "$KELVO_WIN_BUILD/tests/e2e_dist.exe"
