#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run; with --checks also what the
# tests need beside the build: Python for the generators' checks, git, clang-format and
# clang-tidy for the style checks. As root it installs what is missing without asking;
# otherwise it prints the one command that would, and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  fonts-dejavu-core fonts-droid-fallback
)
if [ "${1:-}" = "--checks" ]; then
  packages+=(python3 git clang-format-14 clang-tidy-14)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:"
  echo "sudo apt-get install -y --no-install-recommends ${missing[*]}"
  exit 1
fi

echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ]; then
  apt-get update -qq
fi
if ! apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
