#!/usr/bin/env bash
# Builds the release configuration and its Debian package, build/release/package/tintwell_<version>_<arch>.deb
# (cpack: the installed tree with the shared-library dependencies computed), and checks the package with
# lintian, which fails on any error.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -rf build/release/package
(cd build/release && cpack -G DEB -B package)
deb=(build/release/package/tintwell_*.deb)
[ -f "${deb[0]}" ] || { echo "package: cpack made no package in build/release/package" >&2; exit 1; }
echo "== lintian ${deb[0]}"
# lintian warns when run as root, as CI runs it; that is no finding about the package.
lintian --fail-on error --tag-display-limit 0 "${deb[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "package: ${deb[0]} built and checked"
