#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game in a window.
# Extra arguments go to the game (see README: --seed, --data-dir, ...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
exec "$root/build/marketroad" "$@"
