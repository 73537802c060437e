#!/usr/bin/env bash
# The medium's seal as /seal writes it under Wine is what sha256sum computes (the system's own
# SHA-256, files of several read chunks too), and an unattended run on a spoilt medium ends with
# 1603 before the setup program starts, the file named in the log.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/wine-env.sh"
medium=$(mktemp -d)
trap 'rm -rf "$medium"' EXIT
cp "$KELVO_WIN_BUILD"/bin/KelvoInstall.exe "$KELVO_WIN_BUILD"/bin/*.lng "$medium/"
mkdir -p "$medium/Setup/Sub" "$medium/SqlExpressX64"
cp "$KELVO_WIN_BUILD/bin/stubs/Setup.exe" "$medium/Setup/"
cp "$KELVO_WIN_BUILD/bin/stubs/SQLEXPR_x64_DEU.exe" "$medium/SqlExpressX64/"
head -c 5000001 /dev/urandom >"$medium/Setup/Sub/data.cab"
wmedium=$(winepath -w "$medium")
run() {  # arguments; prints the exit code as the loader gives it (low 8 bits)
  local code=0
  (cd "$medium" && KELVO_STUB_LOG="$wmedium\\stubs.log" timeout 120 wine KelvoInstall.exe "$@" \
    >/dev/null 2>&1) || code=$?
  echo "$code"
}
fail() { echo "FAILED: $*"; exit 1; }

[ "$(run /seal "/log=$wmedium\\seal.log")" = 0 ] || fail "/seal did not end with 0"
(cd "$medium" && sha256sum --quiet -c KelvoInstall.sha256) || fail "sha256sum -c disagrees"
listed=$(cut -c67- "$medium/KelvoInstall.sha256" | tr -d '\r' | sort | tr '\n' ' ')
expected="KelvoInstall.ENG.lng KelvoInstall.IT.lng KelvoInstall.exe KelvoInstall.ntv.lng Setup/Setup.exe Setup/Sub/data.cab SqlExpressX64/SQLEXPR_x64_DEU.exe "
[ "$listed" = "$expected" ] || fail "sealed: $listed"
echo "ok: /seal writes what sha256sum -c accepts, for $(wc -l <"$medium/KelvoInstall.sha256") files"

printf 'X' | dd of="$medium/SqlExpressX64/SQLEXPR_x64_DEU.exe" bs=1 seek=1000 conv=notrunc status=none
[ "$(run /quiet "/datadir=$wmedium\\Daten" "/log=$wmedium\\run.log")" = 67 ] || fail "not 1603"
[ ! -e "$medium/stubs.log" ] || fail "an installer was started"
[ ! -e "$medium/Daten" ] || fail "the database folder was created"
grep -q "Medium check: SqlExpressX64\\\\SQLEXPR_x64_DEU.exe changed" "$medium/run.log" ||
  fail "the log does not name the file: $(cat "$medium/run.log")"
echo "ok: a changed installer stops a quiet run with 1603 before anything starts"
