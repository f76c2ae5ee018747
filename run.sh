#!/usr/bin/env bash
# Builds the optimised game and plays it: in a window, or headless for a few seconds of game
# time when no display exists. Arguments go to the game (./run.sh --help lists them); JOBS sets
# how many compilers run at once.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target game_app -j "${JOBS:-$(nproc)}"
exec ./build/release/apps/game/game "$@"
