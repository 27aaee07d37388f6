#!/usr/bin/env bash
# Builds everything and runs every test: installs missing packages, checks formatting,
# builds the release and the sanitizer configurations, runs both test suites (the install into a temporary
# prefix among them), builds and checks the Debian package, soaks the sanitizer build under random input for
# two minutes, and runs the fuzz targets' short runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/deps.sh
scripts/check-format.sh

for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done

scripts/package.sh

echo "== soak: two minutes of random input on every screen, sanitizer build"
scripts/soak.py 120 --build build/asan

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh smoke
fi
echo "test: all configurations built and every test passed"
