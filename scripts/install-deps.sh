#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quiet and fast when all are there.
set -euo pipefail

packages=(cmake make g++ python3 googletest gettext xvfb x11-utils imagemagick
  wine wine32:i386 wine64 g++-mingw-w64-i686 fonts-wine fonts-liberation xdotool osslsigncode
  openssl)
[ "${1:-}" = "--extra" ] && packages+=(clang libclang-rt-14-dev libbenchmark-dev nsis bc)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
