#!/usr/bin/env bash
# Provides the shipped font, Ubuntu Medium, from its pinned npm package, checked against its sha256.
# The unpacked file is kept in a cache outside the work tree, so later builds need no registry access.
#   tools/font/fetch-font.sh                       fill the cache only (the set-up does this)
#   tools/font/fetch-font.sh <font out> <licence out>   copy the cached font and its licence text
set -euo pipefail

package="@expo-google-fonts/ubuntu"
version="0.4.1"
member="package/500Medium/Ubuntu_500Medium.ttf"
licence="package/LICENSE_FONT"
sha256="0d685f51c3bc394f02c8c218565ba423972cfb35c2542871e0a4ac0c3a0c16a6"

cache="${TINTWELL_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/tintwell}/font-ubuntu-$version"
font="$cache/Ubuntu-Medium.ttf"

valid() { [ -f "$font" ] && [ -f "$cache/UFL-1.0.txt" ] && echo "$sha256  $font" | sha256sum --check --status; }

if ! valid; then
  command -v npm >/dev/null || { echo "font: npm is needed to fetch $package@$version" >&2; exit 1; }
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  # npm's own message says why a fetch failed (no registry, a refused certificate, an unknown version):
  # kept, and shown without its stack trace.
  status=0
  (cd "$work" && npm pack --prefer-offline "$package@$version" >"$work/npm.out" 2>"$work/npm.err") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "font: npm could not fetch $package@$version (npm exit $status):" >&2
    grep -v -E '^npm (error|ERR!) +at |^npm (error|ERR!) *$|complete log of this run' "$work/npm.err" | head -n 12 >&2 || true
    echo "font: npm needs its registry once ('npm config get registry'; for a certificate problem" \
      "'npm config set cafile FILE'); later builds use the cache $cache" >&2
    exit 1
  fi
  tarball=("$work"/*.tgz)
  [ -f "${tarball[0]}" ] || { echo "font: npm pack ended without a package file for $package@$version" >&2; exit 1; }
  tar -xzf "${tarball[0]}" -C "$work" "$member" "$licence" ||
    { echo "font: $package@$version lacks $member or $licence" >&2; exit 1; }
  echo "$sha256  $work/$member" | sha256sum --check --status || { echo "font: checksum mismatch for $member" >&2; exit 1; }
  mkdir -p "$cache"
  cp "$work/$member" "$font.tmp" && mv "$font.tmp" "$font"
  cp "$work/$licence" "$cache/UFL-1.0.txt"
  echo "font: cached $package@$version in $cache"
fi

if [ $# -eq 2 ]; then
  mkdir -p "$(dirname "$1")" "$(dirname "$2")"
  cp "$font" "$1"
  cp "$cache/UFL-1.0.txt" "$2"
fi
