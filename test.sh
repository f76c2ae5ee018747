#!/usr/bin/env bash
# Checks everything: builds with sanitizers (dev) and optimised with the benchmarks (release),
# then runs every test of the dev build, the style and generator checks included, so that the
# test summary is the last thing printed. JOBS sets how many jobs run at once.
set -euo pipefail
cd "$(dirname "$0")"
jobs="${JOBS:-$(nproc)}"
tools/install-deps.sh --checks
cmake --preset dev
cmake --build --preset dev -j "$jobs"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset dev -j "$jobs"
