#!/usr/bin/env bash
# Makes the medium folder the way `make dist` does, unsigned and then signed with a throw-away
# certificate; checks the signature, and seals a medium laid out from it and runs the wizard there
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
folder=$KELVO_WIN_BUILD/dist-check
keys=$KELVO_WIN_BUILD/dist-check-keys
built=$KELVO_WIN_BUILD/bin/KelvoInstall.exe
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Without a certificate the program is the one built, and the output says it is unsigned.
said=$(scripts/make-dist.sh "$folder")
grep -q "NOT SIGNED" <<<"$said" || fail "no word of the missing signature"
cmp "$built" "$folder/KelvoInstall.exe" || fail "the unsigned program is not the one built"

# A self-signed code-signing certificate of two days, with a password.
rm -rf "$keys"
mkdir -p "$keys"
export KELVO_SIGN_PASSWORD=throw-away
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kelvo-Installation test" \
  -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" \
  -keyout "$keys/key.pem" -out "$keys/cert.pem" 2>"$keys/openssl.txt" &&
  openssl pkcs12 -export -inkey "$keys/key.pem" -in "$keys/cert.pem" -out "$keys/cert.pfx" \
    -passout env:KELVO_SIGN_PASSWORD 2>>"$keys/openssl.txt" ||
  fail "no test certificate: $(cat "$keys/openssl.txt")"
said=$(KELVO_SIGN_PFX=$keys/cert.pfx scripts/make-dist.sh "$folder")
grep -q "^Signed with" <<<"$said" || fail "not signed"

exe=$folder/KelvoInstall.exe
osslsigncode verify -CAfile "$keys/cert.pem" -in "$exe" >"$keys/verify.txt" ||
  fail "signature not verified: $(cat "$keys/verify.txt")"
grep -q "^Message digest algorithm  : SHA256" "$keys/verify.txt" || fail "digest is not SHA-256"
# Trusted only through that certificate: the system's authorities do not vouch for it.
osslsigncode verify -in "$exe" >/dev/null 2>&1 && fail "verified without the test certificate"
# Without its signature the program is the one built, byte for byte.
osslsigncode remove-signature -in "$exe" -out "$keys/unsigned.exe" >/dev/null
cmp "$built" "$keys/unsigned.exe" || fail "the signed program is not the one built"
[ -e "$folder/KelvoInstall.sha256" ] && fail "a seal of the program's files alone"

# The signed program, started from a medium laid out from the folder, runs through to the end.
KELVO_DIST_FOLDER=$(winepath -w "$folder" 2>/dev/null) exec scripts/wine-exec \
  "$KELVO_WIN_BUILD/tests/e2e_dist.exe"
