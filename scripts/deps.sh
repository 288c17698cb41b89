#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need, and any
# further packages named as arguments. Runs apt-get as root, or through sudo otherwise.
# Usage: scripts/deps.sh [PACKAGE...]
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libegl-dev libgles-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  libstb-dev libbullet-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev sqlite3 fonts-dejavu-core
  libassimp-dev xvfb xauth xdotool x11-utils
  python3 clang-format clang-tidy cppcheck doxygen graphviz
  "$@"
)
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
