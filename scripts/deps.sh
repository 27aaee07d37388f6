#!/usr/bin/env bash
# Installs the Debian packages the build, the tools, the tests and the package checks need, when they are
# missing, and provides the shipped font. Runs apt-get as root, through sudo otherwise. Every step that
# fails says which it was and why, and the script ends with its status.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcurl4-openssl-dev
  libcairo2-dev libjpeg-dev libpng-dev libvorbis-dev libogg-dev
  xvfb xauth ca-certificates
  fonts-dejavu-core
  dpkg-dev file lintian desktop-file-utils appstream time
  python3
)

fail() {
  echo "deps: $*" >&2
  exit 1
}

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
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "missing packages ${missing[*]}; installing them needs root or sudo, and sudo is not installed"
    sudo="sudo"
  fi
  status=0
  $sudo apt-get update -qq || status=$?
  [ "$status" -eq 0 ] || fail "apt-get update failed (exit $status): the package lists could not be refreshed; see apt's message above (is a Debian mirror reachable?)"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
  [ "$status" -eq 0 ] || fail "apt-get install ${missing[*]} failed (exit $status); see apt's message above"
fi

# The shipped font comes from its pinned npm package into a cache outside the work tree (tools/font).
status=0
"$(dirname "$0")/../tools/font/fetch-font.sh" || status=$?
[ "$status" -eq 0 ] || fail "the shipped font could not be provided (tools/font/fetch-font.sh exit $status); see its message above"
