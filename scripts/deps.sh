#!/usr/bin/env bash
# Installs the Debian packages the build, the tools and the tests need, when they are missing.
# Runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcurl4-openssl-dev
  libcairo2-dev libjpeg-dev libpng-dev libvorbis-dev libogg-dev
  xvfb xauth ca-certificates
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm fetches the shipped font; Debian's package only when the machine has no npm of its own.
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages present"
else
  echo "deps: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The shipped font comes from its pinned npm package into a cache outside the work tree (tools/font).
"$(dirname "$0")/../tools/font/fetch-font.sh"
