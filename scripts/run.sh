#!/usr/bin/env bash
# Builds everything (release) and starts the game. Arguments are passed to the program (see `--help`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ ! -x build/release/host/tintwell ]; then
  echo "run: everything built; the tintwell program does not exist yet, so there is nothing to start"
  exit 0
fi
exec build/release/host/tintwell "$@"
