#!/usr/bin/env bash
# Installs what is needed, builds the game (only the game: no tests or benchmarks), and
# starts it in a window.
# Extra arguments go to the game (see README: --seed, --data-dir, ...).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" --target marketroad
exec "$root/build/marketroad" "$@"
