#!/usr/bin/env bash
# Builds the optimised game and plays it: in a window, or, when no display exists and no
# arguments are given, headless with the pilot playing one whole run (--headless --autoplay).
# Arguments go to the game (./run.sh --help lists them); JOBS sets how many compilers run at
# once.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target game_app -j "${JOBS:-$(nproc)}"
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    set -- --headless --autoplay
fi
exec ./build/release/apps/game/game "$@"
