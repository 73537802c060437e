#!/usr/bin/env bash
# The folder that goes onto an installation medium: dist/KelvoInstall (or the folder given). It
# holds no seal: one of the program's files alone would stop every run of the complete medium.
# Whoever adds the installers and the settings seals the medium with `KelvoInstall.exe /seal`.
# The program is signed (Authenticode, SHA-256) when KELVO_SIGN_PFX names a PKCS#12 file with the
# certificate and its key; KELVO_SIGN_PASSWORD is its password, KELVO_SIGN_TIMESTAMP an optional
# RFC 3161 time-stamp server.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-dist/KelvoInstall}
built=build/windows/bin/KelvoInstall.exe
rm -rf "$out"
mkdir -p "$out"
# Text files get Windows line ends, whatever the checkout has: they are opened in Notepad.
for text in build/windows/bin/*.lng res/dist/KelvoInstall.ini res/dist/MEDIUM.txt; do
  sed 's/\r*$/\r/' "$text" >"$out/$(basename "$text")"
done

commit=$(git describe --always --dirty --abbrev=40 2>/dev/null || echo "sources outside git")
echo "KelvoInstall.exe built from $commit, before signing:"
echo "  SHA-256 $(sha256sum <"$built" | cut -d' ' -f1)"
if [ -n "${KELVO_SIGN_PFX:-}" ]; then
  timestamp=()
  [ -n "${KELVO_SIGN_TIMESTAMP:-}" ] && timestamp=(-ts "$KELVO_SIGN_TIMESTAMP")
  # The password goes in on stdin (printf is a shell built-in): no process list shows it.
  printf '%s' "${KELVO_SIGN_PASSWORD:-}" |
    osslsigncode sign -pkcs12 "$KELVO_SIGN_PFX" -readpass - -h sha256 -n "Kelvo-Installation" \
      "${timestamp[@]}" -in "$built" -out "$out/KelvoInstall.exe" >/dev/null
  echo "Signed with the certificate in $KELVO_SIGN_PFX."
else
  cp "$built" "$out/"
  echo "NOT SIGNED: set KELVO_SIGN_PFX and KELVO_SIGN_PASSWORD to sign KelvoInstall.exe."
fi

echo "  SHA-256 as shipped: $(sha256sum <"$out/KelvoInstall.exe" | cut -d' ' -f1)"
echo "Medium folder: $out (add the installers, then seal it: KelvoInstall.exe /seal)"
ls -l "$out"
